#pragma once

#include "models/payroll_period.h"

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
};
