#pragma once

#include "models/bank_account.h"
#include "models/employee.h"
#include "models/employment_contract.h"
#include "models/pii_identity.h"
#include "models/salary_term.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// Records built in memory for the tests, stored by nobody: usable below the databases too.
namespace testsupport {

// The facts of one employee row; what a test leaves out is a "REGULAR" hire on 40 hours a
// week, active and not resigned. Every test builds its employee rows from this one struct, so a
// changed default shows in one place.
struct EmployeeRow {
    QString employeeNo;
    QString name;
    std::optional<QString> nameEn;
    qint64 departmentId = 0;
    qint64 positionId = 0;
    QString hireDate;
    std::optional<QString> resignDate;
    std::optional<QString> probationEndDate;
    QString status = QStringLiteral("ACTIVE");
    QString employmentType = QStringLiteral("REGULAR");
    double weeklyWorkHours = 40;
    bool isActive = true;
};
// The record of that row, not stored.
Employee employee(const EmployeeRow &row);
// A monthly wage in won from `from` on, with twelve months of it as the yearly amount.
SalaryTerm monthlyTerm(qint64 employeeId, const QString &from, qint64 baseSalary);
// An hourly wage in won from `from` on, without a base salary.
SalaryTerm hourlyTerm(qint64 employeeId, const QString &from, qint64 hourlyRate);
// A Korean national's identity, with the resident number when one is given.
PiiIdentity koreanIdentity(qint64 employeeId = 0,
                           const std::optional<QString> &nationalId = std::nullopt);
// A pay account at 국민은행 (bank code "004").
BankAccount kookminAccount(qint64 employeeId, const QString &accountNo, const QString &holder);
// A "REGULAR" contract of 40 hours, Monday to Friday 09:00 to 18:00, without a title.
EmploymentContract weekdayContract(qint64 employeeId, const QString &contractNo,
                                   const QString &startDate, const QString &status);

}  // namespace testsupport
