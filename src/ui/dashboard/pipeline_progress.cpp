/*
 * Derives everything shown about a pay month from a PayrollPipeline, without keeping state of its
 * own. The month is read as four conditions in a fixed order: attendance locked, calculated,
 * confirmed, paid. nextStep() names the first unmet one, steps() grades all four, and actions()
 * tests its conditions independently, so several buttons can apply at once. The two line builders
 * put the same data into text.
 */
#include "ui/dashboard/pipeline_progress.h"

#include "models/code_labels.h"

namespace {

const PipelineProgress::Destination kAttendance{QStringLiteral("work"), 1};
// Calculation, confirmation and payment all share this destination; only attendance closing, leave
// approval and payslips lead elsewhere.
const PipelineProgress::Destination kRegister{QStringLiteral("payroll"), 1};
const PipelineProgress::Destination kLeaveApproval{QStringLiteral("work"), 3};
const PipelineProgress::Destination kPayslips{QStringLiteral("payroll"), 2};

}  // namespace

QString PipelineProgress::nextStep(const PayrollPipeline &pipeline) {
    // Reopened attendance puts the month back to its first step whatever the pay month says.
    if (!pipeline.attendanceLocked) return QStringLiteral("근태 마감");
    if (!pipeline.calculated()) return QStringLiteral("급여 계산");
    if (!pipeline.confirmed()) return QStringLiteral("급여 확정");
    if (!pipeline.paid()) return QStringLiteral("지급완료");
    return QStringLiteral("완료");
}

std::vector<PipelineProgress::Step> PipelineProgress::steps(const PayrollPipeline &pipeline) {
    // Runs parallel to `labels` below, and the loop bound of 4 must match both arrays.
    const bool done[] = {pipeline.attendanceLocked, pipeline.calculated(), pipeline.confirmed(),
                         pipeline.paid()};
    const QString labels[] = {QStringLiteral("1. 근태 마감"), QStringLiteral("2. 급여 계산"),
                              QStringLiteral("3. 급여 확정"), QStringLiteral("4. 지급완료")};
    std::vector<Step> steps;
    for (int i = 0; i < 4; ++i) {
        // Looks at the directly preceding step alone. A month that is locked and calculated but
        // not confirmed gives done, done, current, waiting: step 3 follows a done step, step 4
        // does not.
        const bool previousDone = i == 0 || done[i - 1];
        const StepState state = done[i]        ? StepState::done
                                : previousDone ? StepState::current
                                               : StepState::waiting;
        steps.push_back({labels[i], state, i == 0 ? kAttendance : kRegister});
    }
    return steps;
}

// The separate ifs are deliberate in effect: a locked, uncalculated month with blocking gaps and
// two pending leaves gets three buttons, attendance and calculation tonal, leave approval
// outlined.
std::vector<PipelineProgress::Action> PipelineProgress::actions(const PayrollPipeline &pipeline) {
    std::vector<Action> actions;
    // A closed month whose gaps would now block closing still needs the attendance screen.
    if (!pipeline.attendanceLocked || pipeline.gaps.blocksLock()) {
        actions.push_back({QStringLiteral("근태 마감"), true, kAttendance});
    }
    if (pipeline.attendanceLocked && !pipeline.calculated()) {
        actions.push_back({QStringLiteral("급여 계산"), true, kRegister});
    }
    if (pipeline.calculated() && !pipeline.confirmed()) {
        actions.push_back({QStringLiteral("급여 확정"), true, kRegister});
    }
    if (pipeline.confirmed() && !pipeline.paid()) {
        actions.push_back({QStringLiteral("지급완료"), true, kRegister});
    }
    if (pipeline.pendingLeaveCount > 0) {
        actions.push_back({QStringLiteral("휴가 허락"), false, kLeaveApproval});
    }
    if (pipeline.confirmed()) {
        actions.push_back({QStringLiteral("명세서"), false, kPayslips});
    }
    return actions;
}

// periodStatus is optional and is dereferenced only when it holds a value; without one the pay
// part reads "없음".
QString PipelineProgress::statusLine(const PayrollPipeline &pipeline) {
    return QStringLiteral("지금 할 일: ") + nextStep(pipeline) + QStringLiteral("  ·  근태 ") +
           (pipeline.attendanceLocked ? QStringLiteral("마감") : QStringLiteral("미마감")) +
           QStringLiteral("  ·  급여 ") +
           (pipeline.periodStatus ? periodStatusLabel(*pipeline.periodStatus)
                                  : QStringLiteral("없음"));
}

// Each arg() fills the lowest marker left, so the calls must stay in the order of the text. The
// first pair counts employees and then missing entries: two employees with five entries between
// them read "미입력 2명/5건".
QString PipelineProgress::gapsLine(const PayrollPipeline &pipeline) {
    return QStringLiteral("미입력 %1명/%2건  ·  미퇴근 %3명  ·  대기 휴가 %4건  ·  수습 종료 %5명")
        .arg(pipeline.gaps.missingEmployeeCount())
        .arg(pipeline.gaps.missing.size())
        .arg(pipeline.gaps.openClockEmployeeCount())
        .arg(pipeline.pendingLeaveCount)
        .arg(pipeline.probationDueCount);
}
