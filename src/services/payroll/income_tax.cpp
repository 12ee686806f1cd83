/*
 * Computes the income tax withheld from a pay amount, and separately the deductions, banded tax
 * and credits that depend on salary. incomeTax picks the path by tax type: none gives 0, two types
 * take a flat rate, and the rest go through the withholding table with family facts and child
 * credit. The salary methods stand apart from that path and are meant to be combined by the
 * caller. Bands are tested from the lowest up, so their order matters, and percentages go through
 * ExactFraction so halves round away from zero.
 */
#include "services/payroll/income_tax.h"

#include "services/payroll/exact_fraction.h"
#include "services/payroll/withholding_table.h"
#include "models/stored_codes.h"

#include <algorithm>

namespace {

// round(amount x perMille / 1000): the statutory rates are whole tenths of a percent.
qint64 percentOf(qint64 amount, qint64 perMille) {
    // Multiplied before rounding, so 10 at 50 per mille is 500/1000 = 0.5 and becomes 1.
    return (ExactFraction(amount, 1000) * ExactFraction(perMille)).rounded();
}

}  // namespace

qint64 IncomeTax::incomeTax(qint64 base, const PayrollCalcInput &input, const PayrollRates &rates) {
    if (input.taxType == QLatin1String(TaxType::none)) {
        return 0;
    }
    // Withheld tax is cut below 10 won, the flat rates as well.
    if (input.taxType == QLatin1String(TaxType::other)) {
        return (ExactFraction(base) * ExactFraction::fromReal(rates.otherIncomeRate)).cutBelow(10);
    }
    if (input.taxType == QLatin1String(TaxType::business)) {
        return (ExactFraction(base) * ExactFraction::fromReal(rates.businessIncomeRate))
            .cutBelow(10);
    }
    // Also the path for a tax type that matches none of the codes above.
    return simplifiedWithholdingTax(base, input, rates);
}

qint64 IncomeTax::simplifiedWithholdingTax(qint64 base, const PayrollCalcInput &input,
                                           const PayrollRates &rates) {
    const FamilyTaxFacts &facts = input.taxFacts;
    // With the deduct-self fact hidden the employee is always counted.
    const qint64 self = (!rates.showDeductSelf || facts.deductSelf) ? 1 : 0;
    // A fact hidden by the rates counts as absent, even when the employee's record still has it
    // set.
    const qint64 spouse = (rates.showHasSpouse && facts.hasSpouse) ? 1 : 0;
    const qint64 dependants =
        (rates.showDependents && facts.dependents >= 1) ? facts.dependents : 0;

    // Disability, old age and the household facts are not in the monthly table; the year-end
    // settlement applies them.
    const qint64 table =
        WithholdingTable::monthlyTax(base, self + spouse + dependants, rates.personalDeduction);
    const int children = rates.showChildCount ? std::max(0, facts.childCount) : 0;
    // The credit can be larger than the table tax; the floor keeps the result from turning into a
    // refund.
    const qint64 tax =
        std::max<qint64>(0, table - WithholdingTable::monthlyChildCredit(children, rates));
    if (facts.taxWithhold80) {
        // Cut below 10 won again, since taking 80 % brings back odd won: 12340 gives 9872, then
        // 9870.
        const qint64 reduced = tax * 8 / 10;
        return reduced - reduced % 10;
    }
    return tax;
}

qint64 IncomeTax::householdDeduction(qint64 salary, bool singleParent, bool femaleHouseholder,
                                     const PayrollRates &rates) {
    // Single parent is tested first and the two deductions are not added together. A salary
    // exactly at the cap still qualifies for the second.
    if (rates.showSingleParent && singleParent) {
        return rates.singleParentDeduction;
    }
    if (rates.showFemaleHouseholder && femaleHouseholder &&
        salary <= rates.femaleHouseholderIncomeCap) {
        return rates.femaleHouseholderDeduction;
    }
    return 0;
}

qint64 IncomeTax::earnedIncomeDeduction(qint64 salary) {
    // Each fixed amount is the deduction reached at the end of the band before, so there is no
    // jump: 5000000 x 70 % = 3500000. A salary of 30000000 gives 7500000 + 2250000 = 9750000. The
    // 20000000 ceiling is reached at 362500000.
    if (salary <= 5000000) {
        return percentOf(salary, 700);
    }
    if (salary <= 15000000) {
        return 3500000 + percentOf(salary - 5000000, 400);
    }
    if (salary <= 45000000) {
        return 7500000 + percentOf(salary - 15000000, 150);
    }
    if (salary <= 100000000) {
        return 12000000 + percentOf(salary - 45000000, 50);
    }
    return std::min<qint64>(20000000, 14750000 + percentOf(salary - 100000000, 20));
}

qint64 IncomeTax::basicTax(qint64 taxBase) {
    struct Band {
        qint64 upTo;
        qint64 perMille;
        qint64 progressiveDeduction;
    };
    static constexpr Band bands[] = {
        {14000000, 60, 0},           {50000000, 150, 1260000},   {88000000, 240, 5760000},
        {150000000, 350, 15440000},  {300000000, 380, 19940000}, {500000000, 400, 25940000},
        {1000000000, 420, 35940000},
    };
    // The whole base is taxed at its band's rate, and the progressive deduction takes back the
    // excess charged on the lower bands. For 60000000 that is 14400000 - 5760000 = 8640000, the
    // same as 840000 + 5400000 + 2400000 band by band.
    for (const Band &band : bands) {
        if (taxBase <= band.upTo) {
            return percentOf(taxBase, band.perMille) - band.progressiveDeduction;
        }
    }
    return percentOf(taxBase, 450) - 65940000;
}

qint64 IncomeTax::earnedIncomeTaxCredit(qint64 tax, qint64 salary) {
    if (tax < 1) {
        return 0;
    }
    const qint64 credit =
        tax <= 1300000 ? percentOf(tax, 550) : 715000 + percentOf(tax - 1300000, 300);
    return std::min(credit, earnedIncomeCreditCap(salary));
}

qint64 IncomeTax::earnedIncomeCreditCap(qint64 salary) {
    if (salary <= 33000000) {
        return 740000;
    }
    if (salary <= 70000000) {
        // The cap shrinks by 0.8 % of the excess and rests at 660000 from a salary of 43000000 on,
        // which is where the next band starts.
        return std::max<qint64>(660000, 740000 - percentOf(salary - 33000000, 8));
    }
    // Both upper bands shrink by 0.4 % of the salary above their floor.
    if (salary <= 120000000) {
        return std::max<qint64>(500000, 660000 - percentOf(salary - 70000000, 4));
    }
    return std::max<qint64>(200000, 500000 - percentOf(salary - 120000000, 4));
}

qint64 IncomeTax::childCredit(int children, const PayrollRates &rates) {
    if (children <= 0) {
        return 0;
    }
    if (children == 1) {
        return rates.childCredit1;
    }
    // childCredit2 covers the first two children together, so three children get it plus one
    // childCreditExtra.
    return rates.childCredit2 + rates.childCreditExtra * (children - 2);
}
