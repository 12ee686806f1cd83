#include "ui/work_docs/form_dialog_buttons.h"

#include "ui/components/question_dialog.h"

#include <QDialog>
#include <QVBoxLayout>

void FormDialogButtons::finish(QDialog &dialog, QLayout *form, const QString &yesLabel,
                               int minimumWidth) {
    auto *column = new QVBoxLayout(&dialog);
    column->addLayout(form);
    // The house buttons of every question: "취소" rejects, the emphasised one accepts.
    QuestionDialog::addButtons(&dialog, column, QStringLiteral("취소"), yesLabel);
    dialog.setMinimumWidth(minimumWidth);
}
