#pragma once

#include "models/payroll_calc_result.h"
#include "models/payroll_period.h"

#include <optional>

class OpsDatabase;
class VaultDatabase;

// Whether a pay month's stored figures are still what calculating it now would store: the same
// people, and for each the same day counts and lines from the wage terms, attendance, leave, pay
// profile, fixed allowances, allowance catalogue, holidays and rates as they are now. The
// operator's lines are kept as a calculation keeps them. Reads only.
class PayrollStaleness {
public:
    PayrollStaleness() = delete;

    // True also when calculating now would be refused (a wage term gone, say).
    static bool isStale(const OpsDatabase &ops, const VaultDatabase &vault,
                        const PayrollPeriod &period);
    // What calculating the month now would give one employee: nothing when they are not
    // among its people, no result when a calculation would be refused for them.
    struct EmployeeFigures {
        bool counted = false;
        std::optional<PayrollCalcResult> result;

        bool operator==(const EmployeeFigures &) const = default;
    };
    static EmployeeFigures figuresFor(const OpsDatabase &ops, const VaultDatabase &vault,
                                      const PayrollPeriod &period, qint64 employeeId);
    // The employee's stored payroll of the month, or its absence, is not what `now` would
    // leave, the operator's lines kept as a calculation keeps them.
    static bool differs(const OpsDatabase &ops, const PayrollPeriod &period, qint64 employeeId,
                        const EmployeeFigures &now);
};
