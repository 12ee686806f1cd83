#pragma once

#include <functional>

class QDialog;
class QWidget;

// An entry dialog that stays until its entry is saved or it is cancelled: a refused save is named
// on the screen's message bar and the dialog opens again with what was typed.
namespace RetryingDialog {

// `save` throws to refuse; nothing runs once the screen is gone.
void run(QWidget *screen, QDialog &dialog, const std::function<void()> &save);

}  // namespace RetryingDialog
