/*
 * Builds a right-aligned cancel and confirm row for a dialog, wires the two buttons to its reject
 * and accept slots, and adds the row to the caller's column.
 */
#include "ui/work/work_dialog_buttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

QPushButton *addWorkDialogButtons(QDialog *dialog, QVBoxLayout *column, const QString &noLabel,
                                  const QString &yesLabel) {
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new QPushButton(noLabel, dialog);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setProperty("variant", QStringLiteral("text"));
    // Buttons inside a QDialog are auto-default unless told otherwise; with this off, cancel does
    // not become the default on focus, so that role stays with the confirming button.
    cancel->setAutoDefault(false);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *yes = new QPushButton(yesLabel, dialog);
    yes->setObjectName(QStringLiteral("confirmButton"));
    yes->setProperty("variant", QStringLiteral("filled"));
    yes->setDefault(true);
    QObject::connect(yes, &QPushButton::clicked, dialog, &QDialog::accept);
    buttons->addWidget(cancel);
    buttons->addWidget(yes);
    column->addLayout(buttons);
    return yes;
}
