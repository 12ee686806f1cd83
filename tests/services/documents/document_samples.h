#pragma once

#include "models/company_profile.h"
#include "models/employee.h"
#include "models/employment_contract.h"
#include "models/payslip_export_data.h"

#include <QByteArray>

// Small fixed records of one company and one employee for the document tests.
namespace docsamples {

CompanyProfile company();
Employee employee();
// One stored pay line.
PayrollItem payrollItem(const char *kind, const QString &code, const QString &name, qint64 amount);
// One earning line ("ALLOWANCE") of the code and the name given.
PayrollItem earning(const char *code, const char *name, qint64 amount);
// January 2025, payroll 42 of E001: base pay, meal 250,000, four deductions, two employer lines.
PayslipSources payslipSources();
// Every insurance deducted and earned-income tax withheld.
PayProfile payProfile();
// 신한은행 110-222-333333.
BankAccount bankAccount();
EmploymentContract contract();
// A small signature picture as PNG bytes.
QByteArray signaturePng();

}  // namespace docsamples
