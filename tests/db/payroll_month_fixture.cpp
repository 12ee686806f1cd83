#include "payroll_month_fixture.h"

#include "db/db_utils.h"
#include "support/temp_home.h"

void PayrollMonthTest::SetUp() {
    documents = testsupport::freshDir(QStringLiteral("payrollmonth"));
    store = std::make_unique<HrStore>(keys, documents);
    store->open();
    db().exec(QStringLiteral("INSERT INTO departments (code, name, created_at, updated_at) "
                             "VALUES ('T-PAY', '급여팀', '2024-01-01', '2024-01-01')"));
    departmentId_ = db().lastInsertId();
    db().exec(QStringLiteral("INSERT INTO positions (code, name, grade_level, created_at, "
                             "updated_at) VALUES ('T-STAFF', '사원', 1, '2024-01-01', "
                             "'2024-01-01')"));
    positionId_ = db().lastInsertId();
}

qint64 PayrollMonthTest::addEmployee(const QString &employeeNo, const QString &name,
                                     const QString &hireDate,
                                     const std::optional<QString> &resignDate,
                                     const QString &status) {
    db().exec(QStringLiteral("INSERT INTO employees (employee_no, name, department_id, "
                             "position_id, hire_date, resign_date, employment_type, "
                             "employment_status, created_at, updated_at) VALUES (?, ?, ?, ?, ?, "
                             "?, 'REGULAR', ?, '2024-01-01', '2024-01-01')"),
              {employeeNo, name, departmentId_, positionId_, hireDate, resignDate, status});
    return db().lastInsertId();
}

void PayrollMonthTest::giveSalary(qint64 employeeId, qint64 baseSalary, qint64 hourlyRate) {
    SalaryTerm term;
    term.employeeId = employeeId;
    term.effectiveFrom = QStringLiteral("2020-01-01");
    term.payCycle = baseSalary > 0 ? QStringLiteral("MONTHLY") : QStringLiteral("HOURLY");
    term.baseSalary = baseSalary;
    term.annualSalary = baseSalary * 12;
    term.hourlyRate = hourlyRate;
    term.currency = QStringLiteral("KRW");
    store->vault().replaceCurrentSalary(term);
}

void PayrollMonthTest::giveAccount(qint64 employeeId, const QString &accountNo) {
    BankAccount account;
    account.employeeId = employeeId;
    account.bankCode = QStringLiteral("004");
    account.bankName = QStringLiteral("국민은행");
    account.accountNo = accountNo;
    account.accountHolder = QStringLiteral("예금주");
    store->vault().upsertPrimaryBank(account);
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

qint64 PayrollMonthTest::payrollIdOf(qint64 periodId, qint64 employeeId) {
    const auto payroll = ops().payrollForEmployeeInPeriod(employeeId, periodId);
    return payroll ? payroll->id : 0;
}

QMap<QString, qint64> PayrollMonthTest::amounts(qint64 payrollId, const QString &kind) {
    QMap<QString, qint64> byCode;
    for (const PayrollItem &item : ops().payrollItems(payrollId)) {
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

qint64 PayrollMonthTest::lineId(qint64 payrollId, const QString &kind, const QString &code) {
    for (const PayrollItem &item : ops().payrollItems(payrollId)) {
        if (item.itemKind == kind && item.typeCode == code) return item.id;
    }
    return 0;
}

qint64 PayrollMonthTest::count(const QString &sql, const SqlParams &params) {
    return scalarInt(db(), sql, params);
}
