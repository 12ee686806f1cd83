/*
 * Lets the user edit payroll rates, amounts and display switches in one scrolling form. The
 * constructor creates a line edit or toggle for each entry of the `PayrollRatesFields` tables and
 * stores it in table order. `values` collects the texts and states in that order and lets
 * `PayrollRatesFields::read` turn them into settings, starting from `shown_`. `accept` runs the
 * same conversion as a check and keeps the dialog open when it throws.
 */
#include "ui/payroll_costs/payroll_rates_dialog.h"

#include "ui/components/ui_fonts.h"
#include "ui/payroll_costs/payroll_rates_fields.h"
#include "ui/components/toggle_switch.h"
#include "utils/app_error.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel *boldHeading(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(UiFonts::sized(14, QFont::Bold));
    return label;
}

// Only the digits 0 to 9 stay, whether typed or pasted ("1,000,000" leaves "1000000").
void keepDigitsOnly(QLineEdit *edit) {
    // Setting the cleaned text emits `textChanged` again, but the second pass finds nothing to
    // remove and stops. Without the comparison the handler would keep calling itself. A minus sign
    // is dropped as well.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
        QString digits;
        for (const QChar c : text) {
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
        }
        if (digits != text) edit->setText(digits);
    });
}

}  // namespace

PayrollRatesDialog::PayrollRatesDialog(const PayrollRates &shown, QWidget *parent)
    : QDialog(parent), shown_(shown) {
    setObjectName(QStringLiteral("payrollRatesDialog"));
    setWindowTitle(QStringLiteral("보험·세율·공제액"));
    setModal(true);
    resize(520, 640);
    auto *outer = new QVBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    auto *column = new QVBoxLayout(content);
    column->setSpacing(0);

    column->addWidget(boldHeading(QStringLiteral("4대보험 근로자 요율"), content));
    // Makes the second heading appear once, before the first field of the second group. This needs
    // the table to list that group's fields together at the end.
    bool second = false;
    for (const PayrollRateField &f : PayrollRatesFields::fields()) {
        if (f.secondGroup && !second) {
            second = true;
            column->addSpacing(8);
            column->addWidget(boldHeading(QStringLiteral("소득세 공제·세액공제 (연간)"), content));
        }
        auto *label = new QLabel(QString::fromUtf8(f.label), content);
        label->setTextFormat(Qt::PlainText);
        auto *edit = new QLineEdit(PayrollRatesFields::initialText(f, shown), content);
        // The accessible name is also the key by which `field` finds an edit, so it must stay
        // equal to the table's label.
        edit->setAccessibleName(QString::fromUtf8(f.label));
        edit->setInputMethodHints(f.isRate() ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly);
        // Rates are left unfiltered because they need a decimal point; `read` checks them on
        // saving.
        if (!f.isRate()) keepDigitsOnly(edit);
        column->addWidget(label);
        column->addWidget(edit);
        column->addSpacing(8);
        // The position in `fields_` must equal the position in the table, since `read` matches
        // texts to fields by index alone.
        fields_ << edit;
    }
    column->addWidget(boldHeading(QStringLiteral("사원 화면 표시 항목"), content));
    auto *note =
        new QLabel(QStringLiteral("끈 항목은 사원 상세·보험설정에서 숨깁니다. 본인을 끄면 계산은 "
                                  "기본공제를 적용하고, 나머지는 적용하지 않습니다."),
                   content);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    column->addWidget(note);
    for (const PayrollRateSwitch &s : PayrollRatesFields::switches()) {
        auto *row = new QWidget(content);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 4, 0, 4);
        auto *label = new QLabel(QString::fromUtf8(s.label), row);
        label->setTextFormat(Qt::PlainText);
        auto *toggle = new ToggleSwitch(row);
        toggle->setAccessibleName(QString::fromUtf8(s.label));
        // `s.member` is a pointer to a member, so one loop can read a different flag of `shown`
        // for each row.
        toggle->setChecked(shown.*s.member);
        line->addWidget(label, 1);
        line->addWidget(toggle);
        column->addWidget(row);
        switches_ << toggle;
    }
    column->addStretch(1);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    // Sits outside the scroll area, so a refusal is visible wherever the form is scrolled.
    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("ratesRefusal"));
    refusal_->setTextFormat(Qt::PlainText);
    refusal_->setWordWrap(true);
    refusal_->setProperty("tone", QStringLiteral("danger"));
    refusal_->hide();
    outer->addWidget(refusal_);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("취소"), QDialogButtonBox::RejectRole);
    buttons->addButton(QStringLiteral("저장"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &PayrollRatesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PayrollRatesDialog::reject);
    outer->addWidget(buttons);
}

// Compares the whole label exactly and returns null when no field has it.
QLineEdit *PayrollRatesDialog::field(const QString &label) const {
    for (QLineEdit *edit : fields_) {
        if (edit->accessibleName() == label) return edit;
    }
    return nullptr;
}

// Builds the result anew from the widgets at each call, so it can be read after the dialog has
// closed. `shown_` itself is never changed.
PayrollRates PayrollRatesDialog::values() const {
    QStringList texts;
    for (const QLineEdit *edit : fields_) texts << edit->text();
    std::vector<bool> on;
    for (const ToggleSwitch *toggle : switches_) on.push_back(toggle->isChecked());
    return PayrollRatesFields::read(shown_, texts, on);
}

void PayrollRatesDialog::accept() {
    // Only the check matters here and the result is dropped; the caller gets the settings from
    // `values`. On a refusal the early return skips `QDialog::accept`, so the dialog and all
    // entries stay.
    try {
        (void)values();
    } catch (const std::exception &e) {
        refusal_->setText(errorText(e));
        refusal_->show();
        return;
    }
    QDialog::accept();
}
