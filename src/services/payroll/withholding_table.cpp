#include "services/payroll/withholding_table.h"

#include "services/payroll/income_tax.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 kFirstBand = 770000;
constexpr qint64 kTopRow = 10000000;

qint64 cutBelowTen(qint64 amount) { return amount - amount % 10; }

// The table's own pension deduction: 4.5 % of the pay up to 4,490,000 for twelve months,
// whatever this year's pension rate and ceiling are. A band middle is a multiple of 2,500, so
// the amount is whole won.
qint64 pensionDeduction(qint64 representative) {
    return std::min<qint64>(representative, 4490000) * 54 / 100;
}

// The table's earned-income credit in hundredths of a won, kept unrounded as the table is.
// Its limits are the table's own, not those of the year-end settlement.
qint64 creditHundredths(qint64 tax, qint64 yearlyPay) {
    if (tax <= 0) {
        return 0;
    }
    const qint64 credit = tax <= 500000 ? tax * 55 : 27500000 + (tax - 500000) * 30;
    qint64 cap = 66000000;
    if (yearlyPay > 70000000) {
        cap = std::max<qint64>(50000000, 63000000 - (yearlyPay - 70000000) * 50);
    } else if (yearlyPay > 55000000) {
        cap = std::max<qint64>(63000000, 66000000 - (yearlyPay - 55000000) * 50);
    }
    return std::min(credit, cap);
}

// One cell of the table: the representative pay annualised, taxed and a twelfth withheld.
qint64 tableCell(qint64 representative, int persons, qint64 personalDeduction) {
    const qint64 yearly = representative * 12;
    const qint64 taxBase =
        std::max<qint64>(0, yearly - IncomeTax::earnedIncomeDeduction(yearly) -
                                persons * personalDeduction - pensionDeduction(representative) -
                                WithholdingTable::specialDeduction(yearly, persons));
    const qint64 tax = IncomeTax::basicTax(taxBase);
    const qint64 yearlyHundredths = std::max<qint64>(0, tax * 100 - creditHundredths(tax, yearly));
    return cutBelowTen(yearlyHundredths / 1200);
}

// Above the top row the table adds a share of the excess, band by band (rates in
// ten-thousandths: the first three bands tax 98 % of the excess).
qint64 aboveTopRow(qint64 topRowAmount, qint64 pay) {
    struct Band {
        qint64 upTo;
        qint64 from;
        qint64 fixed;
        qint64 rate;
    };
    static constexpr Band bands[] = {
        {14000000, 10000000, 25000, 3430},
        {28000000, 14000000, 1397000, 3724},
        {30000000, 28000000, 6610600, 3920},
        {45000000, 30000000, 7394600, 4000},
        {87000000, 45000000, 13394600, 4200},
        {std::numeric_limits<qint64>::max(), 87000000, 31034600, 4500},
    };
    for (const Band &band : bands) {
        if (pay <= band.upTo) {
            const __int128 share = static_cast<__int128>(pay - band.from) * band.rate / 10000;
            return cutBelowTen(topRowAmount + band.fixed + static_cast<qint64>(share));
        }
    }
    return topRowAmount;
}

}  // namespace

qint64 WithholdingTable::monthlyTax(qint64 pay, qint64 persons, qint64 personalDeduction) {
    // The table has columns up to eleven persons; beyond them each further person takes off
    // what the eleventh did.
    if (persons > 11) {
        const qint64 eleven = monthlyTax(pay, 11, personalDeduction);
        const qint64 ten = monthlyTax(pay, 10, personalDeduction);
        return std::max<qint64>(0, eleven - (ten - eleven) * (persons - 11));
    }
    const int counted = static_cast<int>(std::max<qint64>(0, persons));
    if (pay < kFirstBand) {
        return 0;
    }
    if (pay < kTopRow) {
        return tableCell(representativePay(pay), counted, personalDeduction);
    }
    // The top row prices exactly 10,000,000; only pay above it adds.
    const qint64 topRow = tableCell(kTopRow, counted, personalDeduction);
    return pay == kTopRow ? topRow : aboveTopRow(topRow, pay);
}

qint64 WithholdingTable::representativePay(qint64 pay) {
    if (pay < kFirstBand) {
        return 0;
    }
    qint64 start = 3000000;
    qint64 width = 20000;
    if (pay < 1500000) {
        start = kFirstBand;
        width = 5000;
    } else if (pay < 3000000) {
        start = 1500000;
        width = 10000;
    }
    return start + (pay - start) / width * width + width / 2;
}

qint64 WithholdingTable::specialDeduction(qint64 yearlyPay, int persons) {
    // A yearly pay of the table is a multiple of 30,000, so every share is whole won.
    const qint64 g = yearlyPay;
    const qint64 aboveForty = std::max<qint64>(0, g - 40000000) * 4 / 100;
    if (persons >= 3) {
        if (g <= 30000000) return 5000000 + g * 7 / 100;
        if (g <= 45000000) return 5000000 + g * 7 / 100 - (g - 30000000) * 5 / 100 + aboveForty;
        if (g <= 70000000) return 5000000 + g * 5 / 100 + aboveForty;
        return 5000000 + g * 3 / 100 + aboveForty;
    }
    const qint64 fixed = persons == 2 ? 3600000 : 3100000;
    if (g <= 30000000) return fixed + g * 4 / 100;
    if (g <= 45000000) return fixed + g * 4 / 100 - (g - 30000000) * 5 / 100;
    if (g <= 70000000) return fixed + (persons == 2 ? g * 2 / 100 : g * 15 / 1000);
    return fixed + (persons == 2 ? g / 100 : g * 5 / 1000);
}

qint64 WithholdingTable::monthlyChildCredit(int children, const PayrollRates &rates) {
    const auto monthly = [](qint64 yearly) { return cutBelowTen(yearly / 12); };
    if (children <= 0) {
        return 0;
    }
    if (children == 1) {
        return monthly(rates.childCredit1);
    }
    return monthly(rates.childCredit2) + monthly(rates.childCreditExtra) * (children - 2);
}
