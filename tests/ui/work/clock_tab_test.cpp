/*
 * Drives the clock-in and clock-out tab against a real store with a scripted clock, and compares
 * what the widgets, the message bar and the stored attendance rows say after each punch. Tests
 * insert employees first, then open the tab, set the fixture's time and punch through a button or
 * a direct call. The cases cover lateness, weekend work, the weekly overtime limit, refused
 * punches, a closed month and a change of the shown employee.
 */
#include "work_screen_fixture.h"

#include "db/hr_store.h"
#include "db/work_repository.h"
#include "ui/components/choice_picker.h"
#include "ui/components/empty_state.h"
#include "ui/work/clock_tab.h"
#include "ui/components/work_card_model.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Wednesday 12 March 2025.
const QDate kToday(2025, 3, 12);

class ClockTabTest : public WorkScreenTest {
protected:
    // Call this after the employees are inserted: the reload comes before the tab is built so that
    // it sees those rows. The clock function reads the member "now" at every call, so a test moves
    // time by assigning to it, without touching the tab again.
    ClockTab *openTab() {
        hr.reload();
        auto *tab = show(new ClockTab(hr));
        tab->setNow([this] { return QDateTime(kToday, now); });
        return tab;
    }
    QTime now{9, 2};
};

TEST_F(ClockTabTest, WithoutActiveEmployeesOnlyTheEmptyStateShowsAndItsButtonOpensTheEmployees) {
    insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), QStringLiteral("RESIGNED"));
    ClockTab *tab = openTab();
    EXPECT_TRUE(tab->noEmployees()->isVisible());
    EXPECT_EQ(tab->noEmployees()->title(), "재직 사원이 없습니다.");
    EXPECT_FALSE(tab->clockInButton()->isVisible());
    // The navigation starts on another target, so reading "employees" below shows that the click
    // changed it.
    hr.openNav(QStringLiteral("work"), 2);
    tab->noEmployees()->findChild<QPushButton *>()->click();
    EXPECT_EQ(hr.pendingNav(), QStringLiteral("employees"));
    EXPECT_EQ(hr.employeesTab(), 0);
}

TEST_F(ClockTabTest, ClockingInAndOutFillsTheCardAndTodaysList) {
    const qint64 kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
    ClockTab *tab = openTab();
    EXPECT_EQ(tab->shownEmployee(), kim);
    EXPECT_EQ(tab->ruleLine()->text(), "근무일 2025-03-12  ·  소정 09:00–18:00 (유예 5분)");
    EXPECT_TRUE(tab->closedLine()->isHidden());
    EXPECT_EQ(tab->dayLine()->text(), "아직 기록이 없습니다.");
    EXPECT_FALSE(tab->noPunches()->isHidden());

    now = QTime(9, 20);
    tab->clockInButton()->click();
    EXPECT_EQ(tab->dayLine()->text(), "출근 09:20  /  퇴근 -  /  지각");
    // Lateness counts from the end of the grace period: 09:20 minus 09:05 is 15 minutes, not 20.
    EXPECT_EQ(tab->lateLine()->text(), "지각 15분");
    ASSERT_EQ(tab->todayModel()->rowCount(), 1);
    EXPECT_EQ(tab->todayModel()->card(0).title, "김민준  ·  E001");
    EXPECT_TRUE(
        tab->todayModel()->card(0).subtitle.endsWith(QStringLiteral("  ·  09:20 → 근무중")));
    EXPECT_EQ(tab->todayModel()->card(0).chip, "지각");
    EXPECT_EQ(message(), QString());

    // A second clock-in is refused and changes nothing.
    now = QTime(9, 40);
    // Calls the slot directly, so the refusal is tested whatever state the button is in.
    tab->clockIn();
    EXPECT_EQ(message(), "이미 출근 처리되었습니다.");
    EXPECT_EQ(hr.store().work().attendanceOn(kim, kToday.toString(Qt::ISODate))->clockIn,
              QStringLiteral("09:20"));

    // 09:20 to 18:00 is 520 minutes, or 460 after an hour's break. That is below a full day of
    // 480, so the message must stay empty.
    now = QTime(18, 0);
    clearMessage();
    tab->clockOut();
    EXPECT_EQ(tab->dayLine()->text(), "출근 09:20  /  퇴근 18:00  /  지각");
    EXPECT_TRUE(tab->todayModel()->card(0).subtitle.endsWith(QStringLiteral("09:20 → 18:00")));
    // No overtime, no warning.
    EXPECT_EQ(message(), QString());
}

TEST_F(ClockTabTest, APunchOnASaturdayIsOvertimeWorkNeverLate) {
    const qint64 kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    hr.reload();
    auto *tab = show(new ClockTab(hr));
    const QDate saturday(2025, 3, 15);
    // The test builds its own tab because openTab() ties the clock to kToday. The date is captured
    // by value, since the tab keeps the function.
    tab->setNow([this, saturday] { return QDateTime(saturday, now); });
    now = QTime(10, 40);
    tab->clockIn();
    EXPECT_EQ(tab->dayLine()->text(), "출근 10:40  /  퇴근 -  /  정상");
    EXPECT_TRUE(tab->lateLine()->isHidden());
    EXPECT_EQ(tab->todayModel()->card(0).chip, "정상");

    now = QTime(15, 40);
    clearMessage();
    tab->clockOut();
    const AttendanceRecord day = *hr.store().work().attendanceOn(kim, QStringLiteral("2025-03-15"));
    EXPECT_EQ(day.lateMinutes, 0);
    // 10:40 to 15:40 is 300 minutes and 60 of them count as break. The remaining 240 are all
    // overtime, because a Saturday has no regular hours to fill first.
    EXPECT_EQ(day.workMinutes, 240);
    EXPECT_EQ(day.overtimeMinutes, 240);
    EXPECT_EQ(message(), "오늘 연장 240분입니다. 주 12시간·주 52시간을 넘기지 않는지 확인하세요.");
}

TEST_F(ClockTabTest, ClockingOutWithoutAClockInIsRefused) {
    insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    ClockTab *tab = openTab();
    tab->clockOut();
    EXPECT_EQ(message(), "출근 기록이 없습니다.");
}

struct WeekCase {
    const char *label;
    const char *clockOut;
    int warnings;  // today's note, then the weekly overtime warning above 720 minutes
};

TEST_F(ClockTabTest, AClockOutWithOvertimeNotesTheDayAndWarnsAboveTheWeeksLimit) {
    const WeekCase cases[] = {
        {"the week at exactly 720 minutes", "18:02", 1},
        {"the week at 721 minutes", "18:03", 2},
    };
    int number = 1;
    for (const WeekCase &c : cases) {
        SCOPED_TRACE(c.label);
        // A new employee for each case keeps the first case's overtime out of the second one's
        // week.
        const qint64 id = insertEmployee(QStringLiteral("E00%1").arg(number),
                                         QStringLiteral("사원%1").arg(number));
        ++number;
        // Monday and Tuesday with 359 overtime minutes each.
        for (const char *day : {"2025-03-10", "2025-03-11"}) {
            // 09:00 to 23:59 is 899 minutes; less 60 for the break and 480 regular, 359 remain.
            // Two such days make 718, so leaving at 18:02 on Wednesday adds 2 and reaches 720, and
            // 18:03 reaches 721.
            enterDay(id, QString::fromLatin1(day), QStringLiteral("NORMAL"), std::nullopt,
                     QStringLiteral("09:00"), QStringLiteral("23:59"));
        }
        ClockTab *tab = openTab();
        // Needed in the second round, where the tab would otherwise start on the first active
        // employee.
        tab->employeePicker()->pick(id);
        now = QTime(9, 0);
        tab->clockIn();
        now = QTime::fromString(QString::fromLatin1(c.clockOut), QStringLiteral("HH:mm"));
        clearMessage();
        tab->clockOut();
        const QString shown = message();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("오늘 연장 ")));
        // Compares two truth values, so the weekly text must be absent at 720 minutes as well as
        // present at 721.
        EXPECT_EQ(shown.contains(QStringLiteral("주 연장이 721분으로 12시간을 넘었습니다.")),
                  c.warnings == 2)
            << shown.toStdString();
    }
}

TEST_F(ClockTabTest, AClosedMonthDisablesThePunches) {
    insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    hr.setAttendanceMonthLocked(2025, 3, true);
    ClockTab *tab = openTab();
    EXPECT_FALSE(tab->closedLine()->isHidden());
    EXPECT_FALSE(tab->clockInButton()->isEnabled());
    EXPECT_FALSE(tab->clockOutButton()->isEnabled());
    // A tab built before the closing is refused by the store.
    tab->clockIn();
    EXPECT_EQ(message(), "2025년 3월 근태가 마감되어 수정할 수 없습니다.");
}

TEST_F(ClockTabTest, AChosenEmployeeWhoResignsGivesWayToTheFirstActiveOne) {
    const qint64 kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    const qint64 lee = insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
    ClockTab *tab = openTab();
    tab->employeePicker()->pick(lee);
    EXPECT_EQ(tab->shownEmployee(), lee);
    // Writes past the store, so the open tab learns of the resignation through the reload that
    // follows.
    ops().db().exec(
        QStringLiteral("UPDATE employees SET employment_status = 'RESIGNED' WHERE id = ?"), {lee});
    hr.reload();
    EXPECT_EQ(tab->shownEmployee(), kim);
    tab->clockIn();
    EXPECT_TRUE(hr.store().work().attendanceOn(kim, kToday.toString(Qt::ISODate)).has_value());
}

}  // namespace
