/*
 * Builds the database state for payroll run tests: an operations file, an encrypted vault beside
 * it, and the department, position and leave types that later rows refer to. SetUp must run first
 * because the add helpers use its connection and the ids it stores. Those helpers write rows
 * straight into the tables with plain SQL, so a test can set up states without passing through the
 * application's own steps. The two wage helpers differ: they only build a term in memory and store
 * nothing.
 */
#include "payroll_run_fixture.h"

#include "support/store_kit.h"

#include <QDir>

void PayrollRunTest::SetUp() {
    // Opening the operations file comes first, as its location also decides where the vault file
    // goes.
    const QDir dir(openOpsFile(QStringLiteral("payrollrun")));

    const QString vaultPath = dir.filePath(QStringLiteral("pii_vault.db"));
    vaultConn = VaultDatabase::openEncrypted(vaultPath, QStringLiteral("payroll-run-test")).db;
    vault = std::make_unique<VaultDatabase>(*vaultConn, vaultPath);
    // The vault's tables have to be in place before a test writes wages into it.
    vault->migrate();

    departmentId_ =
        testsupport::insertDepartment(*conn, QStringLiteral("OPS"), QStringLiteral("운영팀"));
    positionId_ =
        testsupport::insertPosition(*conn, QStringLiteral("STAFF"), QStringLiteral("사원"));
    const QString leaveType = QStringLiteral(
        "INSERT INTO leave_types (code, name, is_paid, deducts_annual, is_active, created_at) "
        "VALUES (?, ?, ?, 0, 1, '2024-01-01')");
    // The two types differ in code, name and the paid flag. Each id is read right after its own
    // insert, because the next insert replaces the last id.
    conn->exec(leaveType, {"T_PAID", "유급 시험휴가", 1});
    paidTypeId_ = conn->lastInsertId();
    conn->exec(leaveType, {"T_UNPAID", "무급 시험휴가", 0});
    unpaidTypeId_ = conn->lastInsertId();
}

// The returned object and the stored row come from the same EmployeeRow, so they cannot disagree;
// only the id is filled in from the insert.
Employee PayrollRunTest::addEmployee(const QString &employeeNo, const QString &hireDate,
                                     const std::optional<QString> &resignDate) {
    const testsupport::EmployeeRow row{.employeeNo = employeeNo,
                                       .name = QStringLiteral("직원") + employeeNo,
                                       .departmentId = departmentId_,
                                       .positionId = positionId_,
                                       .hireDate = hireDate,
                                       .resignDate = resignDate};
    Employee employee = testsupport::employee(row);
    employee.id = testsupport::insertEmployee(*conn, row);
    return employee;
}

void PayrollRunTest::addContract(qint64 employeeId, const QString &startDate,
                                 const QString &workDays, const std::optional<QString> &endDate,
                                 const QString &status) {
    // The contract number joins employee id and start date, so employee 7 starting 2025-03-01 gets
    // C-7-2025-03-01. Two contracts of one employee need different start dates to get different
    // numbers.
    conn->exec(QStringLiteral("INSERT INTO employment_contracts (employee_id, contract_no, "
                              "contract_type, start_date, end_date, work_days, status, created_at, "
                              "updated_at) VALUES (?, ?, 'REGULAR', ?, ?, ?, ?, '2024-01-01', "
                              "'2024-01-01')"),
               {employeeId, QStringLiteral("C-%1-%2").arg(employeeId).arg(startDate), startDate,
                endDate, workDays, status});
}

void PayrollRunTest::addHoliday(const QString &date) {
    conn->exec(QStringLiteral("INSERT INTO holidays (holiday_date, name, is_paid) "
                              "VALUES (?, '휴일', 1)"),
               {date});
}

void PayrollRunTest::addAttendance(qint64 employeeId, const QString &date, const QString &status,
                                   double workMinutes, int overtimeMinutes, int nightMinutes,
                                   bool compInLieu) {
    // Whole minutes are bound as an integer and others as a real number: 480.0 is stored as 480,
    // while 450.5 stays 450.5. The value has to fit a qint64 for the cast to be defined.
    const SqlValue work = workMinutes == static_cast<qint64>(workMinutes)
                              ? SqlValue(static_cast<qint64>(workMinutes))
                              : SqlValue(workMinutes);
    conn->exec(QStringLiteral("INSERT INTO attendance_records (employee_id, work_date, "
                              "work_minutes, overtime_minutes, night_minutes, status, "
                              "comp_in_lieu) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {employeeId, date, work, overtimeMinutes, nightMinutes, status, compInLieu});
}

// The number of days is stored as given and not worked out from the dates, so for a half day the
// caller has to pass matching values for days and halfDay.
void PayrollRunTest::addLeave(qint64 employeeId, bool paid, const QString &start,
                              const QString &end, double days, const QString &status,
                              const QString &halfDay) {
    conn->exec(QStringLiteral("INSERT INTO leave_requests (employee_id, leave_type_id, "
                              "start_date, end_date, days, half_day, status, requested_at) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, '2025-01-01')"),
               {employeeId, paid ? paidTypeId_ : unpaidTypeId_, start, end, days, halfDay, status});
}

void PayrollRunTest::setProfile(qint64 employeeId, double weeklyHours, double weeklyDays) {
    conn->exec(QStringLiteral("INSERT INTO pay_profiles (employee_id, weekly_hours, weekly_days, "
                              "updated_at) VALUES (?, ?, ?, '2024-01-01')"),
               {employeeId, weeklyHours, weeklyDays});
}

// The term starts on 2020-01-01, so it covers months from 2020 on; a test about an earlier month
// must set its own start.
SalaryTerm PayrollRunTest::monthly(qint64 baseSalary) {
    SalaryTerm term;
    term.effectiveFrom = QStringLiteral("2020-01-01");
    term.payCycle = QStringLiteral("MONTHLY");
    term.baseSalary = baseSalary;
    term.currency = QStringLiteral("KRW");
    return term;
}

SalaryTerm PayrollRunTest::hourly(qint64 hourlyRate) {
    // Starts from a monthly term with base salary 0 to share its start date and currency, then
    // switches the cycle. For example, hourly(10000) gives HOURLY with base 0 and rate 10,000 in
    // KRW.
    SalaryTerm term = monthly(0);
    term.payCycle = QStringLiteral("HOURLY");
    term.hourlyRate = hourlyRate;
    return term;
}
