#pragma once

#include <exception>
#include <functional>

class QDialog;
class QWidget;

// An entry dialog that stays until its entry is saved or it is cancelled: a refused save opens
// the dialog again with what was typed, the refusal under the field it concerns or, when no
// field takes it, on the message bar above the dialog's buttons.
namespace RetryingDialog {

// Puts the refusal under the field it concerns and answers true; false leaves it to the bar.
using FieldRefusal = std::function<bool(const std::exception &)>;

// `save` throws to refuse; nothing runs once the screen is gone.
void run(QWidget *screen, QDialog &dialog, const std::function<void()> &save,
         const FieldRefusal &underField = {});

}  // namespace RetryingDialog
