/*
 * Shows one stored leave allowance settlement and offers the actions its state allows. refresh()
 * reloads the record by id and derives title, buttons, notice, figures and preview from it, while
 * the actions write through the HrController. While the settlement is unlocked it can be
 * recalculated, edited or confirmed; once locked it can only be put into a payroll month, and only
 * if its line is not there. The field for the remaining days outlives a refresh, and
 * remainingEdited_ records whether its text comes from the operator.
 */
#include "ui/settlement/leave_allowance_detail_screen.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "models/code_labels.h"
#include "models/stored_codes.h"
#include "state/hr_controller.h"
#include "ui/components/input_frame.h"
#include "ui/components/message_bar.h"
#include "ui/components/screen_prompts.h"
#include "ui/settlement/leave_allowance_editor_screen.h"
#include "ui/settlement/lines_card.h"
#include "ui/settlement/settlement_signing.h"
#include "ui/settlement/settlement_texts.h"
#include "utils/app_error.h"
#include "utils/format.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using LinesWeight = LinesCard::Weight;

LeaveAllowanceDetailScreen::LeaveAllowanceDetailScreen(const ShellContext &context,
                                                       qint64 settlementId, QWidget *parent)
    : SettlementPage(context, QStringLiteral("연차수당을 찾을 수 없습니다."), parent),
      settlementId_(settlementId) {
    setObjectName(QStringLiteral("leaveAllowanceDetailPage"));
    recalculate_ = addAction(QStringLiteral("저장·재계산"), [this] { recalculate(); });
    confirm_ = addAction(QStringLiteral("확정"), [this] { confirm(); });
    edit_ = addAction(QStringLiteral("수정"), [this] { edit(); });
    post_ = addAction(QStringLiteral("급여에 넣기"), [this] { postToPayroll(); });

    figures_ = new LinesCard(QStringLiteral("leaveAllowanceFigures"), this);
    body()->addWidget(figures_);
    remaining_ = new QLineEdit(this);
    remaining_->setObjectName(QStringLiteral("remainingField"));
    // textEdited is emitted for typing but not for setText() or clear(), so filling the field from
    // code does not count as a manual entry.
    connect(remaining_, &QLineEdit::textEdited, this, [this] { remainingEdited_ = true; });
    manualSection_ = addSection(QStringLiteral("잔여일 수동 조정"),
                                new InputFrame(QStringLiteral("잔여일"), remaining_, this));
    preview_ = new LinesCard(QStringLiteral("leaveAllowancePreview"), this);
    previewSection_ = addSection(QStringLiteral("미리보기"), preview_);
    body()->addStretch(1);
    // The first fill comes last because refresh() uses the cards, sections and buttons created
    // above.
    refreshNow();
}

void LeaveAllowanceDetailScreen::refresh() {
    const OpsDatabase &ops = hr().store().ops();
    settlement_ = ops.leaveAllowanceById(settlementId_);
    setMissing(!settlement_);
    // Nothing below is touched for a missing record. settlement_ is then empty, which is also what
    // recalculate() and edit() test before they act.
    if (!settlement_) return;
    const LeaveAllowanceSettlement &s = *settlement_;
    const QString kindLabel = leaveAllowanceKindLabel(s.kind);
    setTitle(s.employeeName.value_or(QString()) + QStringLiteral("  ·  ") + kindLabel);
    const bool locked = s.isLocked();
    // The payroll line is looked up only for a locked settlement. A locked one can lack its line,
    // for instance after the whole month was calculated again, and that is the case in which
    // posting is offered.
    const bool linePresent = locked && ops.leaveAllowanceLinePresent(s);
    showActions(!locked       ? QList<QPushButton *>{recalculate_, confirm_, edit_}
                : linePresent ? QList<QPushButton *>()
                              : QList<QPushButton *>{post_});
    setReadOnly(
        locked ? confirmedNotice(hr(), settlementId_, SignatureDocumentType::leaveAllowance,
                                 QStringLiteral("확정된 연차수당입니다. "),
                                 QStringLiteral("확정된 연차수당입니다. 잔여 연차는 소진했습니다."))
               : QString());

    QStringList lines{
        s.employeeNo.value_or(QString()) + QStringLiteral("  ·  ") +
            s.departmentName.value_or(QString()),
        kindLabel + QStringLiteral("  ·  ") + QString::number(s.year) +
            QStringLiteral("년  ·  기준일 ") + s.asOfDate,
        QStringLiteral("부여 ") + realText(s.result.granted) + QStringLiteral("일  ·  사용 ") +
            realText(s.result.used) + QStringLiteral("일"),
        QStringLiteral("잔여 ") + realText(s.result.remaining) + QStringLiteral("일") +
            (s.result.manual ? QStringLiteral("  (수동)") : QString()),
        QStringLiteral("통상임금 일액 ") + won(s.result.dailyWage),
        QStringLiteral("연차수당 ") + won(s.result.amount)};
    // Every line needs a weight at the same position, so whatever is appended to lines below is
    // matched by an entry in weights. The amount is the last line here and stays the heavy one
    // when more lines follow.
    QList<LinesWeight> weights(lines.size(), LinesWeight::normal);
    weights.last() = LinesWeight::heavy;
    if (locked) {
        lines << QStringLiteral("해당 월을 다시 전체 계산하면 연차수당 라인이 사라질 수 있습니다.");
        weights << LinesWeight::normal;
        std::optional<PayrollPeriod> month;
        // The month is found through the linked payroll and then its period. If there is no link,
        // or either lookup finds nothing, month stays empty and its line is left out.
        if (s.payrollId) {
            if (const std::optional<Payroll> payroll = hr().store().ops().payrollById(*s.payrollId))
                month = hr().store().ops().payrollPeriodById(payroll->payrollPeriodId);
        }
        if (month) {
            const QString label =
                yearMonth(static_cast<int>(month->year), static_cast<int>(month->month));
            // The link can remain after the line is gone, so the wording depends on linePresent:
            // either the month that holds the amount or the month that used to hold it.
            lines << (linePresent ? label + QStringLiteral(" 급여에 넣음")
                                  : QStringLiteral("넣었던 월 ") + label);
            weights << LinesWeight::bold;
        }
    }
    figures_->setLines(lines, weights);

    manualSection_->setVisible(!locked);
    // Only an empty field is filled, so a refresh does not overwrite what the operator is typing.
    // Emptying the field also makes the next refresh put the stored days back and drop the edited
    // mark.
    if (remaining_->text().isEmpty()) {
        remaining_->setText(realText(s.result.remaining));
        remainingEdited_ = false;
    }
    try {
        // Days set by hand are passed on, so the comparison uses the same basis as the record;
        // otherwise the store works out the balance itself.
        const LeaveAllowanceCalcResult live = hr().store().previewLeaveAllowance(
            s.asOfDate, s.employeeId,
            s.result.manual ? std::optional<double>(s.result.remaining) : std::nullopt);
        preview_->setLines(
            SettlementTexts::leavePreviewLines(live),
            {LinesWeight::normal, LinesWeight::normal, LinesWeight::normal, LinesWeight::heavy});
        previewSection_->show();
    } catch (const std::exception &) {
        // The stored figures stand; the live card is only a comparison.
        previewSection_->hide();
    }
}

QStringList LeaveAllowanceDetailScreen::figureLines() const { return figures_->lines(); }

QStringList LeaveAllowanceDetailScreen::previewLines() const {
    // isHidden() reports only an explicit hide(). isVisible() would also be false while the page
    // itself is not on screen, and the lines would be lost then.
    return previewSection_->isHidden() ? QStringList() : preview_->lines();
}

void LeaveAllowanceDetailScreen::recalculate() {
    if (!settlement_) return;
    // Works on a copy, because a refresh assigns settlement_ anew.
    const LeaveAllowanceSettlement s = *settlement_;
    // An untouched field keeps what the settlement had: the balance, or its manual days, so
    // later leave still counts for a settlement that was never set by hand.
    std::optional<double> manual =
        s.result.manual ? std::optional<double>(s.result.remaining) : std::nullopt;
    // Typed text takes precedence over the stored basis. Suppose the record has 5 calculated days:
    // untouched, nothing is passed and the balance is counted again; with 3 typed, the parsed
    // entry is passed instead.
    if (remainingEdited_) manual = parseDaysText(remaining_->text());
    try {
        hr().calculateLeaveAllowance(s.asOfDate, s.employeeId, s.id, s.kind, s.note, manual);
        remainingEdited_ = false;
        // Without manual days the field is emptied first, so that refreshNow() fills it with the
        // new balance. Otherwise the old number would stay, since refresh() leaves a filled field
        // alone. After an exception neither the text nor the edited mark is changed.
        if (!manual) remaining_->clear();
        refreshNow();
        MessageBar::show(this, QStringLiteral("다시 계산했습니다."));
    } catch (const std::exception &e) {
        MessageBar::show(this, errorText(e));
    }
}

// The confirmation is handed over as a callback that needs a signature, so this page has no path
// that locks the settlement without one.
void LeaveAllowanceDetailScreen::confirm() {
    signAndConfirm(
        this, hr(), settlementId_, SignatureDocumentType::leaveAllowance,
        QStringLiteral("연차수당 확정 전자서명"),
        QStringLiteral(
            "확정하면 해당 연도 연차 잔여를 소진하고 읽기 전용이 됩니다. 서명하면 확정합니다."),
        [this](const SignatureSaveRequest &signature) {
            hr().confirmLeaveAllowance(settlementId_, signature);
        });
}

void LeaveAllowanceDetailScreen::edit() {
    if (!settlement_) return;
    open(new LeaveAllowanceEditorScreen(context_, settlement_->employeeId,
                                        static_cast<int>(settlement_->year), settlementId_));
}

void LeaveAllowanceDetailScreen::postToPayroll() {
    std::vector<PayrollPeriod> open;
    for (const PayrollPeriod &period : hr().payrollPeriods()) {
        // Locked months are left out. The choices are built in the order of this list, so the
        // index returned by the prompt is also the index of the period.
        if (!period.isLocked()) open.push_back(period);
    }
    if (open.empty()) {
        MessageBar::show(
            this, QStringLiteral("넣을 수 있는 미확정 급여월이 없습니다. 급여를 먼저 계산하세요."));
        return;
    }
    QStringList choices;
    // The month is padded to two digits: year 2025 and month 3 give "2025.03".
    for (const PayrollPeriod &period : open)
        choices
            << QStringLiteral("%1.%2").arg(period.year).arg(period.month, 2, 10, QLatin1Char('0'));
    const QPointer<LeaveAllowanceDetailScreen> screen(this);
    const std::optional<int> chosen = ScreenPrompts::current().askChoice(
        this, ChoiceRequest{QStringLiteral("급여월 선택"), QStringLiteral("미확정 급여월"), choices,
                            0, QStringLiteral("넣기")});
    // The page may be gone after the prompt, so it is tested before the controller is reached
    // through it. The range test protects the indexing that follows.
    if (!chosen || !screen || *chosen < 0 || *chosen >= static_cast<int>(open.size())) return;
    try {
        hr().postLeaveAllowanceToPayroll(open[static_cast<size_t>(*chosen)].id, settlementId_);
        // Posting may also end the page's life, so the pointer is tested again before a message is
        // shown, on success and on failure alike.
        if (screen) MessageBar::show(this, QStringLiteral("급여에 넣었습니다."));
    } catch (const std::exception &e) {
        if (screen) MessageBar::show(this, errorText(e));
    }
}
