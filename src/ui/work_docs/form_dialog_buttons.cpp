#include "ui/work_docs/form_dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

void FormDialogButtons::finish(QDialog &dialog, QLayout *form, const QString &yesLabel, int minimumWidth) {
    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("취소"), QDialogButtonBox::RejectRole);
    buttons->addButton(yesLabel, QDialogButtonBox::AcceptRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *column = new QVBoxLayout(&dialog);
    column->addLayout(form);
    column->addWidget(buttons);
    dialog.setMinimumWidth(minimumWidth);
}
