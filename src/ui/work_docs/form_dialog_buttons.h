#pragma once

#include <QString>

class QDialog;
class QLayout;

// The "취소" and confirming buttons under the form of a work document dialog, wired to reject
// and accept, with the form above them in the dialog's column.
namespace FormDialogButtons {

void finish(QDialog &dialog, QLayout *form, const QString &yesLabel, int minimumWidth);

}  // namespace FormDialogButtons
