/*
 * Works out the tax due for the year and how far the withheld amounts were off. The tax-free meal
 * part comes off first to give the salary, which then sets the deductions, the tax base and
 * several credit limits, so the steps in calculate must keep their order. The private helpers each
 * price one deduction or credit and hold no state.
 */
#include "services/payroll/year_end_tax.h"

#include "services/payroll/exact_fraction.h"
#include "services/payroll/income_tax.h"

#include <algorithm>

namespace {

// round(amount x percent / 100), halves away from zero.
qint64 percentOf(qint64 amount, qint64 percent) {
    // Rounds once, after multiplying: 15 % of 1,230 is 184.5 and becomes 185.
    return (ExactFraction(amount, 100) * ExactFraction(percent)).rounded();
}

}  // namespace

YearEndTaxResult YearEndTax::calculate(const YearEndExtras &extras, const PayProfile &profile,
                                       const PayrollRates &rates, const YearEndPayrollSnap &snap) {
    YearEndTaxResult r;
    // A snapshot with no payroll months still gets one month's cap; a cap of 0 would make all the
    // meal pay taxable.
    const qint64 mealCap = rates.mealTaxFreeCap * std::max(1, snap.payrollMonths);
    r.mealTaxFree = std::min(snap.meal, mealCap);
    // Only the exempt meal amount comes off the gross pay, so meal pay above the cap stays
    // taxable.
    const qint64 salary = snap.grossPay + extras.otherEarned - r.mealTaxFree;

    r.earnedDeduction = IncomeTax::earnedIncomeDeduction(salary);
    r.earnedIncome = std::max<qint64>(0, salary - r.earnedDeduction);
    // The employee's pension contributions are deducted in full, and so are the health,
    // long-term care and employment premiums (special income deduction), not taken as a credit.
    r.incomeDeduction = personalDeduction(salary, profile, rates) + snap.nationalPension +
                        snap.health + snap.longTermCare + snap.employment +
                        housingDeduction(extras.housingLoan) + cardDeduction(salary, extras);
    r.taxBase = std::max<qint64>(0, r.earnedIncome - r.incomeDeduction);
    r.calculatedTax = IncomeTax::basicTax(r.taxBase);

    // Unlike the monthly withholding, the child credit is counted whatever the switch says.
    r.taxCredit = IncomeTax::earnedIncomeTaxCredit(r.calculatedTax, salary) +
                  IncomeTax::childCredit(std::max(0, profile.taxFacts.childCount), rates) +
                  medicalCredit(salary, extras.medical) + educationCredit(extras.education) +
                  donationCredit(extras.donation) +
                  pensionSavingsCredit(salary, extras.pensionSavings);

    // Credits can bring the tax down to 0 but never below it. A remainder of 1,234,567 is cut to
    // 1,234,560, and its tenth, 123,456, is then whole won.
    const qint64 determined = std::max<qint64>(0, r.calculatedTax - r.taxCredit);
    r.determinedTax = determined - determined % 10;
    r.determinedLocalTax = ExactFraction(r.determinedTax, 10).rounded();
    r.incomeTaxDiff = r.determinedTax - snap.withheldIncomeTax;
    // Tax still to collect or refund is cut below 10 won, toward zero for a refund.
    const qint64 localDiff = r.determinedLocalTax - snap.withheldLocalTax;
    // The remainder takes the sign of the difference, so -6,544 becomes -6,540.
    r.localTaxDiff = localDiff - localDiff % 10;
    return r;
}

qint64 YearEndTax::personalDeduction(qint64 salary, const PayProfile &profile,
                                     const PayrollRates &rates) {
    const FamilyTaxFacts &facts = profile.taxFacts;
    // The employee counts only by the profile's own fact, never by the display switch.
    const qint64 self = facts.deductSelf ? 1 : 0;
    const qint64 spouse = (rates.showHasSpouse && facts.hasSpouse) ? 1 : 0;
    const qint64 dependants =
        (rates.showDependents && facts.dependents >= 1) ? facts.dependents : 0;
    // Disabled and elderly counts add amounts of their own below and do not raise the number of
    // persons given the basic deduction.
    const qint64 disabled =
        ((rates.showDisabledSelf && facts.disabledSelf) ? 1 : 0) +
        ((rates.showDisabledDependents && facts.disabledDependents >= 1) ? facts.disabledDependents
                                                                         : 0);
    const qint64 elderly =
        (rates.showElderlyDependents && facts.elderlyDependents > 0) ? facts.elderlyDependents : 0;

    return (dependants + self + spouse) * rates.personalDeduction +
           disabled * rates.disabledDeduction + elderly * rates.elderlyDeduction +
           IncomeTax::householdDeduction(salary, facts.isSingleParent, facts.isFemaleHouseholder,
                                         rates);
}

qint64 YearEndTax::housingDeduction(qint64 housingLoan) {
    if (housingLoan < 1) {
        return 0;
    }
    return std::min<qint64>(percentOf(housingLoan, 40), 4000000);
}

qint64 YearEndTax::cardDeduction(qint64 salary, const YearEndExtras &extras) {
    // The order matters: the threshold loop empties the 15 % credit card spending before the 30 %
    // kinds. Negative amounts become 0, as they would otherwise raise the threshold.
    qint64 spending[3] = {std::max<qint64>(0, extras.creditCard),
                          std::max<qint64>(0, extras.debitCard),
                          std::max<qint64>(0, extras.cashReceipt)};
    // The first quarter of the salary spent earns nothing; credit card spending uses it up first.
    qint64 threshold = percentOf(salary, 25);
    for (qint64 &amount : spending) {
        if (threshold <= 0) {
            break;
        }
        // With a salary of 40,000,000 the threshold is 10,000,000; card spending of 12,000,000
        // keeps 2,000,000, and debit spending stays whole.
        const qint64 taken = std::min(amount, threshold);
        amount -= taken;
        threshold -= taken;
    }
    const qint64 deduction =
        percentOf(spending[0], 15) + percentOf(spending[1], 30) + percentOf(spending[2], 30);
    qint64 cap = 2000000;
    if (salary <= 70000000) {
        cap = 3000000;
    } else if (salary <= 120000000) {
        cap = 2500000;
    }
    return std::min(deduction, cap);
}

qint64 YearEndTax::medicalCredit(qint64 salary, qint64 medical) {
    if (medical <= 0) {
        return 0;
    }
    const qint64 threshold = percentOf(salary, 3);
    if (medical <= threshold) {
        return 0;
    }
    // The 7,000,000 limit applies to the part above the threshold, so the credit stops at
    // 1,050,000.
    return percentOf(std::min<qint64>(medical - threshold, 7000000), 15);
}

qint64 YearEndTax::educationCredit(qint64 education) {
    if (education <= 0) {
        return 0;
    }
    return percentOf(std::min<qint64>(education, 9000000), 15);
}

qint64 YearEndTax::donationCredit(qint64 donation) {
    if (donation < 1) {
        return 0;
    }
    constexpr qint64 kFirstBand = 10000000;
    if (donation <= kFirstBand) {
        return percentOf(donation, 15);
    }
    // The fixed part is 15 % of the first band, so the credit does not jump at its edge:
    // 12,000,000 gives 2,100,000.
    return 1500000 + percentOf(donation - kFirstBand, 30);
}

qint64 YearEndTax::pensionSavingsCredit(qint64 salary, qint64 pensionSavings) {
    if (pensionSavings < 1) {
        return 0;
    }
    const qint64 percent = salary > 55000000 ? 12 : 15;
    // Savings count up to 6,000,000, which gives at most 900,000 at 15 % and 720,000 at 12 %.
    return std::min<qint64>(percentOf(std::min<qint64>(pensionSavings, 6000000), percent), 900000);
}
