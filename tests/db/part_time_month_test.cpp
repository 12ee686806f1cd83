#include "employee_store_fixture.h"

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "support/record_builders.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QMap>

namespace {

// A part-timer entered as a clerk does: hourly 10,320 won, 20 hours over 4 days, no contract.
class PartTimeMonthTest : public EmployeeStoreTest {
protected:
    qint64 hirePartTimer(const QString &employeeNo = QStringLiteral("P001")) {
        SalaryTerm term;
        term.effectiveFrom = QStringLiteral("2026-03-02");
        term.payCycle = QStringLiteral("HOURLY");
        term.hourlyRate = 10320;
        term.currency = QStringLiteral("KRW");
        PayProfileChanges week;
        week.weeklyHours = 20;
        week.weeklyDays = 4;
        return store->saveEmployee(
            employee(employeeNo, QStringLiteral("2026-03-02"), QStringLiteral("PART_TIME")),
            testsupport::koreanIdentity(), PiiContact{},
            testsupport::kookminAccount(0, QStringLiteral("110-1"), QStringLiteral("한시우")), term,
            {}, week);
    }

    // Five hours on each working day of April 2026 but those given.
    void workApril(qint64 id, const QStringList &skipped = {}) {
        for (QDate day(2026, 4, 1); day.month() == 4; day = day.addDays(1)) {
            const QString text = day.toString(Qt::ISODate);
            if (day.dayOfWeek() > 4 || skipped.contains(text)) continue;
            opsDb().exec(QStringLiteral("INSERT INTO attendance_records (employee_id, work_date, "
                                        "clock_in, clock_out, work_minutes, status) "
                                        "VALUES (?, ?, '10:00', '15:00', 300, 'NORMAL')"),
                         {id, text});
        }
    }

    // The earnings of each employee's April payroll, by employee id and code.
    QMap<qint64, QMap<QString, qint64>> aprilLines() {
        store->setAttendanceMonthLocked(2026, 4, true);
        const PayrollPeriod april = store->generatePayroll(2026, 4);
        QMap<qint64, QMap<QString, qint64>> lines;
        for (const SqlRow &row : opsDb().query(
                 QStringLiteral("SELECT p.employee_id, i.type_code, i.amount FROM payroll_items i "
                                "JOIN payrolls p ON p.id = i.payroll_id WHERE "
                                "p.payroll_period_id = ? AND i.item_kind = 'ALLOWANCE'"),
                 {april.id})) {
            lines[asInt(row["employee_id"])].insert(asString(row["type_code"]),
                                                    asInt(row["amount"]));
        }
        return lines;
    }
};

TEST_F(PartTimeMonthTest, TheTypedWeekReachesTheProfileAndTheSchedule) {
    const qint64 id = hirePartTimer();
    const PayProfile profile = store->ops().payProfile(id);
    EXPECT_EQ(profile.weeklyHours, 20);  // not the 15 hours over 1 day of a bare part-time profile
    EXPECT_EQ(profile.weeklyDays, 4);
    EXPECT_EQ(store->ops().employeeById(id)->weeklyWorkHours, 20);
    EXPECT_EQ(store->ops().workWeekdays(id, QStringLiteral("2026-04-30")),
              QStringLiteral("1,2,3,4"));

    // The closing asks for the four working days only, never for a Friday.
    workApril(id, {QStringLiteral("2026-04-16")});
    const AttendanceMonthGaps gaps = store->attendanceMonthGaps(2026, 4, QDate(2026, 5, 10));
    ASSERT_EQ(gaps.missing.size(), 1);
    EXPECT_EQ(gaps.missing.front().workDate, QStringLiteral("2026-04-16"));

    // A contract in force names the days instead.
    EmploymentContract contract = testsupport::weekdayContract(
        id, QStringLiteral("C-P001"), QStringLiteral("2026-03-02"), QStringLiteral("ACTIVE"));
    contract.workDays = QStringLiteral("2,3,4,5");
    store->work().saveContract(contract);
    EXPECT_EQ(store->ops().workWeekdays(id, QStringLiteral("2026-04-30")),
              QStringLiteral("2,3,4,5"));
}

TEST_F(PartTimeMonthTest, EveryFullWeekOfTheMonthEarnsItsWeeklyHolidayPay) {
    const struct {
        const char *what;
        QStringList skipped;
        qint64 base;
        qint64 weeklyHoliday;
    } cases[] = {
        // 18 working days of 5 hours; the weekly holiday is 20 / 5 = 4 hours a week, for the two
        // days of 1 April's week, three whole weeks and the four days up to the 30th.
        {"every working day", {}, 18 * 5 * 10320, 5 * 4 * 10320},
        {"a Thursday missed", {QStringLiteral("2026-04-16")}, 17 * 5 * 10320, 4 * 4 * 10320},
    };
    QList<qint64> ids;
    for (const auto &c : cases) {
        ids << hirePartTimer(QStringLiteral("P%1").arg(ids.size() + 1));
        workApril(ids.last(), c.skipped);
    }
    const QMap<qint64, QMap<QString, qint64>> lines = aprilLines();
    for (qsizetype i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const QMap<QString, qint64> &own = lines.value(ids[i]);
        EXPECT_EQ(own.value(QStringLiteral("BASE")), cases[i].base);
        EXPECT_EQ(own.value(QStringLiteral("WH")), cases[i].weeklyHoliday);
        EXPECT_FALSE(own.contains(QStringLiteral("MEAL")));
    }
}

}  // namespace
