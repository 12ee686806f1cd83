#pragma once

#include "models/allowance_type.h"
#include "models/pay_profile.h"
#include "models/payroll.h"
#include "models/payroll_item.h"
#include "models/payroll_line_draft.h"
#include "models/payroll_rates.h"

#include <QList>
#include <QString>

#include <map>
#include <vector>

// How a payroll's stored lines come from a calculation and from the operator: a calculated
// line gives way to a manual one of the same kind and code, and once the operator has touched a
// payroll its statutory lines are worked out again over the lines it holds.
class PayrollLineComposition {
public:
    PayrollLineComposition() = delete;

    // The calculated lines, less those of a kind and code set by hand (none: all of them).
    static std::vector<PayrollLineDraft> besideManual(const QList<PayrollLineDraft> &lines,
                                                      const std::vector<PayrollItem> *manual);

    // The statutory lines over the earnings among `items`; `types`, the allowance catalogue by
    // code, tells which are taxable. Only the profile's insurance switches, tax type and family
    // facts and the payroll's day counts and overtime are read.
    static QList<PayrollLineDraft> statutoryOver(const std::vector<PayrollItem> &items,
                                                 const std::map<QString, AllowanceType> &types,
                                                 const PayProfile &profile, const Payroll &payroll,
                                                 const PayrollRates &rates);

    static bool isStatutory(const QString &code);
};
