/*
 * Asks for the kind, name and amount of a pay adjustment and hands them out as entered. It neither
 * checks nor saves; the caller reads the three getters and parses the amount.
 */
#include "ui/payroll/pay_adjustment_dialog.h"

#include "models/stored_codes.h"
#include "ui/components/question_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

PayAdjustmentDialog::PayAdjustmentDialog(QWidget *parent) : QDialog(parent) {
    QVBoxLayout *column =
        QuestionDialog::frame(this, QStringLiteral("급여 라인 조정"), QString(), 400);
    auto *form = new QFormLayout;
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("kindBox"));
    // The item data carries the stored kind and kind() returns that, so the visible label can
    // change without touching what is saved.
    kind_->addItem(QStringLiteral("지급"), QString::fromLatin1(PayLineKind::allowance));
    kind_->addItem(QStringLiteral("공제"), QString::fromLatin1(PayLineKind::deduction));
    name_ = new QLineEdit(QStringLiteral("조정"), this);
    name_->setObjectName(QStringLiteral("nameField"));
    amount_ = new QLineEdit(this);
    amount_->setObjectName(QStringLiteral("amountField"));
    // This only advises input methods such as on-screen keyboards; letters can still be typed, so
    // amountText() may not be a number.
    amount_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    form->addRow(QStringLiteral("구분"), kind_);
    form->addRow(QStringLiteral("항목명"), name_);
    form->addRow(QStringLiteral("금액(원)"), amount_);
    column->addLayout(form);
    QuestionDialog::addButtons(this, column, QStringLiteral("취소"), QStringLiteral("추가"));
}

QString PayAdjustmentDialog::kind() const { return kind_->currentData().toString(); }

QString PayAdjustmentDialog::name() const { return name_->text(); }

QString PayAdjustmentDialog::amountText() const { return amount_->text(); }
