#include "support/record_builders.h"

namespace testsupport {

Employee regularEmployee(const QString &employeeNo, const QString &name, qint64 departmentId,
                         qint64 positionId, const QString &hireDate, const QString &status) {
    Employee e;
    e.employeeNo = employeeNo;
    e.name = name;
    e.departmentId = departmentId;
    e.positionId = positionId;
    e.hireDate = hireDate;
    e.employmentType = QStringLiteral("REGULAR");
    e.employmentStatus = status;
    e.weeklyWorkHours = 40;
    e.isActive = true;
    return e;
}

SalaryTerm monthlyTerm(qint64 employeeId, const QString &from, qint64 baseSalary) {
    SalaryTerm term;
    term.employeeId = employeeId;
    term.effectiveFrom = from;
    term.payCycle = QStringLiteral("MONTHLY");
    term.baseSalary = baseSalary;
    term.annualSalary = baseSalary * 12;
    term.currency = QStringLiteral("KRW");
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
    c.workDays = QStringLiteral("1,2,3,4,5");
    c.workStartTime = QStringLiteral("09:00");
    c.workEndTime = QStringLiteral("18:00");
    c.status = status;
    return c;
}

}  // namespace testsupport
