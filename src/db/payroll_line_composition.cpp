/*
 * Decides which payroll lines stand when calculated and manual ones meet. besideManual drops the
 * calculated lines the operator has replaced, and statutoryOver feeds the allowances a payroll
 * holds back into PayrollCalculator to get its statutory lines anew. Nothing is stored here.
 */
#include "db/payroll_line_composition.h"

#include "db/payroll_run.h"
#include "models/payroll_calc_input.h"
#include "models/stored_codes.h"
#include "services/payroll/payroll_calculator.h"

#include <QSet>

#include <algorithm>

namespace {

// The separator keeps different pairs apart: "A" with "BC" and "AB" with "C" would otherwise give
// the same key.
QString lineKey(const QString &kind, const QString &code) { return kind + QLatin1Char('|') + code; }

}  // namespace

std::vector<PayrollLineDraft>
PayrollLineComposition::besideManual(const QList<PayrollLineDraft> &lines,
                                     const std::vector<PayrollItem> *manual) {
    // A null list leaves the set empty, so all calculated lines pass.
    QSet<QString> manualKeys;
    if (manual) {
        for (const PayrollItem &line : *manual) {
            manualKeys.insert(lineKey(line.itemKind, line.typeCode));
        }
    }
    std::vector<PayrollLineDraft> calculated;
    calculated.reserve(static_cast<size_t>(lines.size()));
    for (const PayrollLineDraft &line : lines) {
        // Kind and code must both match, so a manual deduction does not displace an allowance of
        // the same code. The order of the remaining lines is kept.
        if (!manualKeys.contains(lineKey(line.kind, line.code))) calculated.push_back(line);
    }
    return calculated;
}

QList<PayrollLineDraft> PayrollLineComposition::statutoryOver(
    const std::vector<PayrollItem> &items, const std::map<QString, AllowanceType> &types,
    const PayProfile &profile, const Payroll &payroll, const PayrollRates &rates) {
    QList<PayrollLineDraft> earnings;
    for (const PayrollItem &item : items) {
        if (item.itemKind != QLatin1String(PayLineKind::allowance)) continue;
        const auto type = types.find(item.typeCode);
        // The catalogue decides when it knows the code. A code missing from it counts as taxable,
        // except the meal allowance.
        const bool taxable = type != types.end()
                                 ? type->second.isTaxable
                                 : item.typeCode != QLatin1String(PayLineCode::meal);
        earnings << PayrollLineDraft{item.itemKind, item.typeCode, item.typeName,
                                     item.amount,   taxable,       item.basis};
    }

    // Only the insurance switches, the tax type and the family facts steer the statutory part;
    // the rest stays at the calculator's defaults of a monthly employee without proration.
    PayrollCalcInput input;
    PayrollRun::takeProfile(input, profile);
    // Set after takeProfile so that 40 hours and 5 days stand, whatever working week the profile
    // has.
    input.weeklyHours = 40;
    input.weeklyDays = 5;
    input.overtimeMinutes = static_cast<int>(payroll.overtimeMinutes);
    input.workDays = payroll.workDays;
    input.paidLeaveDays = payroll.paidLeaveDays;
    input.unpaidLeaveDays = payroll.unpaidLeaveDays;
    return PayrollCalculator::statutoryFromAllowances(earnings, input, rates);
}

bool PayrollLineComposition::isStatutory(const QString &code) {
    // The comparison is exact, including letter case.
    return std::any_of(PayLineCode::statutory.begin(), PayLineCode::statutory.end(),
                       [&code](const char *statutory) { return code == QLatin1String(statutory); });
}
