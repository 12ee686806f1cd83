/*
 * Checks how annual leave reaches an employee's yearly balance: through the statutory run over the
 * staff, through manual grants, and around closed attendance months. Tests add employees with
 * chosen hire dates, seed grants through the repositories, then call the store and compare the
 * balance with the audit trail. The as-of moment is an argument, so results do not depend on the
 * clock. Repository calls such as store->work().grantAnnualLeave leave no audit row, while the
 * store's own methods do, which lets the expected audit lists hold just the call under test.
 */
#include "employee_store_fixture.h"

#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "support/record_builders.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

// Noon keeps the as-of moment well inside its day, so a boundary case such as 1 March turns on the
// date alone.
QDateTime at(int year, int month, int day) {
    return QDateTime(QDate(year, month, day), QTime(12, 0));
}

class AnnualLeaveGrantTest : public EmployeeStoreTest {
protected:
    // The hire text goes in unchecked, which lets a test store something that is no date. A
    // resignation sets the date and the status together, so the two agree on the stored employee.
    qint64 add(const QString &no, const QString &hire,
               const std::optional<QString> &resign = std::nullopt) {
        Employee e = employee(no, hire);
        e.resignDate = resign;
        if (resign) e.employmentStatus = QStringLiteral("RESIGNED");
        return addEmployee(e);
    }
    AnnualLeaveSnapshot annual(qint64 id, int year) {
        return store->ops().annualLeaveSnapshot(id, year);
    }
    // Counts rows instead of reading days, because a grant of 0 and a missing row are different
    // outcomes here. The join is needed since a balance row holds the leave type's id, not its
    // code.
    qint64 annualRows(qint64 id, int year) {
        return count(opsDb(),
                     QStringLiteral("SELECT COUNT(*) FROM leave_balances b JOIN leave_types t "
                                    "ON t.id = b.leave_type_id WHERE b.employee_id = ? "
                                    "AND b.year = ? AND t.code = 'ANNUAL'"),
                     {id, year});
    }
};

// The statutory figure is 15 days after one completed year plus one for every two further years.
// Five years give 15 + 4 / 2 = 17; ten years give 15 + 9 / 2, rounded down, = 19.
TEST_F(AnnualLeaveGrantTest, RaisesGrantsToTheStatutoryDaysAndNeverLowersThem) {
    const qint64 fiveYears = add(QStringLiteral("E01"), QStringLiteral("2020-01-01"));
    const qint64 higher = add(QStringLiteral("E02"), QStringLiteral("2020-01-01"));
    const qint64 equal = add(QStringLiteral("E03"), QStringLiteral("2020-01-01"));
    const qint64 undated = add(QStringLiteral("E04"), QStringLiteral("미정"));
    const qint64 leftBefore =
        add(QStringLiteral("E05"), QStringLiteral("2015-01-01"), QStringLiteral("2024-12-31"));
    // Employed for one day of 2025, which is enough to be in that year's run; the person who left
    // on 31 December 2024 is not.
    const qint64 leftInYear =
        add(QStringLiteral("E06"), QStringLiteral("2015-01-01"), QStringLiteral("2025-01-01"));
    store->work().grantAnnualLeave(higher, 2025, 20);
    store->work().grantAnnualLeave(equal, 2025, 17);
    // Last year: 15 granted, 5 used, so 10 carry over.
    store->work().grantAnnualLeave(fiveYears, 2024, 15);
    store->ops().addAnnualUsedDays(fiveYears, 2024, 5);

    // Counts raised balances, not people looked at: fiveYears goes to 17 and leftInYear to 19,
    // while 20 and 17 are already enough.
    EXPECT_EQ(store->applyStatutoryAnnualLeave(2025, at(2025, 12, 31)), 2);

    EXPECT_DOUBLE_EQ(annual(fiveYears, 2025).granted, 17);
    EXPECT_DOUBLE_EQ(annual(fiveYears, 2025).carried, 10);
    EXPECT_DOUBLE_EQ(annual(higher, 2025).granted, 20);
    EXPECT_DOUBLE_EQ(annual(equal, 2025).granted, 17);
    EXPECT_DOUBLE_EQ(annual(leftInYear, 2025).granted, 19);  // ten completed years
    // Neither a hire text that is no date nor a resignation before the year opens a balance row,
    // so these two are skipped and not granted 0.
    EXPECT_EQ(annualRows(undated, 2025), 0);
    EXPECT_EQ(annualRows(leftBefore, 2025), 0);
    // One row per raised employee comes first, then a summary row with "-" for the employee and
    // the count as its last figure. Days carry one decimal.
    EXPECT_EQ(auditRows(),
              (QStringList{QStringLiteral("LEAVE_GRANT|leave_balance|%1|2025 17.0").arg(fiveYears),
                           QStringLiteral("LEAVE_GRANT|leave_balance|%1|2025 19.0").arg(leftInYear),
                           QStringLiteral("LEAVE_STATUTORY|leave_balance|-|2025 2")}));

    // A second run finds nothing left to raise.
    EXPECT_EQ(store->applyStatutoryAnnualLeave(2025, at(2025, 12, 31)), 0);
    // The summary row is written even when the count is 0, so the trail shows that the run took
    // place.
    EXPECT_EQ(auditRows().last(), QStringLiteral("LEAVE_STATUTORY|leave_balance|-|2025 0"));
}

// In the first year a day is earned on each monthly anniversary. From 1 July 2024, the
// anniversaries that fall in 2025 up to the as-of day are 1 January, 1 February and 1 March, so 3
// days; the as-of day itself counts.
TEST_F(AnnualLeaveGrantTest, FirstYearCountsOnlyMonthsOfPerfectAttendance) {
    // Has no attendance rows at all and still earns the full 3 days: a recorded absence costs a
    // month, a missing record does not.
    const qint64 perfect = add(QStringLiteral("M1"), QStringLiteral("2024-07-01"));
    const qint64 absent = add(QStringLiteral("M2"), QStringLiteral("2024-07-01"));
    const qint64 notYet = add(QStringLiteral("M3"), QStringLiteral("2025-03-05"));
    // Spoils the month that ends on the 1 February anniversary.
    store->work().saveAttendance({.employeeId = absent,
                                  .workDate = QStringLiteral("2025-01-15"),
                                  .status = QStringLiteral("ABSENT")});

    EXPECT_EQ(store->applyStatutoryAnnualLeave(2025, at(2025, 3, 1)), 2);
    EXPECT_DOUBLE_EQ(annual(perfect, 2025).granted, 3);
    EXPECT_DOUBLE_EQ(annual(absent, 2025).granted, 2);
    // Hired after the as-of day: no days, but the year's balance row is open.
    EXPECT_EQ(annualRows(notYet, 2025), 1);
    // The opened row is not a raise, so this person is neither in the returned count nor in the
    // audit rows below.
    EXPECT_DOUBLE_EQ(annual(notYet, 2025).granted, 0);
    EXPECT_EQ(auditRows(),
              (QStringList{QStringLiteral("LEAVE_GRANT|leave_balance|%1|2025 3.0").arg(perfect),
                           QStringLiteral("LEAVE_GRANT|leave_balance|%1|2025 2.0").arg(absent),
                           QStringLiteral("LEAVE_STATUTORY|leave_balance|-|2025 2")}));
}

// A week below 40 hours gets the full-timer's days x weekly days / 5, in days of its own working
// day: the law's hours (days x weekly hours / 40 x 8) over that day's hours.
TEST_F(AnnualLeaveGrantTest, AShorterWeekGetsItsShareInItsOwnWorkingDays) {
    // W2 as an example: 15 x 4 / 5 = 12 days, each 20 / 4 = 5 hours long, which makes 60 hours,
    // half of the full-timer's 120. W3 reaches the same 60 hours with 15 days of 4 hours.
    const struct {
        const char *no;
        double hours;
        double days;
        double granted;  // 2025, one completed year: a full-timer's 15
        double hoursOfLeave;
    } cases[] = {
        {"W1", 40, 5, 15, 120}, {"W2", 20, 4, 12, 60},  // 15 days of 5 hours gave 75 hours
        {"W3", 20, 5, 15, 60},  {"W4", 14, 3, 0, 0},    // below 15 hours a week: none
        {"W5", 30, 4, 12, 90},
    };
    QList<qint64> ids;
    // The ids keep the order of the cases, and the loops below pair the two lists by index.
    for (const auto &c : cases) ids << add(QString::fromLatin1(c.no), QStringLiteral("2024-01-01"));
    // The first year's monthly days shrink alike: 11 of them become 8.8.
    const qint64 firstYear = add(QStringLiteral("W6"), QStringLiteral("2025-01-01"));
    // A grant made before keeps its days; the next year's follows the week.
    const qint64 earlier = add(QStringLiteral("W7"), QStringLiteral("2024-01-01"));
    store->ops().ensurePayProfiles();
    // Reads the profile and writes it back with only the week changed, so its other values stay.
    // The profiles are ensured before the first call.
    const auto week = [&](qint64 id, double hours, double days) {
        PayProfile p = store->ops().payProfile(id);
        p.weeklyHours = hours;
        p.weeklyDays = days;
        store->ops().upsertPayProfile(p);
    };
    for (int i = 0; i < ids.size(); ++i) week(ids[i], cases[i].hours, cases[i].days);
    week(firstYear, 20, 4);
    week(earlier, 20, 4);
    store->work().grantAnnualLeave(earlier, 2025, 15);

    // W1, W2, W3, W5 and the first-year W6 are raised. W4 is entitled to nothing, and W7's 15 days
    // exceed the 12 its week would give.
    EXPECT_EQ(store->applyStatutoryAnnualLeave(2025, at(2025, 12, 31)), 5);
    for (int i = 0; i < ids.size(); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.no);
        EXPECT_DOUBLE_EQ(annual(ids[i], 2025).granted, c.granted);
        EXPECT_DOUBLE_EQ(annual(ids[i], 2025).granted * c.hours / c.days, c.hoursOfLeave);
    }
    EXPECT_DOUBLE_EQ(annual(firstYear, 2025).granted, 8.8);
    EXPECT_DOUBLE_EQ(annual(earlier, 2025).granted, 15);
    // The bars around the id keep the filter exact: without them id 1 would also match 11.
    EXPECT_EQ(auditRows().filter(QStringLiteral("|%1|").arg(firstYear)),
              QStringList{QStringLiteral("LEAVE_GRANT|leave_balance|%1|2025 8.8").arg(firstYear)});

    // One more than in 2025, because W7 has no 2026 grant yet and now gets 15 x 4 / 5 = 12. W4
    // stays at zero.
    EXPECT_EQ(store->applyStatutoryAnnualLeave(2026, at(2026, 12, 31)), 6);
    EXPECT_DOUBLE_EQ(annual(earlier, 2026).granted, 12);
    EXPECT_DOUBLE_EQ(annual(ids[3], 2026).granted, 0);

    // The unused days are paid at the own working day: 12 days x 5 hours x 10,320 won.
    store->vault().replaceCurrentSalary(
        testsupport::hourlyTerm(ids[1], QStringLiteral("2024-01-01"), 10320));
    const LeaveAllowanceCalcResult allowance =
        store->previewLeaveAllowance(QStringLiteral("2025-12-31"), ids[1]);
    EXPECT_DOUBLE_EQ(allowance.remaining, 12);
    EXPECT_EQ(allowance.dailyWage, 51600);
    EXPECT_EQ(allowance.amount, 619200);
}

TEST_F(AnnualLeaveGrantTest, WithoutAnAnnualLeaveTypeTheRunStops) {
    // With an employee who would be due days, a missing leave type has to surface as an error and
    // not as a run that raised nobody.
    add(QStringLiteral("E01"), QStringLiteral("2020-01-01"));
    opsDb().exec(QStringLiteral("DELETE FROM leave_types WHERE code = 'ANNUAL'"));
    try {
        store->applyStatutoryAnnualLeave(2025, at(2025, 12, 31));
        FAIL() << "no error";
    } catch (const StateError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("연차 종류가 없습니다."));
    }
    // The run stops before its summary row too, so a failed run leaves no trace that looks like a
    // finished one.
    EXPECT_TRUE(auditRows().isEmpty());
}

TEST_F(AnnualLeaveGrantTest, ManualGrantSetsTheDaysWithItsAuditRow) {
    const qint64 id = add(QStringLiteral("E01"), QStringLiteral("2020-01-01"));
    store->grantAnnualLeave(id, 2025, 15);
    // A manual grant replaces the days, upwards or downwards: the result is 7.5, not 22.5, and not
    // the higher 15 that the statutory run would keep.
    store->grantAnnualLeave(id, 2025, 7.5);
    EXPECT_DOUBLE_EQ(annual(id, 2025).granted, 7.5);
    try {
        store->grantAnnualLeave(id, 2025, -1);
        FAIL() << "no error";
    } catch (const StateError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("부여 일수는 0 이상이어야 합니다."));
    }
    // The refused -1 adds no third row, and the two accepted grants each keep their own.
    EXPECT_EQ(auditRows(),
              (QStringList{QStringLiteral("LEAVE_GRANT|leave_balance|%1|2025 15.0").arg(id),
                           QStringLiteral("LEAVE_GRANT|leave_balance|%1|2025 7.5").arg(id)}));
}

// ---- Attendance month ---------------------------------------------------------------------------

TEST_F(AnnualLeaveGrantTest, ClosingAndReopeningAMonthWriteTheirAuditRows) {
    store->setAttendanceMonthLocked(2025, 3, true);
    EXPECT_TRUE(store->work().isAttendanceMonthLocked(2025, 3));
    store->setAttendanceMonthLocked(2025, 3, false);
    EXPECT_FALSE(store->work().isAttendanceMonthLocked(2025, 3));
    // The month is written without a leading zero, "2025-3", so a search of the audit rows has to
    // use the same form.
    EXPECT_EQ(auditRows(),
              (QStringList{QStringLiteral("ATTENDANCE_LOCK|attendance_month|-|2025-3"),
                           QStringLiteral("ATTENDANCE_UNLOCK|attendance_month|-|2025-3")}));
}

TEST_F(AnnualLeaveGrantTest, RefusedReopeningWritesNoAuditRow) {
    const qint64 period = store->ops().payroll().insertPayrollPeriod(
        2025, 5, QStringLiteral("2025-05-01"), QStringLiteral("2025-05-31"),
        QStringLiteral("2025-06-10"), std::nullopt);
    // A confirmed payroll period still lets the month be closed but blocks reopening it, since its
    // attendance is what the pay rests on.
    store->ops().updatePeriodStatus(period, QStringLiteral("CONFIRMED"));
    store->setAttendanceMonthLocked(2025, 5, true);
    EXPECT_THROW(store->setAttendanceMonthLocked(2025, 5, false), StateError);
    EXPECT_TRUE(store->work().isAttendanceMonthLocked(2025, 5));
    EXPECT_EQ(auditRows(),
              QStringList{QStringLiteral("ATTENDANCE_LOCK|attendance_month|-|2025-5")});
}

TEST_F(AnnualLeaveGrantTest, FillingAbsencesWritesAnAuditRowOnlyWhenDaysWereFilled) {
    add(QStringLiteral("E01"), QStringLiteral("2020-01-01"));
    const QDate today(2025, 4, 3);  // Tuesday 1 to Thursday 3 April are missing
    EXPECT_EQ(store->attendanceMonthGaps(2025, 4, today).missing.size(), 3);

    // The given today is itself filled, which makes three days. Unlike the statutory run, a second
    // call that fills nothing adds no audit row.
    EXPECT_EQ(store->fillMissingAttendanceAsAbsent(2025, 4, today), 3);
    EXPECT_TRUE(store->attendanceMonthGaps(2025, 4, today).missing.isEmpty());
    EXPECT_EQ(store->fillMissingAttendanceAsAbsent(2025, 4, today), 0);
    EXPECT_EQ(auditRows(),
              QStringList{QStringLiteral("ATTENDANCE_FILL_ABSENT|attendance_month|-|2025-4 3")});
}

}  // namespace
