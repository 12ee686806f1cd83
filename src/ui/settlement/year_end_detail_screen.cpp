/*
 * Shows one year-end settlement and lets its annual inputs be edited, recalculated and finally
 * confirmed by signature. Two static tables drive the screen: the constructor builds the widgets
 * from them, and refresh, save and the lookup methods walk the same tables by index. refresh
 * reloads the settlement by id and derives from its status whether actions and fields are
 * available. save and confirm only go through the controller and leave the displayed figures to
 * refresh.
 */
#include "ui/settlement/year_end_detail_screen.h"

#include "db/ops_database.h"
#include "db/hr_store.h"
#include "models/stored_codes.h"
#include "state/hr_controller.h"
#include "ui/components/input_frame.h"
#include "ui/components/message_bar.h"
#include "ui/components/section_title.h"
#include "ui/components/ui_fonts.h"
#include "ui/layout/flow_layout.h"
#include "ui/settlement/lines_card.h"
#include "ui/settlement/settlement_signing.h"
#include "ui/settlement/settlement_texts.h"
#include "utils/app_error.h"
#include "utils/format.h"
#include "utils/money_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <array>

namespace {

// Ties a caption to the YearEndExtras member it edits. With the pointer to member, one loop can
// build, fill or read the inputs without naming each of them, so a new input needs just a table
// entry and the larger array size.
struct InputField {
    const char *label;
    qint64 YearEndExtras::*member;
};

// The nine annual inputs, in the order they are shown and kept.
const std::array<InputField, 9> kInputs{{
    {"그 외 근로소득", &YearEndExtras::otherEarned},
    {"신용카드 사용액", &YearEndExtras::creditCard},
    {"체크카드 사용액", &YearEndExtras::debitCard},
    {"현금영수증", &YearEndExtras::cashReceipt},
    {"의료비", &YearEndExtras::medical},
    {"교육비", &YearEndExtras::education},
    {"기부금", &YearEndExtras::donation},
    {"주택임차차입금 원리금", &YearEndExtras::housingLoan},
    {"연금저축 납입액", &YearEndExtras::pensionSavings},
}};

// Caption and weight of a figure row. The amount is kept apart because it depends on the
// settlement, while this table is constant.
struct Figure {
    const char *label;
    bool bold;
};

// Rows are matched to figureValues by index alone: entry 8, "결정세액", takes the ninth value,
// s.tax.determinedTax. Reordering one side without the other puts amounts under the wrong
// captions.
const std::array<Figure, 12> kFigures{{
    {"지급합계", false},
    {"비과세 식대", false},
    {"총급여", false},
    {"근로소득공제", false},
    {"소득공제", false},
    {"과세표준", false},
    {"산출세액", false},
    {"세액공제", false},
    {"결정세액", true},
    {"기납부 소득세", false},
    {"소득세 차감징수", true},
    {"지방세 차감징수", false},
}};

// Must return the values in the order of kFigures. Leaving one out still compiles: the rest of the
// array is filled with zero, and the rows after the gap shift by one.
std::array<qint64, 12> figureValues(const YearEndSettlement &s) {
    return {s.payroll.grossPay,          s.tax.mealTaxFree,     SettlementTexts::yearEndTotalPay(s),
            s.tax.earnedDeduction,       s.tax.incomeDeduction, s.tax.taxBase,
            s.tax.calculatedTax,         s.tax.taxCredit,       s.tax.determinedTax,
            s.payroll.withheldIncomeTax, s.tax.incomeTaxDiff,   s.tax.localTaxDiff};
}

}  // namespace

YearEndDetailScreen::YearEndDetailScreen(const ShellContext &context, qint64 settlementId,
                                         QWidget *parent)
    : SettlementPage(context, QStringLiteral("연말정산을 찾을 수 없습니다."), parent),
      settlementId_(settlementId) {
    setObjectName(QStringLiteral("yearEndDetailPage"));
    save_ = addAction(QStringLiteral("저장·재계산"), [this] { save(); });
    confirm_ = addAction(QStringLiteral("확정"), [this] { confirm(); });

    head_ = new LinesCard(QStringLiteral("yearEndHead"), this);
    body()->addWidget(head_);
    figures_ = new QFrame(this);
    figures_->setObjectName(QStringLiteral("yearEndFigures"));
    figures_->setProperty("surface", QStringLiteral("card"));
    static_cast<QFrame *>(figures_)->setFrameShape(QFrame::StyledPanel);
    figureGrid_ = new QGridLayout(figures_);
    figureGrid_->setContentsMargins(16, 12, 16, 12);
    figureGrid_->setHorizontalSpacing(24);
    // Row i of the grid, entry i of kFigures and entry i of figureValues_ belong together; refresh
    // and figureLines rely on this.
    for (int i = 0; i < static_cast<int>(kFigures.size()); ++i) {
        auto *label = new QLabel(QString::fromUtf8(kFigures[i].label), figures_);
        auto *value = new QLabel(figures_);
        value->setTextFormat(Qt::PlainText);
        const QFont font = UiFonts::body(kFigures[i].bold ? QFont::Bold : QFont::Normal);
        label->setFont(font);
        value->setFont(font);
        figureGrid_->addWidget(label, i, 0);
        figureGrid_->addWidget(value, i, 1, Qt::AlignRight);
        figureValues_ << value;
    }
    body()->addWidget(figures_);
    body()->addWidget(new SectionTitle(QStringLiteral("추가 공제·소득 (연간)"), nullptr, this));
    auto *inputs = new QWidget(this);
    auto *grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < static_cast<int>(kInputs.size()); ++i) {
        auto *edit = new QLineEdit(inputs);
        edit->setObjectName(QStringLiteral("yearEndInput%1").arg(i));
        // Three inputs to a line: index 4, "의료비", lands in row 1, column 1, and the nine entries
        // fill a 3 by 3 grid.
        grid->addWidget(
            new InputFrame(QString::fromUtf8(kInputs[i].label) + QStringLiteral(" (원)"), edit,
                           inputs),
            i / 3, i % 3);
        fields_ << edit;
    }
    body()->addWidget(inputs);
    body()->addStretch(1);
    // Has to come last, since refresh indexes figureValues_ and fields_ and uses head_ and both
    // buttons.
    refreshNow();
}

void YearEndDetailScreen::refresh() {
    // Read again on each refresh, so status and figures follow the store. When the id no longer
    // exists, settlement_ becomes empty, the page is marked missing and the remaining widgets are
    // left untouched.
    settlement_ = hr().store().ops().yearEndById(settlementId_);
    setMissing(!settlement_);
    if (!settlement_) return;
    const YearEndSettlement &s = *settlement_;
    const bool locked = s.status == QLatin1String(SettlementStatus::confirmed);
    setTitle(QString::number(s.year) + QStringLiteral("년 연말정산 · ") +
             s.employeeName.value_or(QString()));
    // A confirmed settlement offers neither saving nor confirming; the read-only notice takes an
    // empty text while it is still open.
    showActions(locked ? QList<QPushButton *>() : QList<QPushButton *>{save_, confirm_});
    setReadOnly(locked ? confirmedNotice(hr(), settlementId_, SignatureDocumentType::yearEnd,
                                         QStringLiteral("확정된 연말정산입니다. "),
                                         QStringLiteral("확정된 연말정산입니다."))
                       : QString());
    QStringList head{s.employeeNo.value_or(QString()) + QStringLiteral("  ·  ") +
                     s.departmentName.value_or(QString()) + QStringLiteral("  ·  급여 ") +
                     QString::number(s.payroll.payrollMonths) + QStringLiteral("개월")};
    if (s.payroll.usedDraftPayrolls) head << QStringLiteral("미확정 급여월이 포함되어 있습니다.");
    head_->setLines(head);
    const std::array<qint64, 12> values = figureValues(s);
    for (int i = 0; i < static_cast<int>(values.size()); ++i)
        figureValues_[i]->setText(won(values[static_cast<size_t>(i)]));
    // The stored inputs are put into the fields only on the first successful load. Filling them on
    // later refreshes would overwrite what the user has typed but not yet saved. A missing
    // settlement returns earlier, so it does not use up this one fill.
    if (!filled_) {
        filled_ = true;
        for (int i = 0; i < static_cast<int>(kInputs.size()); ++i) {
            fields_[i]->setText(QString::number(s.extras.*kInputs[static_cast<size_t>(i)].member));
        }
    }
    for (QLineEdit *edit : std::as_const(fields_)) edit->setEnabled(!locked);
}

// Finds the field by comparing pointers to members with the table, so callers need no index; a
// member that is not among the inputs yields nullptr.
QLineEdit *YearEndDetailScreen::field(qint64 YearEndExtras::*input) const {
    for (int i = 0; i < static_cast<int>(kInputs.size()); ++i) {
        if (kInputs[static_cast<size_t>(i)].member == input) return fields_[i];
    }
    return nullptr;
}

QStringList YearEndDetailScreen::headLines() const { return head_->lines(); }

// Reads the amounts back from the labels, so the lines hold the text on display, already formatted
// by won, and not a fresh calculation.
QStringList YearEndDetailScreen::figureLines() const {
    QStringList lines;
    for (int i = 0; i < static_cast<int>(kFigures.size()); ++i) {
        lines << QString::fromUtf8(kFigures[static_cast<size_t>(i)].label) + QLatin1Char(' ') +
                     figureValues_[i]->text();
    }
    return lines;
}

// Collects all inputs before storing any. The first negative amount, in table order, stops the
// save with a message and puts the focus on its field, so the store never receives a partly
// checked set. Without a loaded settlement there is no employee or year to save for, and nothing
// happens.
void YearEndDetailScreen::save() {
    if (!settlement_) return;
    YearEndExtras extras;
    for (int i = 0; i < static_cast<int>(kInputs.size()); ++i) {
        const InputField &input = kInputs[static_cast<size_t>(i)];
        // An empty or unreadable field counts as nothing entered.
        const qint64 value = parseWonText(fields_[i]->text()).value_or(0);
        if (value < 0) {
            MessageBar::show(this, QString::fromUtf8(input.label) +
                                       QStringLiteral("에는 0원 이상을 넣으세요."));
            fields_[i]->setFocus();
            return;
        }
        extras.*input.member = value;
    }
    try {
        // The inputs are addressed by employee and year, not by settlement id. An exception skips
        // the success message and is shown as text instead, and the fields keep their content for
        // another attempt.
        hr().saveYearEndExtras(settlement_->employeeId, extras,
                               static_cast<int>(settlement_->year));
        MessageBar::show(this, QStringLiteral("다시 계산했습니다."));
    } catch (const std::exception &e) {
        MessageBar::show(this, errorText(e));
    }
}

// The confirmation itself sits in the callback because it needs the signature that signAndConfirm
// passes to it; confirmYearEnd receives both the id and that signature.
void YearEndDetailScreen::confirm() {
    signAndConfirm(this, hr(), settlementId_, SignatureDocumentType::yearEnd,
                   QStringLiteral("연말정산 확정 전자서명"),
                   QStringLiteral("확정하면 읽기 전용이 됩니다. 서명하면 확정합니다."),
                   [this](const SignatureSaveRequest &signature) {
                       hr().confirmYearEnd(settlementId_, signature);
                   });
}
