/*
 * Puts rows into a test's operations file with plain SQL and reads them back the same way, so the
 * state a test sets up or checks does not pass through the WorkRepository under test. SetUp has to
 * run first: it opens the connection the helpers use and stores the department and position ids
 * that addEmployee needs. Ids returned by addEmployee and addRequest tie the later rows together.
 * The status and balance readers return a marker value for a missing row instead of failing.
 */
#include "work_store_fixture.h"

#include "db/db_utils.h"
#include "support/store_kit.h"

void WorkStoreTest::SetUp() {
    // Must come first, as the repository and both inserts below dereference conn.
    openOpsFile(QStringLiteral("workstore"));
    work = std::make_unique<WorkRepository>(*conn);
    departmentId =
        testsupport::insertDepartment(*conn, QStringLiteral("DEV"), QStringLiteral("개발팀"));
    positionId =
        testsupport::insertPosition(*conn, QStringLiteral("STAFF"), QStringLiteral("사원"));
}

// Text that does not match the patterns gives an invalid QDateTime, not an error, so a typing slip
// shows up later in the test. The result is in local time.
QDateTime WorkStoreTest::at(const QString &date, const QString &hm) {
    return QDateTime(QDate::fromString(date, QStringLiteral("yyyy-MM-dd")),
                     QTime::fromString(hm, QStringLiteral("HH:mm")));
}

// The name is derived from the number, so employee "E1" is called "사원E1" and rows stay
// distinguishable in results.
qint64 WorkStoreTest::addEmployee(const QString &employeeNo, const QString &hireDate,
                                  const std::optional<QString> &resignDate) {
    return testsupport::insertEmployee(*conn, {.employeeNo = employeeNo,
                                               .name = QStringLiteral("사원") + employeeNo,
                                               .departmentId = departmentId,
                                               .positionId = positionId,
                                               .hireDate = hireDate,
                                               .resignDate = resignDate});
}

// The contract number is made from the employee and the start date: employee 3 from 2024-01-01
// gets C-3-2024-01-01. Two contracts of one employee therefore need different start dates to have
// different numbers.
void WorkStoreTest::addContract(qint64 employeeId, const QString &startDate,
                                const QString &workDays, const std::optional<QString> &endDate) {
    conn->exec(QStringLiteral("INSERT INTO employment_contracts (employee_id, contract_no, "
                              "contract_type, start_date, end_date, work_days, status, created_at, "
                              "updated_at) VALUES (?, ?, 'REGULAR', ?, ?, ?, 'ACTIVE', "
                              "'2024-01-01', '2024-01-01')"),
               {employeeId, QStringLiteral("C-%1-%2").arg(employeeId).arg(startDate), startDate,
                endDate, workDays});
}

void WorkStoreTest::addHoliday(const QString &date, const QString &name) {
    conn->exec(
        QStringLiteral("INSERT INTO holidays (holiday_date, name, is_paid) VALUES (?, ?, 1)"),
        {date, name});
}

// A NULL employee_id makes the rule one that belongs to no single employee. Weekly hours are fixed
// at 40 and the rule is active; rules added earlier are left as they are.
void WorkStoreTest::addCompanyRule(const QString &start, const QString &end, int breakMinutes,
                                   int grace) {
    conn->exec(QStringLiteral("INSERT INTO work_rules (employee_id, start_time, end_time, "
                              "break_minutes, late_grace_minutes, weekly_hours, is_active) "
                              "VALUES (NULL, ?, ?, ?, ?, 40, 1)"),
               {start, end, breakMinutes, grace});
}

// This fixture inserts no leave types, so the code must be one that the opened file already holds.
qint64 WorkStoreTest::leaveTypeId(const QString &code) {
    return scalarInt(*conn, QStringLiteral("SELECT id FROM leave_types WHERE code = ?"), {code});
}

// A second call for the same employee, year and type replaces all four figures and adds nothing
// up. Arguments left out count as 0: after granted 15, used 2, carried 3, a call with granted 15
// and used 4 leaves carried at 0.
void WorkStoreTest::setBalance(qint64 employeeId, int year, const QString &typeCode, double granted,
                               double used, double carried, double expired) {
    conn->exec(QStringLiteral("INSERT INTO leave_balances (employee_id, year, leave_type_id, "
                              "granted_days, used_days, carried_days, expired_days) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (employee_id, year, "
                              "leave_type_id) DO UPDATE SET granted_days = excluded.granted_days, "
                              "used_days = excluded.used_days, carried_days = "
                              "excluded.carried_days, expired_days = excluded.expired_days"),
               {employeeId, year, leaveTypeId(typeCode), granted, used, carried, expired});
}

std::array<double, 4> WorkStoreTest::balance(qint64 employeeId, int year, const QString &typeCode) {
    const auto row = conn->queryOne(
        QStringLiteral("SELECT granted_days, used_days, carried_days, expired_days FROM "
                       "leave_balances WHERE employee_id = ? AND year = ? AND leave_type_id = ?"),
        {employeeId, year, leaveTypeId(typeCode)});
    // Zero is a valid balance, so -1 keeps "no row" apart from a row of zeros.
    if (!row) return {-1, -1, -1, -1};
    return {asDouble(row->at(0)), asDouble(row->at(1)), asDouble(row->at(2)), asDouble(row->at(3))};
}

// The days are stored as given, not worked out from the dates, and no balance is changed. The
// fixed request time keeps results independent of the clock.
qint64 WorkStoreTest::addRequest(qint64 employeeId, const QString &typeCode, const QString &start,
                                 const QString &end, double days, const QString &status,
                                 const QString &halfDay) {
    conn->exec(QStringLiteral("INSERT INTO leave_requests (employee_id, leave_type_id, start_date, "
                              "end_date, days, half_day, status, requested_at) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, '2025-03-01T09:00:00.000')"),
               {employeeId, leaveTypeId(typeCode), start, end, days, halfDay, status});
    // Read directly after the insert, since another insert on this connection would change it.
    // leaveTypeId is an argument of that insert and has already run.
    return conn->lastInsertId();
}

// Writes straight to the table, so a test can place records in a month without the repository's
// own checks taking part.
void WorkStoreTest::addAttendance(qint64 employeeId, const QString &date, const QString &status,
                                  const std::optional<QString> &clockIn,
                                  const std::optional<QString> &clockOut) {
    conn->exec(QStringLiteral("INSERT INTO attendance_records (employee_id, work_date, clock_in, "
                              "clock_out, status) VALUES (?, ?, ?, ?, ?)"),
               {employeeId, date, clockIn, clockOut, status});
}

void WorkStoreTest::lockMonth(int year, int month) {
    conn->exec(QStringLiteral("INSERT INTO attendance_month_locks (year, month, locked, closed_at) "
                              "VALUES (?, ?, 1, '2025-03-31T18:00:00.000')"),
               {year, month});
}

// The three period dates are empty text: rows from here are meant to be found by year and month
// and judged by status.
void WorkStoreTest::addPayPeriod(int year, int month, const QString &status) {
    conn->exec(QStringLiteral("INSERT INTO payroll_periods (year, month, period_start, period_end, "
                              "pay_date, status, created_at) VALUES (?, ?, '', '', '', ?, "
                              "'2025-01-01')"),
               {year, month, status});
}

// A missing month gives a null QString. It compares equal to empty text, so a test cannot tell it
// from a row with an empty status.
QString WorkStoreTest::payPeriodStatus(int year, int month) {
    const auto row = conn->queryOne(
        QStringLiteral("SELECT status FROM payroll_periods WHERE year = ? AND month = ?"),
        {year, month});
    return row ? asString(row->at(0)) : QString();
}

QString WorkStoreTest::requestStatus(qint64 requestId) {
    const auto row = conn->queryOne(
        QStringLiteral("SELECT status FROM leave_requests WHERE id = ?"), {requestId});
    return row ? asString(row->at(0)) : QString();
}

qint64 WorkStoreTest::count(const QString &table) { return testsupport::rowCount(*conn, table); }

// The fixed row order makes two dumps comparable as plain text, and SELECT * brings in every
// column, including ones added later.
QString WorkStoreTest::attendanceDump() {
    QString dump;
    for (const SqlRow &row : conn->query(
             QStringLiteral("SELECT * FROM attendance_records ORDER BY employee_id, work_date"))) {
        // The mark keeps a missing value apart from empty text, and the bar closes each value: 1,
        // NULL and '' read as "1|∅||".
        for (int i = 0; i < row.size(); ++i)
            dump += asString(row.at(i), QStringLiteral("∅")) + u'|';
        dump += u'\n';
    }
    return dump;
}
