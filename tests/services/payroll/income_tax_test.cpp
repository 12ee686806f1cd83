/*
 * Pins income tax amounts in won, first the monthly withholding and then the yearly tables and
 * credits. The first test starts each case from default inputs and rates, applies the case's own
 * changes and compares the result of incomeTax(), which chooses the calculation by tax type. The
 * second changes single rates and calls the simplified withholding directly. The rest check the
 * deduction, tax bands and credits one at a time, mostly at the bounds where a rate changes. Many
 * expected values depend on the default rates, so changing a default means working them out again.
 */
#include "services/payroll/income_tax.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A monthly base, the changes that make the case, and the tax due.
struct WithholdingCase {
    const char *name;
    qint64 base;
    std::function<void(PayrollCalcInput &, PayrollRates &)> setUp;
    qint64 tax;
};

// The employee, spouse and dependant make three persons for the table. The children are not added
// to them: they only bring a credit, which is why cases without that credit return to 237,850.
void familyOfFour(PayrollCalcInput &in) {
    in.taxFacts.hasSpouse = true;
    in.taxFacts.dependents = 1;
    in.taxFacts.childCount = 2;
}

}  // namespace

TEST(IncomeTaxWithholding, MonthlyTaxByTypeAndFamily) {
    // For cases that use the defaults: the employee alone, as earned income.
    const auto plain = [](PayrollCalcInput &, PayrollRates &) {};
    const std::vector<WithholdingCase> cases = {
        // Was 133,450 and 106,760 by the annualised formula.
        {"3,000,000, employee only: the table's 74,350", 3000000, plain, 74350},
        {"80 % withheld: 59,480", 3000000,
         [](PayrollCalcInput &in, PayrollRates &) { in.taxFacts.taxWithhold80 = true; }, 59480},
        // Was 30,710.
        {"2,000,000, employee only: the table's 19,520", 2000000, plain, 19520},
        // Three persons 237,850 less 45,830 for two children; was 345,200.
        {"5,000,000 with spouse, one dependant and two children", 5000000,
         [](PayrollCalcInput &in, PayrollRates &) { familyOfFour(in); }, 192020},
        {"one child", 5000000,
         [](PayrollCalcInput &in, PayrollRates &) {
             familyOfFour(in);
             // The yearly credit of 250,000 is 20,833 a month, cut to 20,830: 237,850 - 20,830 =
             // 217,020.
             in.taxFacts.childCount = 1;
         },
         217020},
        {"three children: the extra credit per child beyond two", 5000000,
         [](PayrollCalcInput &in, PayrollRates &) {
             familyOfFour(in);
             // 550,000 for two and 400,000 for the third make 950,000 a year, or 79,160 a month
             // after the cut: 237,850 - 79,160 = 158,690.
             in.taxFacts.childCount = 3;
         },
         158690},
        {"the child count switched off gives no child credit", 5000000,
         [](PayrollCalcInput &in, PayrollRates &r) {
             familyOfFour(in);
             // The switch wins over the count of 2 that is still in the input.
             r.showChildCount = false;
         },
         237850},
        {"a negative child count counts as none", 5000000,
         [](PayrollCalcInput &in, PayrollRates &) {
             familyOfFour(in);
             // Taken as it stands, a negative count could turn the credit into a surcharge.
             in.taxFacts.childCount = -2;
         },
         237850},
        {"spouse and dependants switched off count nobody but the employee", 5000000,
         [](PayrollCalcInput &in, PayrollRates &r) {
             familyOfFour(in);
             // Cleared so that only the number of persons affects the result.
             in.taxFacts.childCount = 0;
             // With both hidden, the stored spouse and dependant are ignored: 4,655,640 less
             // 630,000 is 4,025,640 a year, and a twelfth of that is 335,470.
             r.showHasSpouse = false;
             r.showDependents = false;
         },
         // the employee alone: tax base 39,437,600, computed tax 4,655,640, credit 630,000
         335470},
        {"deduct-self hidden: the employee is counted although cleared", 3000000,
         [](PayrollCalcInput &in, PayrollRates &r) {
             in.taxFacts.deductSelf = false;
             // A hidden field cannot have been cleared on purpose, so its false value is ignored.
             // The next case leaves the field shown, and there the same value raises the tax to
             // 87,470.
             r.showDeductSelf = false;
         },
         74350},
        {"deduct-self shown and cleared: nobody is counted", 3000000,
         [](PayrollCalcInput &in, PayrollRates &) { in.taxFacts.deductSelf = false; }, 87470},
        // The monthly table knows no disability, old age or household facts; the year-end
        // settlement applies them.
        {"disabled self, one disabled dependant and two elderly leave the month alone", 5000000,
         [](PayrollCalcInput &in, PayrollRates &) {
             // 335,470 is the amount for the employee alone, so none of these three facts may
             // count as a further person.
             in.taxFacts.disabledSelf = true;
             in.taxFacts.disabledDependents = 1;
             in.taxFacts.elderlyDependents = 2;
         },
         335470},
        {"disabled self switched off: the same", 5000000,
         [](PayrollCalcInput &in, PayrollRates &r) {
             in.taxFacts.disabledSelf = true;
             in.taxFacts.disabledDependents = 1;
             in.taxFacts.elderlyDependents = 2;
             // Hiding the field changes nothing, because the month does not use it in the first
             // place.
             r.showDisabledSelf = false;
         },
         335470},
        {"negative counts of dependants count as none", 3000000,
         [](PayrollCalcInput &in, PayrollRates &) {
             // Added as it stands, -1 would cancel out the employee and give the 87,470 of nobody
             // counted.
             in.taxFacts.dependents = -1;
             in.taxFacts.disabledDependents = -3;
             in.taxFacts.elderlyDependents = -2;
         },
         74350},
        // 2,500,000 alone pays 35,600; the household facts, shown or not, leave it there.
        {"female householder at a yearly salary of exactly 30,000,000", 2500000,
         [](PayrollCalcInput &in, PayrollRates &r) {
             // Twelve times 2,500,000 is exactly 30,000,000, the last salary within the limit.
             in.taxFacts.isFemaleHouseholder = true;
             r.showFemaleHouseholder = true;
         },
         35600},
        {"female householder above the cap (30,000,012)", 2500001,
         [](PayrollCalcInput &in, PayrollRates &r) {
             // One won more a month puts the year 12 won over the limit, yet the monthly tax is
             // the same on both sides.
             in.taxFacts.isFemaleHouseholder = true;
             r.showFemaleHouseholder = true;
         },
         35600},
        {"female householder hidden by default", 2500000,
         [](PayrollCalcInput &in, PayrollRates &) { in.taxFacts.isFemaleHouseholder = true; },
         35600},
        {"single parent and female householder", 2500000,
         [](PayrollCalcInput &in, PayrollRates &r) {
             in.taxFacts.isFemaleHouseholder = true;
             in.taxFacts.isSingleParent = true;
             r.showFemaleHouseholder = true;
         },
         35600},
        {"single parent hidden, female householder shown", 2500000,
         [](PayrollCalcInput &in, PayrollRates &r) {
             in.taxFacts.isFemaleHouseholder = true;
             // Both facts are set but only one is shown; neither reaches the monthly amount.
             in.taxFacts.isSingleParent = true;
             r.showFemaleHouseholder = true;
             r.showSingleParent = false;
         },
         35600},
        // Was 1,350 by the annualised formula; the table starts at 770,000.
        {"pay below the table's first band", 500000, plain, 0},
        {"credits above the tax give 0: 1,040 less 45,830", 1060000,
         [](PayrollCalcInput &in, PayrollRates &) { in.taxFacts.childCount = 2; }, 0},
        {"base below 1", 0, plain, 0},
        {"negative base", -500000, plain, 0},
        {"tax type NONE", 3000000,
         [](PayrollCalcInput &in, PayrollRates &) { in.taxType = QStringLiteral("NONE"); }, 0},
        {"OTHER is cut below 10 won: 80,000.4", 1000005,
         [](PayrollCalcInput &in, PayrollRates &) { in.taxType = QStringLiteral("OTHER"); }, 80000},
        {"OTHER of a pay that is not round: 80,005.04 cut to 80,000", 1000063,
         [](PayrollCalcInput &in, PayrollRates &) { in.taxType = QStringLiteral("OTHER"); }, 80000},
        {"BUSINESS at 3 %: 30,000.15", 1000005,
         [](PayrollCalcInput &in, PayrollRates &) { in.taxType = QStringLiteral("BUSINESS"); },
         30000},
        // Was rounded to 30,002.
        {"BUSINESS is cut, never rounded: 30,001.5", 1000050,
         [](PayrollCalcInput &in, PayrollRates &) { in.taxType = QStringLiteral("BUSINESS"); },
         30000},
        {"BUSINESS of 2,345,678: 70,370.34", 2345678,
         [](PayrollCalcInput &in, PayrollRates &) { in.taxType = QStringLiteral("BUSINESS"); },
         70370},
        {"BUSINESS with its own rate: 3.3 % of 1,500,500 is 49,516.5", 1500500,
         [](PayrollCalcInput &in, PayrollRates &r) {
             in.taxType = QStringLiteral("BUSINESS");
             // Shows that the rate comes from the settings: 49,516.5 is cut to whole tens, giving
             // 49,510, where rounding would give 49,520.
             r.businessIncomeRate = 0.033;
         },
         49510},
        {"OTHER keeps a negative base", -1000000,
         [](PayrollCalcInput &in, PayrollRates &) { in.taxType = QStringLiteral("OTHER"); },
         -80000},
        {"an unknown tax type is earned income", 3000000,
         [](PayrollCalcInput &in, PayrollRates &) { in.taxType = QStringLiteral("earned"); },
         74350},
    };
    for (const WithholdingCase &c : cases) {
        // New for each case, so that no switch or count carries over into the next.
        PayrollCalcInput in;
        PayrollRates rates;
        c.setUp(in, rates);
        // The name is printed on failure, since the amount alone would not tell which case broke.
        EXPECT_EQ(IncomeTax::incomeTax(c.base, in, rates), c.tax) << c.name;
    }
}

TEST(IncomeTaxWithholding, RatesTheFormulaReads) {
    PayrollRates rates;
    // The deduction is what makes a counted person lower the tax, so at 0 the employee no longer
    // matters.
    rates.personalDeduction = 0;
    PayrollCalcInput in;
    // 3,000,000 without the personal deduction: as with nobody counted.
    EXPECT_EQ(IncomeTax::simplifiedWithholdingTax(3000000, in, rates), 87470);
    // Back to the defaults, or the zero deduction would distort the next result too.
    rates = PayrollRates();
    // This rate is the whole credit for two children, not the second child's share: at 0 the full
    // 45,830 disappears and 237,850 remains.
    rates.childCredit2 = 0;
    in.taxFacts.childCount = 2;
    in.taxFacts.hasSpouse = true;
    in.taxFacts.dependents = 1;
    EXPECT_EQ(IncomeTax::simplifiedWithholdingTax(5000000, in, rates), 237850);
}

// Each band's rate applies to the part above the previous bound: 36,000,000 gives 7,500,000 plus
// 15 % of 21,000,000, which is 10,650,000. The deduction stops at 20,000,000; at 2 % for the top
// part, 400,000,000 would otherwise reach 20,750,000.
TEST(IncomeTaxTables, EarnedIncomeDeduction) {
    const struct {
        qint64 salary;
        qint64 deduction;
    } cases[] = {
        {0, 0},
        {5, 4},  // 3.5 rounds away from zero
        {3000000, 2100000},
        {5000000, 3500000},
        {5000001, 3500000},
        {15000000, 7500000},
        {36000000, 10650000},
        {45000000, 12000000},
        {100000000, 14750000},
        {200000000, 16750000},
        {362500000, 20000000},
        {400000000, 20000000},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IncomeTax::earnedIncomeDeduction(c.salary), c.deduction) << c.salary;
    }
}

// The tax is the band's rate on the whole base less a fixed amount: 23,850,000 at 15 % is
// 3,577,500, less 1,260,000 is 2,317,500. Neighbouring bands meet at their bound, so 14,000,000
// gives 840,000 by either rate and one won more causes no jump.
TEST(IncomeTaxTables, BasicTaxBandsIncludeTheirUpperBound) {
    const struct {
        qint64 taxBase;
        qint64 tax;
    } cases[] = {
        {0, 0},
        {25, 2},  // 1.5
        {13650000, 819000},
        {14000000, 840000},
        {14000001, 840000},  // 2,100,000.15 - 1,260,000
        {23850000, 2317500},
        {50000000, 6240000},
        {50000001, 6240000},
        {88000000, 15360000},
        {150000000, 37060000},
        {300000000, 94060000},
        {500000000, 174060000},
        {1000000000, 384060000},
        {1500000000, 609060000},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IncomeTax::basicTax(c.taxBase), c.tax) << c.taxBase;
    }
}

// The credit is 55 % of the tax up to 1,300,000 and 30 % of the rest, limited by a cap that
// depends on the salary. A tax of 2,317,500 would earn 1,020,250, but a salary of 36,000,000 caps
// it at 716,000. No tax, or a negative one, earns no credit.
TEST(IncomeTaxTables, EarnedIncomeTaxCreditAndItsCap) {
    const struct {
        qint64 tax;
        qint64 salary;
        qint64 credit;
    } credits[] = {
        {0, 36000000, 0},
        {-5, 36000000, 0},
        {819000, 24000000, 450450},
        {1300000, 30000000, 715000},
        {1300001, 30000000, 715000},
        {1300002, 30000000, 715001},  // 715,000.6
        {2317500, 36000000, 716000},
        {5152500, 60000000, 660000},
    };
    for (const auto &c : credits) {
        EXPECT_EQ(IncomeTax::earnedIncomeTaxCredit(c.tax, c.salary), c.credit) << c.tax;
    }
    // From 33,000,000 the cap falls by 8,000 for each million of salary, so 34,000,000 gives
    // 732,000, until it reaches 660,000 at 43,000,000.
    const struct {
        qint64 salary;
        qint64 cap;
    } caps[] = {
        {33000000, 740000},  {34000000, 732000},  {36000000, 716000},
        {43000000, 660000},  {70000000, 660000},  {100000000, 540000},
        {120000000, 500000}, {150000000, 380000}, {200000000, 200000},
    };
    for (const auto &c : caps) {
        EXPECT_EQ(IncomeTax::earnedIncomeCreditCap(c.salary), c.cap) << c.salary;
    }
}

// These are yearly amounts, of which the monthly tax takes a twelfth. Beyond two children each
// adds 400,000, so four give 550,000 + 800,000 = 1,350,000. A negative count gives 0.
TEST(IncomeTaxTables, ChildCredit) {
    const PayrollRates rates;
    EXPECT_EQ(IncomeTax::childCredit(-1, rates), 0);
    EXPECT_EQ(IncomeTax::childCredit(0, rates), 0);
    EXPECT_EQ(IncomeTax::childCredit(1, rates), 250000);
    EXPECT_EQ(IncomeTax::childCredit(2, rates), 550000);
    EXPECT_EQ(IncomeTax::childCredit(4, rates), 1350000);
}
