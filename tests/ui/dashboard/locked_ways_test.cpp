/*
 * Checks the dashboard's ways into other screens: a password is asked for when the target is
 * locked, and one user action sends one change signal. LockedWaysTest replaces the password prompt
 * with a lambda that records the question and returns a prepared answer, so the answer must be set
 * before the click. The other two tests count HrController::changed with a signal spy, one for a
 * card click and one for nested and failing coalesced() calls.
 */
#include "dashboard_fixture.h"

#include "ui/components/message_bar.h"
#include "ui/components/stat_card.h"
#include "ui/components/locked_capability_page.h"

#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The dashboard with the lock on and the employees' screens locked; the prompt answers what
// the test puts in `answer` and counts how often it was asked.
class LockedWaysTest : public DashboardTest {
protected:
    // The base SetUp() runs first because the lines below use its stack and controller.
    void SetUp() override {
        DashboardTest::SetUp();
        MessageBar::install(&stack);
        hr.enableAccessLock(QStringLiteral("admin1234"));
        hr.setCapabilityLocked(QStringLiteral("employees"), true);
        LockedCapabilityPage::setPasswordPrompt(
            [this](QWidget *, const QString &, const QString &message) {
                asked.append(message);
                return answer;
            });
        settle();
    }
    // The prompt is held statically and its lambda captures this fixture, so it must be dropped
    // before the fixture is destroyed.
    void TearDown() override { LockedCapabilityPage::setPasswordPrompt({}); }

    std::optional<QString> answer;
    QStringList asked;
};

TEST_F(LockedWaysTest, TheNewEmployeeButtonAsksForThePasswordBeforeTheFormOpens) {
    struct Case {
        std::optional<QString> answer;
        // Depth 1 is the dashboard alone, 2 is the dashboard with the form on top.
        int depth;
    };
    // Cancelled, wrong, right; once open the form comes without another question.
    const Case cases[] = {
        {std::nullopt, 1}, {QStringLiteral("wrong-one"), 1}, {QStringLiteral("admin1234"), 2}};
    for (const Case &c : cases) {
        answer = c.answer;
        QPushButton *add = button(QStringLiteral("dashboardAddEmployee"));
        ASSERT_NE(add, nullptr);
        add->click();
        settle();
        EXPECT_EQ(stack.depth(), c.depth) << (c.answer ? c.answer->toStdString() : "cancel");
        // Takes the opened form away again so that a following round would start from depth 1.
        if (stack.depth() > 1) stack.pop(stack.top());
        settle();
    }
    EXPECT_EQ(asked, QStringList(3, QStringLiteral("사원 화면을 엽니다.")));
    EXPECT_TRUE(hr.isCapabilityOpen(QStringLiteral("employees")));

    // The right password left the capability open, so this fourth click shows the form while the
    // count of questions stays at 3.
    button(QStringLiteral("dashboardAddEmployee"))->click();
    settle();
    EXPECT_EQ(stack.depth(), 2);
    EXPECT_EQ(stack.top()->objectName(), "employeeEditorPage");
    EXPECT_EQ(asked.size(), 3);
}

TEST_F(DashboardTest, AFigureCardClickNotifiesOnce) {
    StatCard *resigned = nullptr;
    for (StatCard *card : screen->findChildren<StatCard *>()) {
        // Cards hidden within the screen are passed over, so the click goes to one the user could
        // reach.
        if (card->isVisibleTo(screen) && card->label() == QStringLiteral("퇴직 인원"))
            resigned = card;
    }
    ASSERT_NE(resigned, nullptr);
    QSignalSpy notified(&hr, &HrController::changed);
    QTest::mouseClick(resigned, Qt::LeftButton);
    EXPECT_EQ(notified.count(), 1);
    EXPECT_EQ(hr.pendingNav(), QStringLiteral("employees"));
}

TEST(HrControllerCoalescing, NestedStepsNotifyOnceAndAFailureStillNotifies) {
    testsupport::StateHolders holders;
    holders.open();
    QSignalSpy notified(&holders.hr, &HrController::changed);
    holders.hr.coalesced([&] {
        holders.hr.openNav(QStringLiteral("work"), 1);
        // The inner block ends without a signal; the outermost one sends a single signal for both
        // steps.
        holders.hr.coalesced([&] { holders.hr.openNav(QStringLiteral("work"), 2); });
        EXPECT_EQ(notified.count(), 0);
    });
    EXPECT_EQ(notified.count(), 1);
    // The exception passes through coalesced() to the caller, yet the step made before it is still
    // announced, which brings the count to 2.
    EXPECT_THROW(holders.hr.coalesced([&] {
        holders.hr.openNav(QStringLiteral("payroll"), 1);
        throw std::runtime_error("실패");
    }),
                 std::runtime_error);
    EXPECT_EQ(notified.count(), 2);
    // Outside a coalesced() block a step is announced at once.
    holders.hr.openNav(QStringLiteral("work"), 0);
    EXPECT_EQ(notified.count(), 3);
}

}  // namespace
