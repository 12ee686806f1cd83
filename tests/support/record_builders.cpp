/*
 * Fills model records from a few arguments so that a test names just the values it cares about.
 * Each builder starts from a default-constructed record and returns it by value, touching no
 * database. Fields that a builder doesn't set keep the model's own defaults.
 */
#include "support/record_builders.h"

namespace testsupport {

Employee employee(const EmployeeRow &row) {
    Employee e;
    e.employeeNo = row.employeeNo;
    e.name = row.name;
    e.nameEn = row.nameEn;
    e.departmentId = row.departmentId;
    e.positionId = row.positionId;
    e.hireDate = row.hireDate;
    e.resignDate = row.resignDate;
    e.probationEndDate = row.probationEndDate;
    e.employmentType = row.employmentType;
    e.employmentStatus = row.status;
    e.weeklyWorkHours = row.weeklyWorkHours;
    e.isActive = row.isActive;
    return e;
}

SalaryTerm monthlyTerm(qint64 employeeId, const QString &from, qint64 baseSalary) {
    SalaryTerm term;
    term.employeeId = employeeId;
    term.effectiveFrom = from;
    term.payCycle = QStringLiteral("MONTHLY");
    term.baseSalary = baseSalary;
    // Derived, so the two amounts agree: a base of 3,000,000 gives 36,000,000 a year.
    term.annualSalary = baseSalary * 12;
    term.currency = QStringLiteral("KRW");
    return term;
}

SalaryTerm hourlyTerm(qint64 employeeId, const QString &from, qint64 hourlyRate) {
    // Starting from a monthly term of 0 leaves both the base and the yearly amount at 0 and the
    // currency set; the pay cycle must then be overwritten.
    SalaryTerm term = monthlyTerm(employeeId, from, 0);
    term.payCycle = QStringLiteral("HOURLY");
    term.hourlyRate = hourlyRate;
    return term;
}

PiiIdentity koreanIdentity(qint64 employeeId, const std::optional<QString> &nationalId) {
    PiiIdentity identity;
    identity.employeeId = employeeId;
    identity.nationalId = nationalId;
    identity.nationality = QStringLiteral("KR");
    return identity;
}

BankAccount kookminAccount(qint64 employeeId, const QString &accountNo, const QString &holder) {
    BankAccount account;
    account.employeeId = employeeId;
    account.bankCode = QStringLiteral("004");
    account.bankName = QStringLiteral("국민은행");
    account.accountNo = accountNo;
    account.accountHolder = holder;
    return account;
}

EmploymentContract weekdayContract(qint64 employeeId, const QString &contractNo,
                                   const QString &startDate, const QString &status) {
    EmploymentContract c;
    c.employeeId = employeeId;
    c.contractNo = contractNo;
    c.contractType = QStringLiteral("REGULAR");
    c.startDate = startDate;
    c.weeklyHours = 40;
    // Comma-separated day numbers, five of them. 09:00 to 18:00 on each spans 45 hours against the
    // 40 in weeklyHours; nothing set here accounts for the difference.
    c.workDays = QStringLiteral("1,2,3,4,5");
    c.workStartTime = QStringLiteral("09:00");
    c.workEndTime = QStringLiteral("18:00");
    c.status = status;
    return c;
}

}  // namespace testsupport
