/*
 * Runs one month's payroll for a salaried clerk and an hourly part-timer, exports the ledger as a
 * workbook and compares its cells with the payroll rows in the store. The path goes from
 * attendance and leave rows through generatePayroll and payrollLedger to the Excel bytes, which a
 * Python script then turns into JSON. Reading them with a separate library checks what a
 * spreadsheet program would find, number formats included. Cells are looked up by the label of
 * their column, so most checks do not depend on column positions.
 */
#include "document_store_fixture.h"

#include "db/vault_database.h"
#include "db/work_repository.h"
#include "services/documents/payslip_export.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using PayrollLedgerTest = DocumentStoreTest;

// The ledger's first sheet as openpyxl reads it: one array of cells per row, each {"v": value,
// "f": number format}; a duration is given in minutes ("m").
QJsonArray sheetRows(const QByteArray &xlsx, const QString &fileName) {
    const QString path = QDir(testsupport::outputDir()).filePath(fileName);
    QFile file(path);
    // A failed or short write gives an empty array, which the caller's check on the number of rows
    // then reports.
    if (!file.open(QIODevice::WriteOnly) || file.write(xlsx) != xlsx.size()) return {};
    // Closing flushes Qt's buffer. Without it the script could read a workbook with its end
    // missing.
    file.close();
    QProcess python;
    // The script is passed on the command line and gets the path as its first argument. openpyxl
    // turns cells with a duration format into timedelta values, which JSON cannot hold, so they
    // travel as whole minutes under m and everything else under v.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"PY(
import datetime, json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
out = []
for row in ws.iter_rows():
    cells = []
    for c in row:
        v = c.value
        if isinstance(v, datetime.timedelta):
            cells.append({"m": round(v.total_seconds() / 60), "f": c.number_format})
        else:
            cells.append({"v": v, "f": c.number_format})
    out.append(cells)
print(json.dumps(out, ensure_ascii=False))
)PY"),
                                                      path});
    // Covers a script that does not end within 60 seconds as well as one that fails, for instance
    // because openpyxl is not installed. The error output goes into the test report.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// The row whose first cell is `first`, as cells under the header row's labels.
QMap<QString, QJsonObject> rowUnderHeaders(const QJsonArray &rows, const QString &first,
                                           int labelColumn = 0) {
    // Stays empty until the header row has been met, so title rows above it can never be taken for
    // the row looked for.
    QStringList headers;
    for (const QJsonValue &row : rows) {
        const QJsonArray cells = row.toArray();
        if (cells[0].toObject().value(QStringLiteral("v")).toString() == QStringLiteral("사번")) {
            for (const QJsonValue &cell : cells)
                headers << cell.toObject().value(QStringLiteral("v")).toString();
        }
        // The header row passes through this check too and is skipped, because its own label is
        // not the one searched for. labelColumn says where the searched text stands: column 0 for
        // an employee number, column 1 for the word in the total row.
        if (headers.isEmpty() ||
            cells[labelColumn].toObject().value(QStringLiteral("v")).toString() != first) {
            continue;
        }
        QMap<QString, QJsonObject> named;
        // Stops at the shorter of the two lists, so a row with fewer cells than the header simply
        // lacks the last labels.
        for (int i = 0; i < headers.size() && i < cells.size(); ++i)
            named[headers[i]] = cells[i].toObject();
        return named;
    }
    // An empty map means that no such row was found; a lookup in it would give empty cells, so
    // callers check for it where a row is essential.
    return {};
}

// A blank or missing cell also reads as 0, so this cannot show that a cell is empty. The checks
// for blank cells look for a JSON null instead.
double number(const QJsonObject &cell) { return cell.value(QStringLiteral("v")).toDouble(); }

}  // namespace

// A month of one salaried clerk who took two days of annual leave and one part-timer paid by the
// hour: the ledger states hire date, job, wage basis, days worked, paid leave and hours as the
// store holds them, in number formats that sum, and totals them.
TEST_F(PayrollLedgerTest, TheLedgerStatesTheDecreesItemsCellByCellFromTheStore) {
    // The two people differ in how they are paid, so each fills one of the wage columns and leaves
    // the other blank.
    const qint64 clerk = addEmployee(QStringLiteral("E001"), QStringLiteral("한달급"));
    const qint64 partTimer = addEmployee(QStringLiteral("E002"), QStringLiteral("박시급"));
    db().exec(QStringLiteral("UPDATE employees SET job_title = '급여·회계 사무', "
                             "hire_date = '2019-11-18' WHERE id = ?"),
              {clerk});
    addSalary(clerk, QStringLiteral("2025-01-01"), std::nullopt, 3'000'000);
    // Hourly terms are written straight into the vault: the salaries are 0 and only the rate of
    // 10,030 won counts.
    store->vault().db().exec(
        QStringLiteral("INSERT INTO pii_salary_terms (employee_id, effective_from, pay_cycle, "
                       "base_salary, annual_salary, hourly_rate, currency, created_at) "
                       "VALUES (?, '2025-01-01', 'HOURLY', 0, 0, 10030, 'KRW', '2024-01-01')"),
        {partTimer});
    // 20 hours over 5 days make 4 hours a day, which matches the 240 minutes recorded for an
    // ordinary day below.
    PayProfile profile = ops().payProfile(partTimer);
    profile.weeklyHours = 20;
    profile.weeklyDays = 5;
    ops().upsertPayProfile(profile);
    // The part-timer works four hours on the first ten weekdays from 3 March, one of them with
    // an hour and a half over, and one night hour.
    int worked = 0;
    // 3 March 2026 is a Tuesday. The loop takes the 3rd to the 6th, the 9th to the 13th and the
    // 16th, which makes ten days; weekends are passed over without being counted.
    for (QDate day(2026, 3, 3); worked < 10; day = day.addDays(1)) {
        if (day.dayOfWeek() > 5) continue;
        // The first day has 330 minutes, 240 regular and 90 overtime, so the overtime is contained
        // in the work minutes. The second day has 60 night minutes within its 240.
        db().exec(QStringLiteral("INSERT INTO attendance_records (employee_id, work_date, "
                                 "work_minutes, overtime_minutes, night_minutes, status) "
                                 "VALUES (?, ?, ?, ?, ?, 'NORMAL')"),
                  {partTimer, day.toString(Qt::ISODate), worked == 0 ? 330 : 240,
                   worked == 0 ? 90 : 0, worked == 1 ? 60 : 0});
        ++worked;
    }
    // count() returns the selected number, so this is the id of the annual leave type.
    const qint64 annual = count(QStringLiteral("SELECT id FROM leave_types WHERE code = 'ANNUAL'"));
    // 9 and 10 March are a Monday and a Tuesday, so the leave covers two real working days of the
    // month. It is entered as approved.
    db().exec(QStringLiteral("INSERT INTO leave_requests (employee_id, leave_type_id, start_date, "
                             "end_date, days, status, requested_at) "
                             "VALUES (?, ?, '2026-03-09', '2026-03-10', 2, 'APPROVED', "
                             "'2026-03-01')"),
              {clerk, annual});
    store->work().setAttendanceMonthLocked(2026, 3, true);
    // Attendance, leave and pay terms must all be in place by now, because the ledger is compared
    // with the payroll rows that this call stores.
    const PayrollPeriod march = store->generatePayroll(2026, 3);

    const QList<LaborCostEmployeeRow> ledger = store->payrollLedger(march.id);
    ASSERT_EQ(ledger.size(), 2);
    const QJsonArray rows =
        sheetRows(PayslipExport::buildLedgerExcel(QStringLiteral("펠모라"), march.payDate,
                                                  QStringLiteral("2026.03"), ledger),
                  QStringLiteral("ledger-store.xlsx"));
    // Four rows up to the header, two employees and the total make at least seven. The check also
    // keeps the access to rows[3] below within bounds.
    ASSERT_GT(rows.size(), 6);

    // The header: who, on which wage, how many days, how many hours, then the earnings.
    const QJsonArray header = rows[3].toArray();
    // Only these leading columns are fixed by position; whatever follows the base pay is not
    // compared.
    const QStringList lead{"사번",           "성명",      "부서",         "담당업무",
                           "입사일",         "월 기본급", "시급",         "통상시급",
                           "주소정근로시간", "근로일수",  "유급휴가일수", "근로시간",
                           "연장시간",       "야간시간",  "휴일시간",     "기본급"};
    for (int i = 0; i < lead.size(); ++i) {
        EXPECT_EQ(header[i].toObject().value(QStringLiteral("v")).toString(), lead[i]) << i;
    }

    // An empty optional stands for a cell that must be blank, not for an amount of 0.
    struct Expected {
        qint64 employeeId;
        const char *employeeNo;
        std::optional<qint64> monthlyBase, hourlyRate;
        qint64 ordinaryHourly;
        double weeklyHours;
    };
    const Expected expected[] = {
        // 3,000,000 over 209 hours is 14,354.07.
        {clerk, "E001", 3'000'000, std::nullopt, 14'354, 40},
        {partTimer, "E002", std::nullopt, 10'030, 10'030, 20},
    };
    // These sums are built from the stored payroll rows and compared with the sheet's total row at
    // the end. Days are kept as doubles like the cells they are compared with, and times as whole
    // minutes, which add up without rounding.
    double daysWorked = 0, paidLeave = 0;
    qint64 workMinutes = 0, overtimeMinutes = 0, nightMinutes = 0;
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.employeeNo);
        const auto employee = ops().employeeById(e.employeeId);
        const auto payroll = ops().payroll().payrollForEmployeeInPeriod(e.employeeId, march.id);
        ASSERT_TRUE(employee && payroll);
        // The row is found by employee number, so the order of the employees in the sheet does not
        // matter.
        const QMap<QString, QJsonObject> cells =
            rowUnderHeaders(rows, QString::fromLatin1(e.employeeNo));
        ASSERT_FALSE(cells.isEmpty());
        EXPECT_EQ(cells[QStringLiteral("성명")].value(QStringLiteral("v")).toString(),
                  employee->name);
        EXPECT_EQ(cells[QStringLiteral("부서")].value(QStringLiteral("v")).toString(),
                  employee->departmentName.value_or(QString()));
        EXPECT_EQ(cells[QStringLiteral("담당업무")].value(QStringLiteral("v")).toString(),
                  employee->jobTitle.value_or(QString()));
        EXPECT_EQ(cells[QStringLiteral("입사일")].value(QStringLiteral("v")).toString(),
                  employee->hireDate);
        for (const auto &[label, amount] :
             {std::pair{"월 기본급", e.monthlyBase}, std::pair{"시급", e.hourlyRate}}) {
            const QJsonObject cell = cells[QString::fromUtf8(label)];
            if (amount) {
                EXPECT_EQ(number(cell), double(*amount)) << label;
                EXPECT_EQ(cell.value(QStringLiteral("f")).toString(), QStringLiteral("#,##0"));
            } else {
                // A blank cell arrives as null. A column that is missing altogether would give an
                // undefined value, which is not null, so this fails for a missing label as well.
                EXPECT_TRUE(cell.value(QStringLiteral("v")).isNull()) << label;
            }
        }
        EXPECT_EQ(number(cells[QStringLiteral("통상시급")]), double(e.ordinaryHourly));
        EXPECT_EQ(number(cells[QStringLiteral("주소정근로시간")]), e.weeklyHours);

        // Days worked leave the paid leave out; both are whole numbers here and print so.
        const double days =
            e.monthlyBase ? payroll->workDays - payroll->paidLeaveDays : payroll->workDays;
        // For the clerk the stored work days include the paid leave, so the two days are taken
        // off. The part-timer's work days are used as they are.
        EXPECT_EQ(number(cells[QStringLiteral("근로일수")]), days);
        EXPECT_EQ(number(cells[QStringLiteral("유급휴가일수")]), payroll->paidLeaveDays);
        for (const char *label : {"근로일수", "유급휴가일수", "주소정근로시간"})
            EXPECT_EQ(cells[QString::fromUtf8(label)].value(QStringLiteral("f")).toString(),
                      QStringLiteral("General"))
                << label;
        daysWorked += days;
        paidLeave += payroll->paidLeaveDays;

        const std::pair<const char *, qint64> hours[] = {
            {"근로시간", payroll->workMinutes},
            {"연장시간", payroll->overtimeMinutes},
            {"야간시간", payroll->nightMinutes},
            {"휴일시간", payroll->holidayMinutes},
        };
        for (const auto &[label, minutes] : hours) {
            const QJsonObject cell = cells[QString::fromUtf8(label)];
            // A cell that is not a duration has no m and yields -1. That can never equal a count
            // of minutes, not even an expected 0, so hours written as plain numbers are caught.
            EXPECT_EQ(cell.value(QStringLiteral("m")).toInteger(-1), minutes) << label;
            // The brackets let the hours run past 24: the part-timer's 2,490 minutes show as
            // 41:30, where h:mm would show 17:30.
            EXPECT_EQ(cell.value(QStringLiteral("f")).toString(), QStringLiteral("[h]:mm"))
                << label;
        }
        workMinutes += payroll->workMinutes;
        overtimeMinutes += payroll->overtimeMinutes;
        nightMinutes += payroll->nightMinutes;
    }
    // The case is what it says: two days of leave, ten days and their hours by the hour.
    const QMap<QString, QJsonObject> clerkCells = rowUnderHeaders(rows, QStringLiteral("E001"));
    // The loop only compares the sheet with the store, and both could be wrong in the same way.
    // These fixed figures tie the result to the data entered above.
    EXPECT_EQ(number(clerkCells[QStringLiteral("유급휴가일수")]), 2);
    const QMap<QString, QJsonObject> partCells = rowUnderHeaders(rows, QStringLiteral("E002"));
    EXPECT_EQ(number(partCells[QStringLiteral("근로일수")]), 10);
    // 330 minutes on the first day and 9 times 240 on the others make 2,490.
    EXPECT_EQ(partCells[QStringLiteral("근로시간")].value(QStringLiteral("m")).toInt(), 2490);
    EXPECT_EQ(partCells[QStringLiteral("연장시간")].value(QStringLiteral("m")).toInt(), 90);

    // The total row carries its label in the second column, under the names, hence the 1.
    const QMap<QString, QJsonObject> total = rowUnderHeaders(rows, QStringLiteral("합계"), 1);
    ASSERT_FALSE(total.isEmpty());
    EXPECT_EQ(number(total[QStringLiteral("근로일수")]), daysWorked);
    EXPECT_EQ(number(total[QStringLiteral("유급휴가일수")]), paidLeave);
    EXPECT_EQ(total[QStringLiteral("근로시간")].value(QStringLiteral("m")).toInteger(),
              workMinutes);
    EXPECT_EQ(total[QStringLiteral("연장시간")].value(QStringLiteral("m")).toInteger(),
              overtimeMinutes);
    EXPECT_EQ(total[QStringLiteral("야간시간")].value(QStringLiteral("m")).toInteger(),
              nightMinutes);
    // The total needs the same open-ended hour format as the rows, since a sum over several people
    // passes 24 hours even sooner.
    EXPECT_EQ(total[QStringLiteral("근로시간")].value(QStringLiteral("f")).toString(),
              QStringLiteral("[h]:mm"));
    // The wage basis is per person: it has no total.
    EXPECT_TRUE(total[QStringLiteral("월 기본급")].value(QStringLiteral("v")).isNull());
}
