/*
 * Builds the payroll and employees pages directly, without a shell, and checks that the statistics
 * buttons belong to payroll alone and show only while the stats feature is on.
 */
#include "shell_fixture.h"

#include "ui/documents/hr_statistics_button.h"
#include "ui/components/hub_page.h"
#include "ui/components/section_pages.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(PayrollStatistics, ButtonsBesideThePayrollTabsOnlyWhileTheFeatureIsOn) {
    // Declared before the pages, so it is destroyed after them.
    OpenHolders holders;
    std::unique_ptr<QWidget> payroll(
        createSectionPage(holders.context(), QStringLiteral("payroll")));
    std::unique_ptr<QWidget> employees(
        createSectionPage(holders.context(), QStringLiteral("employees")));
    ASSERT_NE(qobject_cast<HubPage *>(payroll.get()), nullptr);
    auto *buttons = payroll->findChild<HrStatisticsButton *>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(employees->findChild<HrStatisticsButton *>(), nullptr);
    payroll->show();
    EXPECT_TRUE(buttons->isVisible());
    // The same widget is hidden and shown again in place; the page is not rebuilt.
    holders.hr.setFeatureGroupEnabled(QStringLiteral("stats"), false);
    EXPECT_FALSE(buttons->isVisible());
    holders.hr.setFeatureGroupEnabled(QStringLiteral("stats"), true);
    EXPECT_TRUE(buttons->isVisible());
}

}  // namespace
