#include "employee_store_fixture.h"

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "models/payslip_export_data.h"
#include "support/record_builders.h"
#include "utils/format.h"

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

    // Five hours on each Monday to Thursday from `first` to `last` but those given.
    void work(qint64 id, QDate first, QDate last, const QStringList &skipped = {}) {
        for (QDate day = first; day <= last; day = day.addDays(1)) {
            const QString text = day.toString(Qt::ISODate);
            if (day.dayOfWeek() > 4 || skipped.contains(text)) continue;
            opsDb().exec(QStringLiteral("INSERT INTO attendance_records (employee_id, work_date, "
                                        "clock_in, clock_out, work_minutes, status) "
                                        "VALUES (?, ?, '10:00', '15:00', 300, 'NORMAL')"),
                         {id, text});
        }
    }
    // April 2026 and the two days of 1 April's week in March.
    void workApril(qint64 id, const QStringList &skipped = {}) {
        work(id, QDate(2026, 3, 30), QDate(2026, 4, 30), skipped);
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
        // 18 working days of 5 hours in April; the weekly holiday is 20 / 5 = 4 hours a week, for
        // the four weeks that end on an April Sunday, the first from Monday 30 March. The week of
        // the 27th ends in May and is May's.
        {"every working day", {}, 18 * 5 * 10320, 4 * 4 * 10320},
        {"a Thursday missed", {QStringLiteral("2026-04-16")}, 17 * 5 * 10320, 3 * 4 * 10320},
        {"a March day of the first week missed",
         {QStringLiteral("2026-03-31")},
         18 * 5 * 10320,
         3 * 4 * 10320},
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

// Each week is paid once, in the month of its Sunday (or of the resignation, when that comes
// first), on all its days, those of the month before included; the pay card's line, the
// payslip's working and the ledger agree month by month.
TEST_F(PartTimeMonthTest, AWeekAcrossTwoMonthsIsPaidOnceInTheMonthOfItsSunday) {
    struct Month {
        int year;
        int month;
        int weeks;
    };
    const struct {
        const char *what;
        QDate resigned;  // none when null
        QStringList skipped;
        std::vector<Month> months;
    } cases[] = {
        // 1 November is a Sunday: its week is October's days. 30 November is a Monday: its week
        // ends on 6 December.
        {"November ends on a Monday", {}, {}, {{2026, 11, 5}, {2026, 12, 4}}},
        {"the Monday of the crossing week missed",
         {},
         {QStringLiteral("2026-11-30")},
         {{2026, 11, 5}, {2026, 12, 3}}},
        {"resigned on Wednesday 2 December: the last week ends there",
         QDate(2026, 12, 2),
         {},
         {{2026, 11, 5}, {2026, 12, 1}}},
        // 31 August is a Monday, 30 September a Wednesday.
        {"August ends on a Monday, September on a Wednesday",
         {},
         {},
         {{2026, 8, 5}, {2026, 9, 4}, {2026, 10, 4}}},
        {"the Wednesday before October missed",
         {},
         {QStringLiteral("2026-09-30")},
         {{2026, 8, 5}, {2026, 9, 4}, {2026, 10, 3}}},
        // 31 January and 28 February are Sundays: no week crosses them.
        {"January and February end on a Sunday",
         {},
         {},
         {{2027, 1, 5}, {2027, 2, 4}, {2027, 3, 4}}},
    };
    int caseNo = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 id = hirePartTimer(QStringLiteral("W%1").arg(++caseNo));
        const Month &first = c.months.front();
        const Month &last = c.months.back();
        const QDate lastDay = c.resigned.isValid()
                                  ? c.resigned
                                  : QDate(last.year, last.month, 1).addMonths(1).addDays(-1);
        // From the Monday of the first month's first week to the end of the last, or the
        // resignation.
        const QDate start(first.year, first.month, 1);
        work(id, start.addDays(1 - start.dayOfWeek()), lastDay, c.skipped);
        if (c.resigned.isValid()) {
            opsDb().exec(QStringLiteral("UPDATE employees SET resign_date = ? WHERE id = ?"),
                         {c.resigned.toString(Qt::ISODate), id});
        }
        for (const Month &m : c.months) {
            SCOPED_TRACE(QStringLiteral("%1-%2").arg(m.year).arg(m.month).toStdString());
            store->setAttendanceMonthLocked(m.year, m.month, true);
            const PayrollPeriod period = store->generatePayroll(m.year, m.month);
            const qint64 pay = m.weeks * 4 * 10320;
            const QString working = QStringLiteral("주휴 4시간 × %1주 × 10,320원").arg(m.weeks);
            std::optional<PayrollItem> line;
            for (const Payroll &payroll : store->ops().payrollsForPeriod(period.id)) {
                if (payroll.employeeId != id) continue;
                for (const PayrollItem &item : store->ops().payrollItems(payroll.id)) {
                    if (item.typeCode == QLatin1String("WH")) line = item;
                }
            }
            // The pay card's line.
            ASSERT_TRUE(line.has_value());
            EXPECT_EQ(line->amount, pay);
            EXPECT_EQ(line->basis, working);
            // The payslip's working.
            const std::optional<PayslipExportData> payslip = store->payslipOf(period.id, id);
            ASSERT_TRUE(payslip.has_value());
            QStringList computations;
            for (const PayslipKv &kv : payslip->computations)
                computations << kv.label + QLatin1Char(' ') + kv.value;
            EXPECT_TRUE(computations.contains(QStringLiteral("주휴수당 ") + working +
                                              QStringLiteral(" = ") + won(pay)))
                << computations.join(QStringLiteral(" | ")).toStdString();
            // The ledger's row.
            bool inLedger = false;
            for (const LaborCostEmployeeRow &row :
                 store->ops().laborCostEmployees(m.year, m.month)) {
                if (row.employeeNo != QStringLiteral("W%1").arg(caseNo)) continue;
                inLedger = true;
                EXPECT_EQ(row.weeklyHoliday, pay);
                EXPECT_EQ(row.grossPay, payslip->grossPay);
            }
            EXPECT_TRUE(inLedger);
        }
    }
}

}  // namespace
