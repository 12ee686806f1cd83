/*
 * Renders the dashboard with sample company data to PNG files and checks that the pictures could
 * be taken. fill() writes the rows and ends with reload(), then save() sizes the stack, lets it
 * settle and draws it, so fill() has to run first. The test of window sizes also looks for the
 * pipeline's status words on the screen, while the calendar test scrolls its panel into view
 * before drawing.
 */
#include "dashboard_fixture.h"

#include "db/org_repository.h"
#include "ui/calendar/calendar_panel.h"
#include "ui/scoped_theme.h"

#include "support/screen_picture.h"
#include "db/hr_store.h"
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

namespace {

// A company in the middle of its month, drawn as a person would see it.
class DashboardScreenshotTest : public DashboardTest {
protected:
    void fill() {
        CompanyProfile company = hr.store().org().company();
        company.name = QStringLiteral("펠모라상사");
        store.org().saveCompany(company);
        const qint64 kim = addEmployee(QStringLiteral("김민준"), QStringLiteral("E001"));
        const qint64 lee = addEmployee(QStringLiteral("이서연"), QStringLiteral("E002"));
        addEmployee(QStringLiteral("박지훈"), QStringLiteral("E003"));
        addEmployee(QStringLiteral("최예린"), QStringLiteral("E004"), QStringLiteral("RESIGNED"));
        // Year and month come from the pipeline itself, so the attendance lock and the pay month
        // land in the month its card reports on. Closed attendance with a CALCULATED pay month
        // leaves 급여 확정 as the next step.
        const PayrollPipeline p = hr.store().payrollPipeline();
        work().setAttendanceMonthLocked(static_cast<int>(p.year), static_cast<int>(p.month), true);
        addPayMonth(p.year, p.month, QStringLiteral("CALCULATED"));
        const qint64 leaveType = ops().leaveTypes().front().id;
        const QDate today = QDate::currentDate();
        // Both ends count: today+2 to today+4 is 3 days, and a leave from today to today is 1.
        addLeave(kim, leaveType, today.addDays(2), today.addDays(4), 3);
        addLeave(lee, leaveType, today, today, 1);
        Holiday holiday;
        holiday.holidayDate = today.addDays(9).toString(QStringLiteral("yyyy-MM-dd"));
        holiday.name = QStringLiteral("창립기념일");
        holiday.isPaid = true;
        work().saveHoliday(holiday);
        reload();
    }

    void save(const QString &name, int width, int height) {
        stack.resize(width, height);
        settle();
        settle();
        // A failed ASSERT leaves save() alone, so the calling test still goes on to its next size.
        ASSERT_FALSE(testsupport::savePicture(stack, name, QSize(width, height)).isEmpty());
        // The month's state as the pipeline card words it.
        const auto *status = screen->findChild<QLabel *>(QStringLiteral("pipelineStatus"));
        ASSERT_NE(status, nullptr);
        testsupport::expectVisibleText(stack, status->text());
    }
};

TEST_F(DashboardScreenshotTest, WideAndCompact) {
    ScopedTheme theme(QStringLiteral("black"));
    // Redrawn in the applied theme's colours.
    fill();
    save(QStringLiteral("dashboard-1280x720.png"), 1280, 720);
    save(QStringLiteral("dashboard-1280-full.png"), 1280, 1500);
    save(QStringLiteral("dashboard-700x720.png"), 700, 720);
    save(QStringLiteral("dashboard-700-full.png"), 700, 2600);
}

TEST_F(DashboardScreenshotTest, TheCalendarInTheWindow) {
    ScopedTheme theme(QStringLiteral("black"));
    fill();
    stack.resize(1280, 720);
    settle();
    auto *panel = screen->findChild<CalendarPanel *>();
    ASSERT_NE(panel, nullptr);
    auto *scroll = screen->findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    // Scrolling works from the panel's laid-out position, hence the settle() between the resize
    // and this call.
    scroll->ensureWidgetVisible(panel, 0, 0);
    settle();
    ASSERT_FALSE(testsupport::savePicture(stack, QStringLiteral("dashboard-calendar-1280x720.png"),
                                          QSize(1280, 720))
                     .isEmpty());
}

}  // namespace
