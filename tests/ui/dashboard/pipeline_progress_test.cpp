/*
 * Checks how PipelineProgress turns a month's payroll state into four steps, a next step, buttons
 * and two summary lines. pipelineOf() builds the month from a few switches, and states() and
 * actionLabels() shrink the results to values that fit in a table row. The first test covers
 * labels and states case by case, the second the screens that steps and buttons lead to, and the
 * third the wording of the lines. No window or database takes part.
 */
#include "models/payroll_pipeline.h"
#include "ui/dashboard/pipeline_progress.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>

namespace {

using State = PipelineProgress::StepState;

// A status of nullopt means that the month has no pay month yet, which differs from one with the
// status OPEN.
PayrollPipeline pipelineOf(bool locked, std::optional<QString> status, bool gaps = false,
                           qint64 pendingLeave = 0) {
    PayrollPipeline p;
    p.year = 2026;
    p.month = 3;
    p.attendanceLocked = locked;
    p.periodStatus = std::move(status);
    p.pendingLeaveCount = pendingLeave;
    // One default gap is enough here, since the buttons ask whether there are gaps; the counting
    // by employee is tested with gapsLine().
    if (gaps) {
        p.gaps.openClock.append(AttendanceGap{});
    }
    return p;
}

// "D" done, "C" current, "W" waiting, one letter per step.
QString states(const PayrollPipeline &p) {
    QString out;
    // The letters keep the order of the steps: attendance closed, pay calculated, confirmed, paid.
    // DDCW means that confirming is the current step.
    for (const PipelineProgress::Step &step : PipelineProgress::steps(p)) {
        out += step.state == State::done      ? QLatin1Char('D')
               : step.state == State::current ? QLatin1Char('C')
                                              : QLatin1Char('W');
    }
    return out;
}

QStringList actionLabels(const PayrollPipeline &p) {
    QStringList out;
    for (const PipelineProgress::Action &action : PipelineProgress::actions(p)) {
        out << action.label;
    }
    return out;
}

TEST(PipelineProgressTest, StepsNextStepAndButtonsFollowTheMonth) {
    struct Case {
        const char *name;
        PayrollPipeline pipeline;
        QString next;
        QString steps;
        QStringList buttons;
    };
    // Attendance and pay status are judged separately, so a reopened month after calculation reads
    // CDCW, with two current steps; the next step is then the attendance one. Gaps add the
    // attendance button but leave a closed first step done. Pending leave adds its button without
    // moving any step, and 명세서 appears from CONFIRMED on.
    const Case cases[] = {
        {"open attendance, no pay month",
         pipelineOf(false, std::nullopt),
         "근태 마감",
         "CWWW",
         {"근태 마감"}},
        {"open attendance, leave pending",
         pipelineOf(false, std::nullopt, false, 2),
         "근태 마감",
         "CWWW",
         {"근태 마감", "휴가 허락"}},
        {"closed, no pay month",
         pipelineOf(true, std::nullopt),
         "급여 계산",
         "DCWW",
         {"급여 계산"}},
        {"closed, pay month open", pipelineOf(true, "OPEN"), "급여 계산", "DCWW", {"급여 계산"}},
        {"closed, calculated", pipelineOf(true, "CALCULATED"), "급여 확정", "DDCW", {"급여 확정"}},
        {"closed, confirmed",
         pipelineOf(true, "CONFIRMED"),
         "지급완료",
         "DDDC",
         {"지급완료", "명세서"}},
        {"closed, paid", pipelineOf(true, "PAID"), "완료", "DDDD", {"명세서"}},
        {"closed, locked counts as paid", pipelineOf(true, "LOCKED"), "완료", "DDDD", {"명세서"}},
        {"closed, paid, leave pending",
         pipelineOf(true, "PAID", false, 1),
         "완료",
         "DDDD",
         {"휴가 허락", "명세서"}},
        // Gaps found after closing still lead to the attendance screen.
        {"closed with gaps",
         pipelineOf(true, "CONFIRMED", true),
         "지급완료",
         "DDDC",
         {"근태 마감", "지급완료", "명세서"}},
        // Attendance reopened: the first step again, whatever the pay month says.
        {"reopened after calculation",
         pipelineOf(false, "CALCULATED"),
         "근태 마감",
         "CDCW",
         {"근태 마감", "급여 확정"}},
        // An unknown status is no step done.
        {"unknown status", pipelineOf(true, "DRAFT"), "급여 계산", "DCWW", {"급여 계산"}},
    };
    for (const Case &c : cases) {
        // Names the row in a failure message, as the three checks below are shared by the whole
        // table.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PipelineProgress::nextStep(c.pipeline), c.next);
        EXPECT_EQ(states(c.pipeline), c.steps);
        EXPECT_EQ(actionLabels(c.pipeline), c.buttons);
    }
}

TEST(PipelineProgressTest, StepsAndButtonsLeadToTheirScreens) {
    const std::vector<PipelineProgress::Step> steps =
        PipelineProgress::steps(pipelineOf(false, std::nullopt));
    ASSERT_EQ(steps.size(), 4u);
    const QStringList labels{"1. 근태 마감", "2. 급여 계산", "3. 급여 확정", "4. 지급완료"};
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].label, labels[static_cast<int>(i)]);
        // The first step belongs to the attendance section and the other three to payroll, on tab
        // 1 in both.
        EXPECT_EQ(steps[i].destination.section, i == 0 ? "work" : "payroll");
        EXPECT_EQ(steps[i].destination.tab, 1);
    }

    struct Expected {
        const char *label;
        const char *section;
        int tab;
        bool tonal;
    };
    // The order matters, because the rows are compared with the actions by index. The buttons that
    // move the month forward are tonal, those for leave and payslips are not.
    const Expected expected[] = {
        {"근태 마감", "work", 1, true},
        {"지급완료", "payroll", 1, true},
        {"휴가 허락", "work", 3, false},
        {"명세서", "payroll", 2, false},
    };
    // This month brings out four buttons at once: the gap gives 근태 마감, CONFIRMED gives 지급완료 and
    // 명세서, and the 3 pending leaves give 휴가 허락.
    const auto actions = PipelineProgress::actions(pipelineOf(true, "CONFIRMED", true, 3));
    // Must stop the test on a mismatch, since the loop indexes expected with the actions' count.
    ASSERT_EQ(actions.size(), std::size(expected));
    for (size_t i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(actions[i].label, expected[i].label);
        EXPECT_EQ(actions[i].destination.section, expected[i].section);
        EXPECT_EQ(actions[i].destination.tab, expected[i].tab);
        EXPECT_EQ(actions[i].tonal, expected[i].tonal);
    }
    // The calculate and confirm buttons lead to the same payroll tab. An empty list would pass
    // this loop; the table in the first test is what proves that these buttons exist.
    for (const char *status : {"OPEN", "CALCULATED"}) {
        for (const auto &action : PipelineProgress::actions(pipelineOf(true, status))) {
            EXPECT_EQ(action.destination.section, "payroll");
            EXPECT_EQ(action.destination.tab, 1);
        }
    }
}

TEST(PipelineProgressTest, LinesNameTheMonthsOpenItems) {
    // The 4 pending leaves do not appear in the status line; they are counted in gapsLine() at the
    // end of the test.
    PayrollPipeline p = pipelineOf(false, std::nullopt, false, 4);
    EXPECT_EQ(PipelineProgress::statusLine(p),
              "지금 할 일: 근태 마감  ·  근태 미마감  ·  급여 없음");

    // The same month moves on: with attendance closed and pay calculated, the next step and both
    // state words change.
    p.attendanceLocked = true;
    p.periodStatus = QStringLiteral("CALCULATED");
    EXPECT_EQ(PipelineProgress::statusLine(p),
              "지금 할 일: 급여 확정  ·  근태 마감  ·  급여 계산완료");

    // Two employees miss three days; one of them has two open clock-ins.
    AttendanceGap a;
    a.employeeId = 1;
    AttendanceGap b;
    b.employeeId = 2;
    // Missing days are told as people and entries, so a, a, b gives 2명/3건. Open clock-ins are told
    // as people alone, so a, a gives 1명.
    p.gaps.missing = {a, a, b};
    p.gaps.openClock = {a, a};
    p.probationDueCount = 1;
    EXPECT_EQ(PipelineProgress::gapsLine(p),
              "미입력 2명/3건  ·  미퇴근 1명  ·  대기 휴가 4건  ·  수습 종료 1명");
}

}  // namespace
