/*
 * Builds yes-or-no dialogs and lends their parts to other dialogs. The constructor stacks the
 * frame, the listed lines, the tick box and the buttons in one column. frame and addButtons are
 * static and work on a plain QDialog, so a dialog with other content gets the same heading and
 * buttons around it. The buttons end the dialog through accept and reject, so the answer is the
 * result of exec.
 */
#include "ui/components/question_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QuestionDialog::QuestionDialog(const QuestionRequest &request, QWidget *parent) : QDialog(parent) {
    QVBoxLayout *column = frame(this, request.title, request.text, request.width);
    for (const QString &line : request.lines) {
        auto *label = new QLabel(line, this);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    if (request.tickLabel) {
        tick_ = new QCheckBox(*request.tickLabel, this);
        tick_->setObjectName(QStringLiteral("tickBox"));
        column->addWidget(tick_);
    }
    yes_ = addButtons(this, column, request.noLabel, request.yesLabel);
    // addButtons returns only the yes button, so the other is looked up by its object name; the
    // lookup gives null when an empty label meant that none was made.
    no_ = findChild<QPushButton *>(QStringLiteral("cancelButton"));
    if (tick_) {
        // toggled fires only on a change and the box starts unticked, so the button has to be
        // disabled by hand at first. Unticking disables it again.
        yes_->setEnabled(false);
        connect(tick_, &QCheckBox::toggled, yes_, &QPushButton::setEnabled);
    }
}

QVBoxLayout *QuestionDialog::frame(QDialog *dialog, const QString &title, const QString &text,
                                   int width) {
    dialog->setWindowTitle(title);
    dialog->setModal(true);
    // Only the width is fixed, so the labels wrap to it and the height can follow the text.
    dialog->setFixedWidth(width);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(10);
    auto *heading = new QLabel(title, dialog);
    heading->setTextFormat(Qt::PlainText);
    heading->setProperty("textRole", QStringLiteral("dialogTitle"));
    column->addWidget(heading);
    // An empty text gets no label, which would otherwise add a gap to the column.
    if (!text.isEmpty()) {
        auto *body = new QLabel(text, dialog);
        body->setTextFormat(Qt::PlainText);
        body->setWordWrap(true);
        body->setProperty("textRole", QStringLiteral("dialogBody"));
        column->addWidget(body);
    }
    return column;
}

QHBoxLayout *QuestionDialog::buttonRow(QDialog *dialog, const QString &noLabel,
                                       const QString &yesLabel) {
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    if (!noLabel.isEmpty()) {
        auto *no = new QPushButton(noLabel, dialog);
        no->setObjectName(QStringLiteral("cancelButton"));
        no->setProperty("variant", QStringLiteral("text"));
        // Buttons in a dialog are auto-default, so with focus this one would take Enter; switched
        // off, Enter stays with the yes button.
        no->setAutoDefault(false);
        QObject::connect(no, &QPushButton::clicked, dialog, &QDialog::reject);
        buttons->addWidget(no);
    }
    auto *yes = new QPushButton(yesLabel, dialog);
    yes->setObjectName(QStringLiteral("confirmButton"));
    yes->setProperty("variant", QStringLiteral("filled"));
    yes->setDefault(true);
    QObject::connect(yes, &QPushButton::clicked, dialog, &QDialog::accept);
    // Must stay the last item, since addButtons finds it by position: index 2 after the stretch
    // and the no button, or index 1 without a no button.
    buttons->addWidget(yes);
    return buttons;
}

QPushButton *QuestionDialog::addButtons(QDialog *dialog, QVBoxLayout *column,
                                        const QString &noLabel, const QString &yesLabel) {
    QHBoxLayout *buttons = buttonRow(dialog, noLabel, yesLabel);
    column->addSpacing(4);
    column->addLayout(buttons);
    // The yes button is the row's last item.
    return qobject_cast<QPushButton *>(buttons->itemAt(buttons->count() - 1)->widget());
}
