/*
 * Sums a month's payroll lines into one total per insurance and one for the employer, going once
 * through every line of every payroll.
 */
#include "ui/payroll/insurance_totals.h"

#include "models/stored_codes.h"

InsuranceTotals
InsuranceTotals::of(const std::map<qint64, std::vector<PayrollItem>> &linesByPayroll) {
    InsuranceTotals totals;
    for (const auto &[payrollId, lines] : linesByPayroll) {
        for (const PayrollItem &line : lines) {
            const QString &code = line.typeCode;
            if (code == QLatin1String(PayLineCode::np))
                totals.pension += line.amount;
            else if (code == QLatin1String(PayLineCode::hi))
                totals.health += line.amount;
            else if (code == QLatin1String(PayLineCode::ltc))
                totals.longTermCare += line.amount;
            else if (code == QLatin1String(PayLineCode::ei))
                totals.employment += line.amount;
            else if (code == QLatin1String(PayLineCode::wc))
                totals.accident += line.amount;
            // This test stands apart from the chain above. An employer line of 12,000 coded WC
            // raises both accident and employerTotal by 12,000, so the two must not be added
            // together.
            if (line.itemKind == QLatin1String(PayLineKind::employer))
                totals.employerTotal += line.amount;
        }
    }
    return totals;
}
