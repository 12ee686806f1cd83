/*
 * Shows one stored severance settlement and starts its recalculation, confirmation and editing.
 * The constructor builds the widgets once; refresh() then rereads the record by id into
 * settlement_, which most of the actions work from. The figure card prints the stored numbers,
 * while the month card runs a new preview that may differ from them. wage3mEdited_ links the
 * manual field to recalculate(), which overrides the stored choice only after the operator has
 * typed.
 */
#include "ui/settlement/severance_detail_screen.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "models/code_labels.h"
#include "models/stored_codes.h"
#include "state/hr_controller.h"
#include "ui/components/input_frame.h"
#include "ui/components/message_bar.h"
#include "ui/settlement/leave_allowance_editor_screen.h"
#include "ui/settlement/lines_card.h"
#include "ui/settlement/settlement_link_card.h"
#include "ui/settlement/settlement_signing.h"
#include "ui/settlement/settlement_texts.h"
#include "ui/settlement/severance_editor_screen.h"
#include "utils/app_error.h"
#include "utils/format.h"
#include "utils/money_text.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using LinesWeight = LinesCard::Weight;

SeveranceDetailScreen::SeveranceDetailScreen(const ShellContext &context, qint64 settlementId,
                                             QWidget *parent)
    : SettlementPage(context, QStringLiteral("퇴직금을 찾을 수 없습니다."), parent),
      settlementId_(settlementId) {
    setObjectName(QStringLiteral("severanceDetailPage"));
    recalculate_ = addAction(QStringLiteral("저장·재계산"), [this] { recalculate(); });
    confirm_ = addAction(QStringLiteral("확정"), [this] { confirm(); });
    edit_ = addAction(QStringLiteral("수정"), [this] { edit(); });

    figures_ = new LinesCard(QStringLiteral("severanceFigures"), this);
    body()->addWidget(figures_);

    wage3m_ = new QLineEdit(this);
    wage3m_->setObjectName(QStringLiteral("wage3mField"));
    // textEdited reports typing but not setText(), so the total filled in by refresh() does not
    // count as an edit.
    connect(wage3m_, &QLineEdit::textEdited, this, [this] { wage3mEdited_ = true; });
    manualSection_ =
        addSection(QStringLiteral("3개월 임금 합계 수동 조정"),
                   new InputFrame(QStringLiteral("3개월 임금 합계(원)"), wage3m_, this));

    months_ = new LinesCard(QStringLiteral("severanceMonths"), this);
    monthSection_ = addSection(QStringLiteral("3개월 내역"), months_);

    leaveLink_ = new SettlementLinkCard(
        QStringLiteral("연차수당 산정"),
        QStringLiteral(
            "미사용 연차수당은 퇴직금에 합산하지 않습니다. 급여 → 연차수당에서 따로 정산합니다."),
        [this] { run([this] { openLeaveAllowance(); }); }, this);
    body()->addWidget(leaveLink_);
    body()->addStretch(1);
    // Comes last because refresh() touches all the widgets created above.
    refreshNow();
}

void SeveranceDetailScreen::refresh() {
    const OpsDatabase &ops = hr().store().ops();
    settlement_ = ops.severanceById(settlementId_);
    setMissing(!settlement_);
    // Without a record the cards keep their old content, and the actions that read settlement_
    // return early.
    if (!settlement_) return;
    const SeveranceSettlement &s = *settlement_;
    const QString kindLabel = severanceKindLabel(s.kind);
    setTitle(s.employeeName.value_or(QString()) + QStringLiteral("  ·  ") + kindLabel);
    const bool locked = s.isLocked();
    // A locked settlement offers no actions and also loses the manual section further down, so
    // this page gives no way to change it.
    showActions(locked ? QList<QPushButton *>()
                       : QList<QPushButton *>{recalculate_, confirm_, edit_});
    setReadOnly(locked ? confirmedNotice(hr(), settlementId_, SignatureDocumentType::severance,
                                         QStringLiteral("확정된 퇴직금입니다. "),
                                         QStringLiteral("확정된 퇴직금입니다."))
                       : QString());

    QStringList lines{s.employeeNo.value_or(QString()) + QStringLiteral("  ·  ") +
                          s.departmentName.value_or(QString()),
                      kindLabel + QStringLiteral("  ·  기준일 ") + s.asOfDate};
    if (s.reason && !s.reason->isEmpty()) lines << QStringLiteral("사유 ") + *s.reason;
    if (s.result.underOneYear) lines << QStringLiteral("근속 1년 미만");
    if (s.result.usedFallbackWages)
        lines << QStringLiteral("확정 급여가 없는 달은 월 기본급으로 채움");
    lines << QStringLiteral("근속 ") + QString::number(s.result.serviceDays) +
                 QStringLiteral("일 (") + SettlementTexts::years(s.result.serviceYears, 4) +
                 QStringLiteral("년)")
          << QStringLiteral("평균임금 일액 ") + won(s.result.avgWageDaily)
          << QStringLiteral("통상임금 일액 ") + won(s.result.ordinaryWageDaily)
          << QStringLiteral("적용 일액 ") + won(s.result.usedWageDaily)
          << QStringLiteral("퇴직금 ") + won(s.result.amount);
    QList<LinesWeight> weights(lines.size(), LinesWeight::normal);
    // The weights are counted from the end because the reason and the two notices are optional.
    // With none of them there are 7 lines, and indexes 5 and 6 stand out; with all three there are
    // 10, and it is 8 and 9. The applied daily wage and the severance amount must therefore stay
    // last.
    weights[lines.size() - 2] = LinesWeight::bold;
    weights[lines.size() - 1] = LinesWeight::heavy;
    figures_->setLines(lines, weights);

    manualSection_->setVisible(!locked);
    // Only an empty field is filled, so a refresh while the operator is typing does not overwrite
    // the entry.
    if (wage3m_->text().isEmpty()) {
        wage3m_->setText(QString::number(s.result.wage3mTotal));
        wage3mEdited_ = false;
    }

    try {
        // The stored total is passed on only if it was manual; otherwise the preview works the
        // total out again. This is why its lines can differ from the stored figures.
        const SeveranceCalcResult live = hr().store().previewSeverance(
            s.asOfDate, s.employeeId,
            s.result.wage3mManual ? std::optional<qint64>(s.result.wage3mTotal) : std::nullopt);
        months_->setLines(SettlementTexts::severancePreviewLines(live));
        monthSection_->show();
    } catch (const std::exception &) {
        // The stored figures stand; the live card is only a comparison.
        monthSection_->hide();
    }
    leaveLink_->setVisible(leaveLinkDue(s));
}

// The order of the checks decides. A confirmed resignation allowance for the year hides the link;
// a stored one not yet confirmed shows it whatever leave remains; with neither, unused leave
// decides. Granted 15 and used 11.5 leaves 3.5 and shows it, while used 16 is held at 0 and does
// not.
bool SeveranceDetailScreen::leaveLinkDue(const SeveranceSettlement &s) const {
    if (s.asOfDate.size() < 4) return false;
    bool isNumber = false;
    // The year is the first four characters of the date, so "2024-06-30" gives 2024; a shorter or
    // non-numeric start means no link.
    const int year = s.asOfDate.left(4).toInt(&isNumber);
    if (!isNumber) return false;
    const OpsDatabase &ops = hr().store().ops();
    const QString resignation = QString::fromLatin1(LeaveAllowanceKind::resignation);
    if (ops.lastConfirmedLeaveAllowance(s.employeeId, year, resignation)) return false;
    if (ops.leaveAllowanceByKey(s.employeeId, year, resignation)) return true;
    const AnnualLeaveSnapshot leave = ops.annualLeaveSnapshot(s.employeeId, year);
    return std::max(0.0, leave.granted - leave.used) > 0;
}

QStringList SeveranceDetailScreen::figureLines() const { return figures_->lines(); }

QStringList SeveranceDetailScreen::monthLines() const {
    // isHidden() reflects the show() or hide() done in refresh() even while the page itself is off
    // screen, when isVisible() would be false.
    return monthSection_->isHidden() ? QStringList() : months_->lines();
}

bool SeveranceDetailScreen::leaveLinkShown() const { return !leaveLink_->isHidden(); }

void SeveranceDetailScreen::recalculate() {
    if (!settlement_) return;
    // A copy, so the arguments stay unchanged if settlement_ is reloaded while the calculation
    // runs.
    const SeveranceSettlement s = *settlement_;
    // An untouched field keeps what the settlement had: the payroll months, or its manual total.
    std::optional<qint64> manual =
        s.result.wage3mManual ? std::optional<qint64>(s.result.wage3mTotal) : std::nullopt;
    // Typed text replaces the stored choice either way. If it yields no amount, `manual` ends up
    // empty and a former manual total is dropped.
    if (wage3mEdited_) manual = parseWonText(wage3m_->text());
    try {
        hr().calculateSeverance(s.asOfDate, s.employeeId, s.id, s.kind, s.reason, manual);
        // The flag is reset only after the calculation succeeds, so a failure keeps both the typed
        // text and its standing as an edit.
        wage3mEdited_ = false;
        // Emptying the field lets the refresh below fill in the newly calculated total; a manual
        // total stays as typed.
        if (!manual) wage3m_->clear();
        refreshNow();
        MessageBar::show(this, QStringLiteral("다시 계산했습니다."));
    } catch (const std::exception &e) {
        MessageBar::show(this, errorText(e));
    }
}

void SeveranceDetailScreen::confirm() {
    // The return value is not needed, since signAndConfirm() reports a refusal itself and a
    // cancelled pad changes nothing.
    signAndConfirm(this, hr(), settlementId_, SignatureDocumentType::severance,
                   QStringLiteral("퇴직금 확정 전자서명"),
                   QStringLiteral("확정하면 읽기 전용이 됩니다. 서명하면 확정합니다."),
                   [this](const SignatureSaveRequest &signature) {
                       hr().confirmSeverance(settlementId_, signature);
                   });
}

// Passing the settlement's id makes the editor load this record and save back under the same id.
void SeveranceDetailScreen::edit() {
    if (settlement_)
        open(new SeveranceEditorScreen(context_, settlement_->employeeId, settlementId_));
}

void SeveranceDetailScreen::openLeaveAllowance() {
    if (!settlement_) return;
    bool isNumber = false;
    const int year = settlement_->asOfDate.left(4).toInt(&isNumber);
    // Hands over the settlement's own date and the resignation kind, so the allowance starts from
    // the same day as the severance. A date without a numeric year passes no year.
    open(new LeaveAllowanceEditorScreen(
        context_, settlement_->employeeId, isNumber ? std::optional<int>(year) : std::nullopt,
        std::nullopt, QString::fromLatin1(LeaveAllowanceKind::resignation), settlement_->asOfDate));
}
