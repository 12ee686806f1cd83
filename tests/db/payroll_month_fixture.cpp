/*
 * Fills a fresh store with people, wages, accounts and attendance, and reads payroll results back
 * for the payroll month tests. SetUp has to run first, because addEmployee files people under the
 * department and position whose ids it keeps. A test then adds people with wages, closes the month
 * and generates the payroll. The read helpers query the store on each call, so they show the lines
 * as they stand at that moment.
 */
#include "payroll_month_fixture.h"

#include "db/db_utils.h"
#include "support/store_kit.h"
#include "support/temp_home.h"

void PayrollMonthTest::SetUp() {
    // The store comes first: db() reaches through it, so neither insert below can run before it is
    // open.
    openStore(testsupport::freshDir(QStringLiteral("payrollmonth")));
    departmentId_ =
        testsupport::insertDepartment(db(), QStringLiteral("T-PAY"), QStringLiteral("급여팀"));
    positionId_ =
        testsupport::insertPosition(db(), QStringLiteral("T-STAFF"), QStringLiteral("사원"));
}

qint64 PayrollMonthTest::addEmployee(const QString &employeeNo, const QString &name,
                                     const QString &hireDate,
                                     const std::optional<QString> &resignDate,
                                     const QString &status) {
    return testsupport::insertEmployee(db(), {.employeeNo = employeeNo,
                                              .name = name,
                                              .departmentId = departmentId_,
                                              .positionId = positionId_,
                                              .hireDate = hireDate,
                                              .resignDate = resignDate,
                                              .status = status});
}

// The term starts on 2020-01-01, before the default hire date of 2020-03-02, so it already applies
// when such an employee joins.
void PayrollMonthTest::giveSalary(qint64 employeeId, qint64 baseSalary, qint64 hourlyRate) {
    SalaryTerm term =
        testsupport::monthlyTerm(employeeId, QStringLiteral("2020-01-01"), baseSalary);
    // Without a base wage the term turns hourly: giveSalary(id, 0, 10000) gives an HOURLY term at
    // 10,000 an hour.
    if (baseSalary <= 0) term.payCycle = QStringLiteral("HOURLY");
    term.hourlyRate = hourlyRate;
    store->vault().replaceCurrentSalary(term);
}

void PayrollMonthTest::giveAccount(qint64 employeeId, const QString &accountNo) {
    store->vault().upsertPrimaryBank(
        testsupport::kookminAccount(employeeId, accountNo, QStringLiteral("예금주")));
}

qint64 PayrollMonthTest::addPaidEmployee(const QString &employeeNo, const QString &name,
                                         qint64 baseSalary, const QString &hireDate) {
    const qint64 id = addEmployee(employeeNo, name, hireDate);
    giveSalary(id, baseSalary);
    giveAccount(id);
    return id;
}

void PayrollMonthTest::addAttendance(qint64 employeeId, const QString &date, int workMinutes,
                                     int overtimeMinutes) {
    db().exec(QStringLiteral("INSERT INTO attendance_records (employee_id, work_date, clock_in, "
                             "clock_out, work_minutes, overtime_minutes, status) "
                             "VALUES (?, ?, '09:00', '18:00', ?, ?, 'NORMAL')"),
              {employeeId, date, workMinutes, overtimeMinutes});
}

void PayrollMonthTest::closeMonth(int year, int month) {
    store->work().setAttendanceMonthLocked(year, month, true);
}

// 0 stands for no payroll, which tests use to show that someone is left out of the month.
qint64 PayrollMonthTest::payrollIdOf(qint64 periodId, qint64 employeeId) {
    const auto payroll = ops().payroll().payrollForEmployeeInPeriod(employeeId, periodId);
    return payroll ? payroll->id : 0;
}

QMap<QString, qint64> PayrollMonthTest::amounts(qint64 payrollId, const QString &kind) {
    QMap<QString, qint64> byCode;
    for (const PayrollItem &item : ops().payrollItems(payrollId)) {
        // Lines sharing a code add up, so a calculated meal of 200,000 left beside a manual one of
        // 250,000 would read 450,000.
        if (item.itemKind == kind) byCode[item.typeCode] += item.amount;
    }
    return byCode;
}

std::vector<PayrollItem> PayrollMonthTest::manualLines(qint64 payrollId) {
    std::vector<PayrollItem> lines;
    for (const PayrollItem &item : ops().payrollItems(payrollId)) {
        if (item.isManual) lines.push_back(item);
    }
    return lines;
}

// The first match wins, and 0 means there is none. Look the id up again after a recalculation,
// which writes new payrolls.
qint64 PayrollMonthTest::lineId(qint64 payrollId, const QString &kind, const QString &code) {
    for (const PayrollItem &item : ops().payrollItems(payrollId)) {
        if (item.itemKind == kind && item.typeCode == code) return item.id;
    }
    return 0;
}

qint64 PayrollMonthTest::count(const QString &sql, const SqlParams &params) {
    return scalarInt(db(), sql, params);
}
