#include "dashboard_fixture.h"

#include "ui/components/message_bar.h"
#include "ui/locked_capability_page.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The dashboard with the lock on and the employees' screens locked; the prompt answers what
// the test puts in `answer` and counts how often it was asked.
class LockedWaysTest : public DashboardTest {
protected:
    void SetUp() override {
        DashboardTest::SetUp();
        MessageBar::install(&stack);
        hr.enableAccessLock(QStringLiteral("admin1234"));
        hr.setCapabilityLocked(QStringLiteral("employees"), true);
        LockedCapabilityPage::setPasswordPrompt([this](QWidget *, const QString &, const QString &message) {
            asked.append(message);
            return answer;
        });
        settle();
    }
    void TearDown() override { LockedCapabilityPage::setPasswordPrompt({}); }

    std::optional<QString> answer;
    QStringList asked;
};

TEST_F(LockedWaysTest, TheNewEmployeeButtonAsksForThePasswordBeforeTheFormOpens) {
    struct Case {
        std::optional<QString> answer;
        int depth;
    };
    // Cancelled, wrong, right; once open the form comes without another question.
    const Case cases[] = {{std::nullopt, 1}, {QStringLiteral("wrong-one"), 1}, {QStringLiteral("admin1234"), 2}};
    for (const Case &c : cases) {
        answer = c.answer;
        QPushButton *add = button(QStringLiteral("사원 등록"));
        ASSERT_NE(add, nullptr);
        add->click();
        settle();
        EXPECT_EQ(stack.depth(), c.depth) << (c.answer ? c.answer->toStdString() : "cancel");
        if (stack.depth() > 1) stack.pop(stack.top());
        settle();
    }
    EXPECT_EQ(asked, QStringList(3, QStringLiteral("사원 화면을 엽니다.")));
    EXPECT_TRUE(hr.isCapabilityOpen(QStringLiteral("employees")));

    button(QStringLiteral("사원 등록"))->click();
    settle();
    EXPECT_EQ(stack.depth(), 2);
    EXPECT_EQ(stack.top()->objectName(), "employeeEditorPage");
    EXPECT_EQ(asked.size(), 3);
}

}  // namespace
