/*
 * Shows the payroll rates and deductions as a column of text rows and lets an operator edit them
 * while the settings capability is open. One function turns a PayrollRates into labelled rows: the
 * constructor runs it on default values to create the labels, and refresh() runs it on the stored
 * values to fill them. The values read last stay in shown_, which is also what the edit dialog
 * starts from. A save goes through HrController and leaves the labels to the next refresh.
 */
#include "ui/payroll_costs/payroll_rates_panel.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "state/hr_controller.h"
#include "ui/components/message_bar.h"
#include "ui/components/screen_prompts.h"
#include "ui/components/section_title.h"
#include "ui/payroll_costs/payroll_rates_dialog.h"
#include "ui/payroll_costs/payroll_rates_fields.h"
#include "utils/app_error.h"
#include "utils/format.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both the button state and the check inside edit() depend on this one capability.
const QString kSettingsCapability = QStringLiteral("settings");

// Rates are stored as fractions: with 2 digits, 0.0475 becomes "4.75%".
QString percent(int digits, double x) {
    return PayrollRatesFields::pct(digits, x) + QStringLiteral("%");
}

// The label and value of each row; an empty label is a gap between the groups.
QList<std::pair<QString, QString>> rowsOf(const PayrollRates &r) {
    // The number and order of rows must not depend on the values in `r`. Labels are created once
    // from default rates and later filled by position, so a row present only for some values would
    // put later texts on the wrong label or run past the end of rows_.
    return {
        {QStringLiteral("국민연금 근로자"), percent(2, r.pensionRate) +
                                                QStringLiteral("  ·  하한 ") + won(r.pensionMin) +
                                                QStringLiteral(" / 상한 ") + won(r.pensionMax)},
        {QStringLiteral("건강보험 근로자"), percent(3, r.healthRate)},
        {QStringLiteral("장기요양"), QStringLiteral("건강보험료의 ") + percent(2, r.ltcOfHealth)},
        {QStringLiteral("고용보험 근로자"), percent(2, r.employmentRate)},
        {QStringLiteral("국민연금 회사"), percent(2, r.pensionEmployerRate)},
        {QStringLiteral("건강보험 회사"), percent(3, r.healthEmployerRate)},
        {QStringLiteral("고용보험 회사(실업)"), percent(2, r.employmentEmployerRate)},
        {QStringLiteral("고용안정·직능"), percent(2, r.employmentStabilityRate)},
        {QStringLiteral("산재보험 회사"), percent(2, r.accidentRate)},
        {QStringLiteral("기타소득 원천징수"), percent(2, r.otherIncomeRate)},
        {QStringLiteral("사업소득 원천징수"), percent(2, r.businessIncomeRate)},
        {QStringLiteral("식대"), won(r.mealAllowance) + QStringLiteral(" (비과세 한도 ") +
                                     won(r.mealTaxFreeCap) + QStringLiteral(")")},
        {QStringLiteral("교통비"), won(r.transportAllowance)},
        {QString(), QString()},
        {QStringLiteral("기본공제(1인)"), won(r.personalDeduction) + QStringLiteral(" /년")},
        {QStringLiteral("장애인 추가공제"), won(r.disabledDeduction) + QStringLiteral(" /년")},
        {QStringLiteral("경로우대 추가공제"), won(r.elderlyDeduction) + QStringLiteral(" /년")},
        {QStringLiteral("부녀자 추가공제"),
         won(r.femaleHouseholderDeduction) + QStringLiteral(" /년 (종합소득 ") +
             won(r.femaleHouseholderIncomeCap) + QStringLiteral(" 이하)")},
        {QStringLiteral("한부모 추가공제"), won(r.singleParentDeduction) + QStringLiteral(" /년")},
        {QStringLiteral("자녀세액공제"),
         QStringLiteral("1명 ") + won(r.childCredit1) + QStringLiteral(" · 2명 ") +
             won(r.childCredit2) + QStringLiteral(" · 3명부터 1명당 +") + won(r.childCreditExtra)},
        {QString(), QString()},
        {QStringLiteral("사원 화면 표시"), PayrollRatesFields::shownFields(r)},
    };
}

}  // namespace

PayrollRatesPanel::PayrollRatesPanel(HrController &hr, QWidget *parent)
    : RefreshingPage(hr, parent) {
    setObjectName(QStringLiteral("payrollRatesPanel"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new SectionTitle(QStringLiteral("4대보험·원천징수 요율"), nullptr, this));
    column->addSpacing(8);
    auto *note = new QLabel(
        QStringLiteral(
            "국민연금·건강보험 등 고시 요율과 소득공제 금액은 자주 바뀝니다. 여기서 저장한 값으로 "
            "다음 급여 계산을 합니다. 이미 만든 급여대장은 다시 [급여 계산]해야 반영됩니다."),
        this);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    column->addWidget(note);
    column->addSpacing(12);
    // The default rates only give the layout here; their texts are dropped and the labels stay
    // blank until refresh().
    for (const auto &row : rowsOf(PayrollRates())) {
        if (row.first.isEmpty()) {
            column->addSpacing(10);
            continue;
        }
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        column->addWidget(label);
        column->addSpacing(8);
        rows_ << label;
    }
    edit_ = new QPushButton(QStringLiteral("요율·공제액 수정"), this);
    edit_->setProperty("variant", QStringLiteral("filled"));
    connect(edit_, &QPushButton::clicked, this, [this] {
        // Only StateError is caught inside; any other exception from edit() passes on to run().
        run([this] {
            // A refused entry is the operator's to correct: its sentence alone, not a failure.
            try {
                edit();
            } catch (const StateError &e) {
                MessageBar::show(this, e.message());
            }
        });
    });
    auto *buttonRow = new QHBoxLayout();
    buttonRow->addWidget(edit_);
    buttonRow->addStretch(1);
    column->addLayout(buttonRow);
    lockedNote_ =
        new QLabel(QStringLiteral("설정 잠금을 연 뒤에 요율을 수정할 수 있습니다."), this);
    lockedNote_->setTextFormat(Qt::PlainText);
    lockedNote_->setProperty("tone", QStringLiteral("muted"));
    column->addSpacing(4);
    column->addWidget(lockedNote_);
    // This has to come last, since refresh() writes to rows_, edit_ and lockedNote_.
    refreshNow();
}

bool PayrollRatesPanel::canEdit() const { return hr().isCapabilityOpen(kSettingsCapability); }

void PayrollRatesPanel::refresh() {
    shown_ = hr().store().ops().payrollRates();
    int i = 0;
    for (const auto &row : rowsOf(shown_)) {
        // A gap has no label, so `i` advances only for rows with text. The 14th entry is a gap, so
        // the 15th goes to rows_[13].
        if (row.first.isEmpty()) continue;
        rows_[i++]->setText(row.first + QStringLiteral("  ·  ") + row.second);
    }
    const bool open = canEdit();
    edit_->setEnabled(open);
    lockedNote_->setVisible(!open);
}

// Gives the texts as displayed at the last refresh, without entries for the gaps.
QStringList PayrollRatesPanel::rowTexts() const {
    QStringList texts;
    for (const QLabel *row : rows_) texts << row->text();
    return texts;
}

void PayrollRatesPanel::edit() {
    // Checked again because edit() is public and the button only reflects the lock as it was at
    // the last refresh. A direct caller receives the StateError; the button's handler turns it
    // into a message bar.
    if (!canEdit())
        throw StateError(QStringLiteral("설정 잠금을 연 뒤에 요율을 수정할 수 있습니다."));
    const QPointer<PayrollRatesPanel> alive(this);
    PayrollRatesDialog dialog(shown_, this);
    if (!ScreenPrompts::current().exec(dialog) || !alive) return;
    // Read again here: a dialog accepted by any other way than its own "저장" is still checked.
    const PayrollRates next = dialog.values();
    // Neither shown_ nor the labels are changed here; they follow when refresh() next reads the
    // store.
    hr().savePayrollRates(next);
}
