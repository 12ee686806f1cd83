#pragma once

#include "db/payroll_run_context.h"
#include "models/employee.h"
#include "models/fixed_allowance_input.h"
#include "models/pay_profile.h"
#include "models/payroll_calc_input.h"
#include "models/payroll_calc_result.h"
#include "models/salary_term.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

class OpsDatabase;
class VaultDatabase;

// One employee's pay month from the stored records: the employment window, scheduled days,
// holidays, approved leave, absences, worked and overtime minutes and the pay profile become a
// PayrollCalcInput, which the payroll calculator turns into pay lines with the stored rates.
// Writes nothing but the payroll settings row, which reading the rates creates with its
// defaults when it is missing; a missing pay profile or contract falls back to built-in values.
//
// A whole month builds one PayrollRunContext and hands it to every employee's call.
// Malformed hire, resignation or period dates raise the FormatError of PayPeriodDays::parseYmd.
class PayrollRun {
public:
    PayrollRun() = delete;

    static PayrollRunContext monthContext(const OpsDatabase &ops, const QString &periodStart,
                                          const QString &periodEnd);

    // Builds the month's context for this one call.
    static PayrollCalcResult forEmployee(const Employee &employee, const OpsDatabase &ops,
                                         const QString &periodStart, const QString &periodEnd,
                                         const SalaryTerm &salary,
                                         const QList<FixedAllowanceInput> &fixedAllowances = {});
    static PayrollCalcResult forEmployee(const Employee &employee, const OpsDatabase &ops,
                                         const PayrollRunContext &month, const SalaryTerm &salary,
                                         const QList<FixedAllowanceInput> &fixedAllowances = {});
    // With the vault's salary term in force on the period end and its fixed allowances. Throws
    // the StateError of PayTermGaps when no term pays the employee on the period end.
    static PayrollCalcResult forEmployee(const Employee &employee, const OpsDatabase &ops,
                                         const VaultDatabase &vault,
                                         const PayrollRunContext &month);

    // The calculator's input; none when the employee was not employed in the period.
    static std::optional<PayrollCalcInput>
    employeeMonthInput(const Employee &employee, const OpsDatabase &ops,
                       const PayrollRunContext &month, const SalaryTerm &salary,
                       const QList<FixedAllowanceInput> &fixedAllowances = {});

    // The profile's weekly hours and days, insurance switches, tax type and family facts.
    static void takeProfile(PayrollCalcInput &input, const PayProfile &profile);

    // The employee's positive vault amounts of active fixed allowance types, by type code.
    static QList<FixedAllowanceInput> fixedAllowanceInputs(const VaultDatabase &vault,
                                                           const PayrollRunContext &month,
                                                           qint64 employeeId);
    // The same over the allowance catalogue by type code.
    static QList<FixedAllowanceInput>
    fixedAllowanceInputs(const VaultDatabase &vault,
                         const std::map<QString, AllowanceType> &allowanceTypes, qint64 employeeId);
    // The whole allowance catalogue by type code, inactive types included.
    static std::map<QString, AllowanceType> allowanceCatalogue(const OpsDatabase &ops);
};
