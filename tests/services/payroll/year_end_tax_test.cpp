#include "services/payroll/year_end_tax.h"

#include "services/payroll/income_tax.h"

#include <gtest/gtest.h>

namespace {

// A year of 3,000,000 a month with 200,000 of meals in it, only the employee counted.
YearEndPayrollSnap salaryYear() {
    YearEndPayrollSnap snap;
    snap.payrollMonths = 12;
    snap.grossPay = 36000000;
    snap.meal = 2400000;
    snap.nationalPension = 1620000;
    snap.health = 1294200;
    snap.longTermCare = 167590;
    snap.employment = 324000;
    snap.withheldIncomeTax = 1600000;
    snap.withheldLocalTax = 160000;
    return snap;
}

PayProfile employeeOnly() {
    PayProfile p;
    p.taxFacts.deductSelf = true;
    p.taxType = QStringLiteral("EARNED");
    return p;
}

// A plain year with no meals and no insurance, so that S equals the gross pay.
YearEndPayrollSnap grossOnly(qint64 gross) {
    YearEndPayrollSnap snap;
    snap.payrollMonths = 12;
    snap.grossPay = gross;
    return snap;
}

qint64 creditOf(const YearEndExtras &extras, const YearEndPayrollSnap &snap) {
    return YearEndTax::calculate(extras, employeeOnly(), PayrollRates{}, snap).taxCredit -
           YearEndTax::calculate(YearEndExtras{}, employeeOnly(), PayrollRates{}, snap).taxCredit;
}

qint64 deductionOf(const YearEndExtras &extras, const YearEndPayrollSnap &snap) {
    return YearEndTax::calculate(extras, employeeOnly(), PayrollRates{}, snap).incomeDeduction -
           YearEndTax::calculate(YearEndExtras{}, employeeOnly(), PayrollRates{}, snap)
               .incomeDeduction;
}

}  // namespace

TEST(YearEndTaxTest, SalaryYearWithoutExtras) {
    const YearEndTaxResult r =
        YearEndTax::calculate(YearEndExtras{}, employeeOnly(), PayrollRates{}, salaryYear());
    // The health, long-term care and employment premiums (1,785,790) are deducted from the
    // income beside the pension: income deduction 1,500,000 + 1,620,000 + 1,785,790 = 4,905,790
    // (was 3,120,000 with a 12 % credit of 214,295 on the premiums). Tax base 18,404,210;
    // tax 2,760,631.5 rounded less 1,260,000 = 1,500,632; credit 715,000 + 60,190 = 775,190,
    // held at the cap of 735,200; determined 765,432 cut to 765,430 (was 819,000). The local
    // tax to refund, 76,543 - 160,000 = -83,457, is cut toward zero (was -83,457).
    const YearEndTaxResult expected{2400000, 10290000, 23310000, 4905790, 18404210, 1500632,
                                    735200,  765430,   76543,    -834570, -83450};
    EXPECT_EQ(r, expected);
}

TEST(YearEndTaxTest, CardsAndMedicalCosts) {
    YearEndExtras extras;
    extras.creditCard = 12000000;
    extras.debitCard = 3000000;
    extras.medical = 2000000;
    const YearEndTaxResult r =
        YearEndTax::calculate(extras, employeeOnly(), PayrollRates{}, salaryYear());
    EXPECT_EQ(r.incomeDeduction, 4905790 + 1440000);
    EXPECT_EQ(r.taxBase, 16964210);
    EXPECT_EQ(r.calculatedTax, 1284632);  // 2,544,631.5 rounded less 1,260,000
    // Earned-income credit 55 % of 1,284,632 = 706,547.6, below the cap; medical 148,800.
    EXPECT_EQ(r.taxCredit, 706548 + 148800);
    EXPECT_EQ(r.determinedTax, 429280);  // 429,284 (was 454,200)
    EXPECT_EQ(r.determinedLocalTax, 42928);
    EXPECT_EQ(r.incomeTaxDiff, 429280 - 1600000);
}

TEST(YearEndTaxTest, MealTaxFreeCap) {
    YearEndPayrollSnap snap = salaryYear();
    snap.meal = 2500000;
    EXPECT_EQ(YearEndTax::calculate({}, employeeOnly(), PayrollRates{}, snap).mealTaxFree, 2400000);
    snap.payrollMonths = 0;
    EXPECT_EQ(YearEndTax::calculate({}, employeeOnly(), PayrollRates{}, snap).mealTaxFree, 200000);
    snap.meal = 150000;
    EXPECT_EQ(YearEndTax::calculate({}, employeeOnly(), PayrollRates{}, snap).mealTaxFree, 150000);
}

TEST(YearEndTaxTest, OtherEarnedIncomeAddsToTheSalary) {
    YearEndExtras extras;
    extras.otherEarned = 4000000;
    const YearEndTaxResult r =
        YearEndTax::calculate(extras, employeeOnly(), PayrollRates{}, salaryYear());
    // S = 37,600,000: 7,500,000 + 15 % of 22,600,000.
    EXPECT_EQ(r.earnedDeduction, 10890000);
    EXPECT_EQ(r.earnedIncome, 26710000);
}

TEST(YearEndTaxTest, PersonalDeductionFollowsTheProfileAndSwitches) {
    const YearEndPayrollSnap snap = salaryYear();
    PayrollRates rates;
    const auto deduction = [&](const PayProfile &p, const PayrollRates &r) {
        return YearEndTax::calculate({}, p, r, snap).incomeDeduction - snap.nationalPension -
               snap.health - snap.longTermCare - snap.employment;
    };
    PayProfile p = employeeOnly();
    EXPECT_EQ(deduction(p, rates), 1500000);

    // Not counted here even with the switch off, unlike the monthly withholding.
    p.taxFacts.deductSelf = false;
    rates.showDeductSelf = false;
    EXPECT_EQ(deduction(p, rates), 0);

    rates = PayrollRates{};
    p = employeeOnly();
    p.taxFacts = {.deductSelf = true,
                  .hasSpouse = true,
                  .dependents = 2,
                  .disabledSelf = true,
                  .disabledDependents = 1,
                  .elderlyDependents = 1,
                  .isSingleParent = true,
                  .isFemaleHouseholder = true};
    rates.showFemaleHouseholder = true;
    // 4 persons, 2 disabled, 1 elderly, single parent only.
    EXPECT_EQ(deduction(p, rates), 4 * 1500000 + 2 * 2000000 + 1000000 + 1000000);

    PayrollRates hidden = rates;
    hidden.showHasSpouse = false;
    hidden.showDependents = false;
    hidden.showDisabledSelf = false;
    hidden.showDisabledDependents = false;
    hidden.showElderlyDependents = false;
    hidden.showSingleParent = false;
    // Female householder only up to the income cap: S = 33,600,000 is above 30,000,000.
    EXPECT_EQ(deduction(p, hidden), 1500000);
    hidden.femaleHouseholderIncomeCap = 33600000;
    EXPECT_EQ(deduction(p, hidden), 1500000 + 500000);

    p = employeeOnly();
    p.taxFacts.dependents = -2;
    p.taxFacts.elderlyDependents = -1;
    EXPECT_EQ(deduction(p, rates), 1500000);
}

TEST(YearEndTaxTest, ChildCreditIsCountedWhateverTheSwitch) {
    PayrollRates rates;
    rates.showChildCount = false;
    const YearEndTaxResult none = YearEndTax::calculate({}, employeeOnly(), rates, salaryYear());
    const struct {
        qint64 children;
        qint64 credit;
    } cases[] = {{-1, 0}, {0, 0}, {1, 250000}, {2, 550000}, {3, 950000}, {4, 1350000}};
    for (const auto &c : cases) {
        PayProfile p = employeeOnly();
        p.taxFacts.childCount = c.children;
        EXPECT_EQ(YearEndTax::calculate({}, p, rates, salaryYear()).taxCredit - none.taxCredit,
                  c.credit)
            << c.children;
    }
}

TEST(YearEndTaxTest, DeterminedTaxNeverNegativeAndCutToTenWon) {
    PayProfile p = employeeOnly();
    p.taxFacts.childCount = 5;
    const YearEndTaxResult r = YearEndTax::calculate({}, p, PayrollRates{}, salaryYear());
    EXPECT_EQ(r.determinedTax, 0);
    EXPECT_EQ(r.determinedLocalTax, 0);
    EXPECT_EQ(r.incomeTaxDiff, -1600000);
    EXPECT_EQ(r.localTaxDiff, -160000);

    // 10,000,000 of salary: 6 % of (10,000,000 - 5,500,000 - 1,500,000) = 180,000, credit 99,000.
    YearEndPayrollSnap small = grossOnly(10000000);
    YearEndExtras extras;
    extras.education = 33;  // a credit of 5 won (4.95) leaves 80,995, cut to 80,990
    const YearEndTaxResult s = YearEndTax::calculate(extras, p, PayrollRates{}, small);
    EXPECT_EQ(s.calculatedTax, 180000);
    p.taxFacts.childCount = 0;
    const YearEndTaxResult t = YearEndTax::calculate(extras, p, PayrollRates{}, small);
    EXPECT_EQ(t.taxCredit, 99000 + 5);
    EXPECT_EQ(t.determinedTax, 80990);
    EXPECT_EQ(t.determinedLocalTax, 8099);
}

TEST(YearEndTaxTest, LocalTaxStillToCollectOrRefundIsCutBelowTenWon) {
    // The determined local tax of the salary year is 76,543 and stays unrounded itself.
    const struct {
        qint64 withheld;
        qint64 difference;
    } cases[] = {
        {60000, 16540},    // 16,543 to collect
        {160000, -83450},  // 83,457 to refund, cut toward zero
        {76549, 0},        // -6 refunds nothing
        {76533, 10},      {76543, 0},
    };
    for (const auto &c : cases) {
        YearEndPayrollSnap snap = salaryYear();
        snap.withheldLocalTax = c.withheld;
        const YearEndTaxResult r = YearEndTax::calculate({}, employeeOnly(), PayrollRates{}, snap);
        EXPECT_EQ(r.determinedLocalTax, 76543);
        EXPECT_EQ(r.localTaxDiff, c.difference) << c.withheld;
    }
}

TEST(YearEndTaxTest, CardDeduction) {
    const struct {
        qint64 gross;
        qint64 credit, debit, cash;
        qint64 deduction;
    } cases[] = {
        // Threshold 8,400,000 at 33,600,000 (no meals here).
        {33600000, 12000000, 3000000, 0, 540000 + 900000},
        // The threshold runs over into the debit card, then the cash receipts.
        {33600000, 5000000, 4000000, 2000000, 0 + 180000 + 600000},
        {33600000, 1000000, 1000000, 1000000, 0},
        {33600000, -5000000, 9400000, 0, 300000},  // a negative amount counts as 0
        // Caps: 3,000,000 up to 70,000,000; 2,500,000 up to 120,000,000; 2,000,000 above.
        {70000000, 0, 40000000, 0, 3000000},
        {70000001, 0, 40000000, 0, 2500000},
        {120000000, 0, 60000000, 0, 2500000},
        {120000001, 0, 60000000, 0, 2000000},
    };
    for (const auto &c : cases) {
        YearEndExtras extras;
        extras.creditCard = c.credit;
        extras.debitCard = c.debit;
        extras.cashReceipt = c.cash;
        EXPECT_EQ(deductionOf(extras, grossOnly(c.gross)), c.deduction)
            << c.gross << " " << c.credit;
    }
}

TEST(YearEndTaxTest, HousingLoanDeduction) {
    const struct {
        qint64 loan;
        qint64 deduction;
    } cases[] = {{0, 0}, {-10, 0}, {1, 0}, {2, 1}, {5000000, 2000000}, {12000000, 4000000}};
    for (const auto &c : cases) {
        YearEndExtras extras;
        extras.housingLoan = c.loan;
        EXPECT_EQ(deductionOf(extras, salaryYear()), c.deduction) << c.loan;
    }
}

TEST(YearEndTaxTest, Credits) {
    const auto with = [](auto set) {
        YearEndExtras e;
        set(e);
        return e;
    };
    const YearEndPayrollSnap s33 = grossOnly(33600000);
    // Medical: above 3 % of the salary (1,008,000), at most 7,000,000, at 15 %.
    EXPECT_EQ(creditOf(with([](auto &e) { e.medical = 1008000; }), s33), 0);
    EXPECT_EQ(creditOf(with([](auto &e) { e.medical = 2000000; }), s33), 148800);
    EXPECT_EQ(creditOf(with([](auto &e) { e.medical = 9008000; }), s33), 1050000);
    EXPECT_EQ(creditOf(with([](auto &e) { e.medical = 20000000; }), s33), 1050000);
    // Education: at most 9,000,000 at 15 %.
    EXPECT_EQ(creditOf(with([](auto &e) { e.education = 1000000; }), s33), 150000);
    EXPECT_EQ(creditOf(with([](auto &e) { e.education = 12000000; }), s33), 1350000);
    // Donations: 15 % up to 10,000,000, 30 % above.
    EXPECT_EQ(creditOf(with([](auto &e) { e.donation = 10000000; }), s33), 1500000);
    EXPECT_EQ(creditOf(with([](auto &e) { e.donation = 12000000; }), s33), 2100000);
    EXPECT_EQ(creditOf(with([](auto &e) { e.donation = 3; }), s33), 0);   // 0.45 rounds down
    EXPECT_EQ(creditOf(with([](auto &e) { e.donation = 10; }), s33), 2);  // 1.5 rounds up
    // Pension savings: at most 6,000,000; 12 % above 55,000,000 of salary, else 15 %.
    EXPECT_EQ(creditOf(with([](auto &e) { e.pensionSavings = 8000000; }), grossOnly(60000000)),
              720000);
    EXPECT_EQ(creditOf(with([](auto &e) { e.pensionSavings = 8000000; }), grossOnly(40000000)),
              900000);
    EXPECT_EQ(creditOf(with([](auto &e) { e.pensionSavings = 4000000; }), grossOnly(55000000)),
              600000);
    EXPECT_EQ(creditOf(with([](auto &e) { e.pensionSavings = 4000000; }), grossOnly(55000001)),
              480000);
}

// The employee's social-insurance premiums are a special income deduction in full, never a
// tax credit (they were a 12 % credit of at most 1,000,000).
TEST(YearEndTaxTest, PremiumsAreDeductedFromIncomeNotCredited) {
    const YearEndTaxResult none =
        YearEndTax::calculate({}, employeeOnly(), PayrollRates{}, grossOnly(100000000));
    YearEndPayrollSnap snap = grossOnly(100000000);
    snap.health = 3456780;
    snap.longTermCare = 454230;
    snap.employment = 900000;
    const YearEndTaxResult r = YearEndTax::calculate({}, employeeOnly(), PayrollRates{}, snap);
    EXPECT_EQ(r.incomeDeduction - none.incomeDeduction, 4811010);
    EXPECT_EQ(r.taxBase, none.taxBase - 4811010);
    // The credits other than the earned-income credit are those of a year without premiums.
    EXPECT_EQ(r.taxCredit - IncomeTax::earnedIncomeTaxCredit(r.calculatedTax, 100000000),
              none.taxCredit - IncomeTax::earnedIncomeTaxCredit(none.calculatedTax, 100000000));
}
