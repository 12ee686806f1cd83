/*
 * Drives the leave approval tab through real clicks and direct calls, and checks every decision on
 * the cards, in the message and in the figures read back from the store. The fixture inserts one
 * employee and looks up the annual leave type; each test files a request before it builds the tab,
 * so the tab has it when it is shown. Approving raises the used days and writes attendance rows,
 * cancelling takes both back, and a refused decision leaves the request in the state it had.
 */
#include "work_screen_fixture.h"

#include "db/hr_store.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "support/record_builders.h"
#include "ui/components/empty_state.h"
#include "ui/components/locked_capability_page.h"
#include "ui/work/leave_approve_tab.h"
#include "ui/components/work_card_delegate.h"
#include "ui/components/work_card_list.h"
#include "ui/components/work_card_model.h"

#include <QPushButton>
#include <QTest>

namespace {

class LeaveApproveTabTest : public WorkScreenTest {
protected:
    LeaveApproveTabTest() {
        kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
        annual = *hr.store().work().annualLeaveTypeId();
    }
    // Files the leave and returns the id at the front of the list, so it counts on the newest
    // request standing first. A type of 0 means annual leave.
    qint64 request(const QString &start, const QString &end, double days, qint64 type = 0) {
        hr.requestLeave(kim, type ? type : annual, start, end, days, QStringLiteral("FULL"),
                        QStringLiteral("가족 행사"));
        return hr.store().work().leaveRequests().front().id;
    }
    // Gives -1 when the employee has no annual balance for 2025, so that a missing row cannot pass
    // for "no days used" where a test expects 0.0.
    double used() {
        for (const LeaveBalance &balance : hr.store().work().leaveBalances(2025, kim)) {
            if (balance.leaveTypeId == annual) return balance.usedDays;
        }
        return -1;
    }
    // Counts the LEAVE rows of all employees and dates, which is enough while a test has one
    // employee and one request.
    qint64 leaveDays() {
        return count(
            QStringLiteral("SELECT COUNT(*) FROM attendance_records WHERE status = 'LEAVE'"));
    }
    // Clicks the card's button as the operator would.
    static void press(WorkCardList *list, int row, int button) {
        // The delegate paints the buttons, so there is no widget to click. Their boxes are worked
        // out from the row's visual rectangle, which is in viewport coordinates, and the click
        // therefore goes to the viewport. The list must be shown and laid out before this is
        // called.
        const QModelIndex index = list->model()->index(row, 0);
        const QList<QRect> boxes = WorkCardDelegate::actionBoxes(list->visualRect(index), index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, boxes.at(button).center());
    }

    qint64 kim = 0;
    qint64 annual = 0;
};

TEST_F(LeaveApproveTabTest, ApprovalDeductsTheBalanceAndWritesLeaveDaysAndCancelReversesBoth) {
    hr.grantAnnualLeave(kim, 2025, 15);
    // Monday to Wednesday: three working days, which become three used days and three attendance
    // rows on approval.
    request(QStringLiteral("2025-03-10"), QStringLiteral("2025-03-12"), 3);
    auto *tab = show(new LeaveApproveTab(hr));
    ASSERT_EQ(tab->waiting()->rowCount(), 1);
    EXPECT_EQ(tab->waiting()->card(0).title, "김민준  ·  연차 3.0일");
    EXPECT_EQ(tab->waiting()->card(0).subtitle, "2025-03-10 ~ 2025-03-12\n가족 행사");
    EXPECT_EQ(tab->waiting()->card(0).actions, QStringList({"허락", "반려"}));
    // isHidden() reads the widget's own flag, so the answer does not depend on whether a parent is
    // on screen.
    EXPECT_FALSE(tab->noDecided()->isHidden());

    // Button 0 on a waiting card is 허락 and button 1 is 반려, in the order of the card's actions.
    press(tab->waitingList(), 0, 0);
    EXPECT_EQ(message(), QString());
    EXPECT_EQ(used(), 3.0);
    EXPECT_EQ(leaveDays(), 3);
    EXPECT_FALSE(tab->noWaiting()->isHidden());
    ASSERT_EQ(tab->decided()->rowCount(), 1);
    EXPECT_EQ(tab->decided()->card(0).chip, "승인");
    // The last subtitle line tells the decision: 허락 after approval, 승인 취소 once it is cancelled.
    EXPECT_EQ(tab->decided()->card(0).subtitle, "2025-03-10 ~ 2025-03-12\n가족 행사\n허락");

    // The approved card's first button cancels: 3 used days go back to 0 and the three LEAVE rows
    // disappear.
    press(tab->decidedList(), 0, 0);
    EXPECT_EQ(used(), 0.0);
    EXPECT_EQ(leaveDays(), 0);
    EXPECT_EQ(tab->decided()->card(0).chip, "취소");
    EXPECT_TRUE(tab->decided()->card(0).subtitle.endsWith(QStringLiteral("\n승인 취소")));
    // A cancelled request offers no button, so it cannot be decided again from its card.
    EXPECT_TRUE(tab->decided()->card(0).actions.isEmpty());
}

// The decision stands; the clerk hears that the confirmed month keeps its figures.
TEST_F(LeaveApproveTabTest, ADayOffInAConfirmedMonthIsNamedAtTheDecision) {
    // The month is built up in order: a salary term, the closed attendance, the generated payroll,
    // and then the confirmed status, written straight into the table.
    store.vault().replaceCurrentSalary(
        testsupport::monthlyTerm(kim, QStringLiteral("2024-01-02"), 3000000));
    hr.setAttendanceMonthLocked(2025, 3, true);
    const qint64 march = hr.generatePayroll(2025, 3).id;
    ops().db().exec(QStringLiteral("UPDATE payroll_periods SET status = 'CONFIRMED' WHERE id = ?"),
                    {march});
    // A confirmed month's days take no decision while its attendance is closed; an older file
    // can hold the month without the closing row.
    ops().db().exec(QStringLiteral("DELETE FROM attendance_month_locks"));
    // The type has to be found here, because request() reads an id of 0 as annual leave.
    qint64 unpaid = 0;
    for (const LeaveType &type : ops().leaveTypes()) {
        if (type.code == QLatin1String("UNPAID")) unpaid = type.id;
    }
    request(QStringLiteral("2025-03-12"), QStringLiteral("2025-03-12"), 1, unpaid);
    auto *tab = show(new LeaveApproveTab(hr));

    press(tab->waitingList(), 0, 0);
    // The approval goes through; the message is a notice beside it and not a refusal.
    EXPECT_EQ(hr.store().work().leaveRequests().front().status, "APPROVED");
    EXPECT_EQ(message(), "2025년 3월 급여는 이미 확정되어 바뀌지 않습니다. 차액은 다음 달 급여에 "
                         "조정 항목으로 넣으세요.");
}

TEST_F(LeaveApproveTabTest, ARejectionTouchesNeitherBalanceNorAttendance) {
    hr.grantAnnualLeave(kim, 2025, 15);
    request(QStringLiteral("2025-03-10"), QStringLiteral("2025-03-10"), 1);
    auto *tab = show(new LeaveApproveTab(hr));
    press(tab->waitingList(), 0, 1);
    // The grant above created the balance row, so 0.0 means untouched and not missing.
    EXPECT_EQ(used(), 0.0);
    EXPECT_EQ(leaveDays(), 0);
    EXPECT_EQ(tab->decided()->card(0).chip, "반려");
    EXPECT_TRUE(tab->decided()->card(0).actions.isEmpty());
}

TEST_F(LeaveApproveTabTest, RefusedDecisionsAreNamedAndTheRequestWaits) {
    // Half a day short: 2.5 days granted against 3 asked for.
    hr.grantAnnualLeave(kim, 2025, 2.5);
    request(QStringLiteral("2025-03-10"), QStringLiteral("2025-03-12"), 3);
    auto *tab = show(new LeaveApproveTab(hr));
    tab->review(0, QStringLiteral("APPROVED"));
    EXPECT_EQ(message(), "휴가 잔여가 부족합니다. 잔여 2.5일");
    // A refusal changes nothing: the request is still waiting and no attendance row was written.
    EXPECT_EQ(hr.store().work().leaveRequests().front().status, "PENDING");
    EXPECT_EQ(leaveDays(), 0);

    // Decided meanwhile where this tab has not heard of it yet.
    clearMessage();
    store.work().reviewLeave(store.work().leaveRequests().front().id, QStringLiteral("REJECTED"));
    tab->review(0, QStringLiteral("APPROVED"));
    EXPECT_EQ(message(), "대기 중인 신청만 처리할 수 있습니다.");
}

TEST_F(LeaveApproveTabTest, ALeaveTypeThatDeductsNothingNeedsNoBalanceAndSkipsAClockedDay) {
    qint64 sick = 0;
    for (const LeaveType &type : ops().leaveTypes()) {
        if (type.code == QLatin1String("SICK")) sick = type.id;
    }
    enterDay(kim, QStringLiteral("2025-03-11"), QStringLiteral("NORMAL"), std::nullopt,
             QStringLiteral("09:00"), QStringLiteral("18:00"));
    // No annual leave is granted in this test, yet three days of this type can be approved.
    request(QStringLiteral("2025-03-10"), QStringLiteral("2025-03-12"), 3, sick);
    auto *tab = show(new LeaveApproveTab(hr));
    tab->review(0, QStringLiteral("APPROVED"));
    EXPECT_EQ(message(), QString());
    // The request covers the 10th to the 12th, but the 11th already has a clocked record. Only the
    // 10th and the 12th become LEAVE, which makes 2.
    EXPECT_EQ(leaveDays(), 2);
    // The clocked day survives the approval: 09:00 to 18:00 is 540 minutes, of which 480 count as
    // work.
    EXPECT_EQ(hr.store().work().attendanceOn(kim, QStringLiteral("2025-03-11"))->workMinutes, 480);
}

TEST_F(LeaveApproveTabTest, CancellingInAClosedMonthIsRefusedAndTheLeaveStaysApproved) {
    hr.grantAnnualLeave(kim, 2025, 15);
    // Approved before the month is closed, because a closed month takes no decision. The inner
    // call files the request and hands its id to the review.
    hr.reviewLeave(request(QStringLiteral("2025-03-10"), QStringLiteral("2025-03-10"), 1),
                   QStringLiteral("APPROVED"), std::nullopt);
    hr.setAttendanceMonthLocked(2025, 3, true);
    auto *tab = show(new LeaveApproveTab(hr));
    tab->cancel(0);
    EXPECT_EQ(message(), "2025년 3월 근태가 마감되어 수정할 수 없습니다.");
    EXPECT_EQ(hr.store().work().leaveRequests().front().status, "APPROVED");
    // The refused cancellation also leaves the deducted day in place.
    EXPECT_EQ(used(), 1.0);
}

TEST_F(LeaveApproveTabTest, TheLockedCapabilityShowsItsPageUntilThePasswordOpensIt) {
    request(QStringLiteral("2025-03-10"), QStringLiteral("2025-03-10"), 1);
    hr.enableAccessLock(QStringLiteral("admin1234"));
    hr.setCapabilityLocked(QStringLiteral("leave_approve"), true);
    auto *tab = show(new LeaveApproveTab(hr));
    ASSERT_NE(tab->lockedPage(), nullptr);
    EXPECT_TRUE(tab->lockedPage()->isVisible());
    EXPECT_EQ(tab->lockedPage()->capability(), "leave_approve");
    EXPECT_EQ(tab->lockedPage()->label(), "휴가 허락");
    EXPECT_FALSE(tab->waitingList()->isVisible());

    // The prompt is a static hook shared by all locked pages. It answers with the password here
    // and is reset right after the click, so that later tests do not inherit it.
    LockedCapabilityPage::setPasswordPrompt([](QWidget *, const QString &, const QString &) {
        return std::optional<QString>(QStringLiteral("admin1234"));
    });
    tab->lockedPage()->unlockButton()->click();
    LockedCapabilityPage::setPasswordPrompt({});
    // The locked page is gone and the list is back only after the pending events have run.
    settle();
    EXPECT_EQ(tab->lockedPage(), nullptr);
    EXPECT_TRUE(tab->waitingList()->isVisible());
    EXPECT_EQ(tab->waiting()->rowCount(), 1);
}

}  // namespace
