/*
 * Builds a small modal dialog from plain strings and runs it to an answer. `ask` and `inform` both
 * go through `run`, which creates the dialog, blocks in `exec` and boils the outcome down to a
 * bool; an empty cancel label is what turns a question into a notice.
 */
#include "ui/settings/confirm_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

ConfirmDialog::ConfirmDialog(const QString &title, const QString &text, const QString &confirmLabel,
                             const QString &cancelLabel, QWidget *parent)
    : QDialog(parent) {
    setWindowTitle(title);
    setModal(true);
    setFixedWidth(kWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(12);
    auto *heading = new QLabel(title, this);
    // Plain text keeps a title such as "<b>" from being read as markup; the body below does the
    // same.
    heading->setTextFormat(Qt::PlainText);
    heading->setProperty("textRole", QStringLiteral("dialogTitle"));
    column->addWidget(heading);
    auto *body = new QLabel(text, this);
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    body->setProperty("textRole", QStringLiteral("dialogBody"));
    column->addWidget(body);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    if (!cancelLabel.isEmpty()) {
        cancel_ = new QPushButton(cancelLabel, this);
        cancel_->setObjectName(QStringLiteral("cancelButton"));
        cancel_->setProperty("variant", QStringLiteral("text"));
        // Without this, Enter could press cancel: push buttons in a dialog are auto-default unless
        // told otherwise.
        cancel_->setAutoDefault(false);
        connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
        buttons->addWidget(cancel_);
    }
    confirm_ = new QPushButton(confirmLabel, this);
    confirm_->setObjectName(QStringLiteral("confirmButton"));
    confirm_->setProperty("variant", QStringLiteral("filled"));
    connect(confirm_, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(confirm_);
    column->addSpacing(4);
    column->addLayout(buttons);
}

bool ConfirmDialog::ask(QWidget *context, const QString &title, const QString &text,
                        const QString &confirmLabel) {
    return run(context, title, text, confirmLabel, QStringLiteral("취소"));
}

void ConfirmDialog::inform(QWidget *context, const QString &title, const QString &text) {
    run(context, title, text, QStringLiteral("확인"), QString());
}

bool ConfirmDialog::run(QWidget *context, const QString &title, const QString &text,
                        const QString &confirmLabel, const QString &cancelLabel) {
    // `exec` runs its own event loop, in which the calling screen, and the dialog as its child,
    // can be destroyed; the two guarded pointers show that.
    const QPointer<QWidget> screen(context);
    const QPointer<ConfirmDialog> dialog(
        new ConfirmDialog(title, text, confirmLabel, cancelLabel, context));
    const int result = dialog->exec();
    // A null context is not a lost one, so `screen` counts only when a context was given.
    if (!dialog || (context && !screen)) {
        return false;
    }
    delete dialog.data();
    return result == QDialog::Accepted;
}
