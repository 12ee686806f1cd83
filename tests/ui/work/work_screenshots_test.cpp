/*
 * Shows four work tabs over the sample data and saves a picture of each, checking row counts and
 * visible texts along the way. SetUp() brings in the sample rows, and tabs whose content depends
 * on the current day get a fixed clock after being shown. screenshot() returns the path that
 * expectWritten() then reads back.
 */
#include "work_screen_fixture.h"

#include "support/screen_picture.h"
#include "ui/components/choice_picker.h"
#include "ui/scoped_theme.h"
#include "ui/work/attendance_list_model.h"
#include "ui/work/attendance_tab.h"
#include "ui/work/clock_tab.h"
#include "ui/work/leave_approve_tab.h"
#include "ui/work/leave_tab.h"
#include "ui/components/work_card_model.h"

#include <QFileInfo>
#include <QImage>

namespace {

// The sample company's July 2026, looked at on 10 August 2026; each screen written at 1280 x 720.
class WorkScreenshotTest : public WorkScreenTest {
protected:
    void SetUp() override {
        WorkScreenTest::SetUp();
        hr.applySampleDataVisibility(true);
        // The row counts in the tests rest on the sample rows, so a test stops here without them.
        ASSERT_TRUE(hr.hasSampleData());
    }
    // As a member it is in place before SetUp() runs, so the stack and tabs are built under this
    // theme, and it lasts until the test object goes.
    ScopedTheme light{QStringLiteral("white")};
    static void expectWritten(const QString &path) {
        // A missing or unreadable file gives a null image of size 0 x 0, so the size check catches
        // that too.
        const QImage image(path);
        EXPECT_EQ(image.size(), QSize(1280, 720)) << path.toStdString();
    }
};

TEST_F(WorkScreenshotTest, TheSampleCompanysAttendanceMonth) {
    auto *tab = show(new AttendanceTab(context()));
    tab->setToday([] { return QDate(2026, 8, 10); });
    tab->monthPicker()->pick(7);
    EXPECT_EQ(tab->model()->rowCount(), 8);
    testsupport::expectVisibleText(stack, QStringLiteral("월 근태 엑셀"));
    expectWritten(screenshot(QStringLiteral("work/attendance_month.png")));
}

TEST_F(WorkScreenshotTest, TheSampleCompanysLeaveTab) {
    auto *tab = show(new LeaveTab(hr));
    tab->setToday([] { return QDate(2026, 8, 10); });
    hr.applyStatutoryAnnualLeave(2026, QDateTime(QDate(2026, 8, 10), QTime(12, 0)));
    EXPECT_EQ(tab->requests()->rowCount(), 3);
    testsupport::expectVisibleText(stack, QStringLiteral("신청 내역"));
    expectWritten(screenshot(QStringLiteral("work/leave_tab.png")));
}

TEST_F(WorkScreenshotTest, TheSampleCompanysApprovalList) {
    auto *tab = show(new LeaveApproveTab(hr));
    EXPECT_EQ(tab->waiting()->rowCount(), 1);
    EXPECT_EQ(tab->decided()->rowCount(), 2);
    expectWritten(screenshot(QStringLiteral("work/leave_approval.png")));
    testsupport::expectVisibleText(stack, tab->waiting()->index(0, 0).data().toString());
}

TEST_F(WorkScreenshotTest, TheSampleCompanysClockAfterAPunch) {
    auto *tab = show(new ClockTab(hr));
    // Fixed before the punch, so neither the entry nor the picture varies with the time of the
    // run.
    tab->setNow([] { return QDateTime(QDate(2026, 8, 10), QTime(9, 12)); });
    tab->clockIn();
    EXPECT_EQ(tab->todayModel()->rowCount(), 1);
    testsupport::expectVisibleText(stack, QStringLiteral("출근"));
    testsupport::expectVisibleText(stack, QStringLiteral("퇴근"));
    expectWritten(screenshot(QStringLiteral("work/clock.png")));
}

}  // namespace
