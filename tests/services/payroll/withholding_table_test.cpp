#include "services/payroll/income_tax.h"
#include "services/payroll/withholding_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

// The employee, a spouse from two persons on, dependants beyond that.
PayrollCalcInput withPersons(int persons) {
    PayrollCalcInput in;
    in.taxFacts.deductSelf = true;
    in.taxFacts.hasSpouse = persons >= 2;
    in.taxFacts.dependents = std::max(0, persons - 2);
    return in;
}

struct TableRow {
    qint64 pay;
    int persons;
    qint64 tax;
};

}  // namespace

// Rows as the national table publishes them. The row 3,500,000 for one person, step by step:
//   band 3,500,000-3,520,000, representative pay 3,510,000, yearly 42,120,000;
//   earned-income deduction 7,500,000 + 15 % x 27,120,000 = 11,568,000;
//   personal deduction 1,500,000; pension 4.5 % x 3,510,000 x 12 = 1,895,400;
//   special deduction 3,100,000 + 4 % x 42,120,000 - 5 % x 12,120,000 = 4,178,800;
//   tax base 42,120,000 - 11,568,000 - 1,500,000 - 1,895,400 - 4,178,800 = 22,977,800;
//   computed tax 15 % x 22,977,800 - 1,260,000 = 2,186,670;
//   credit 275,000 + 30 % x 1,686,670 = 781,001, held to 660,000 (yearly pay up to 55,000,000);
//   (2,186,670 - 660,000) / 12 = 127,222.5, cut below 10 won: 127,220.
TEST(WithholdingTable, PublishedRowsToTheWon) {
    const TableRow rows[] = {
        {1060000, 1, 1040},     {1060000, 2, 0},        {2303333, 1, 29160},
        {3500000, 1, 127220},   {3500000, 2, 102220},   {3500000, 4, 49340},
        {5830000, 1, 450470},   {7220000, 1, 782600},   {9900000, 2, 1401010},
        {10000000, 1, 1507400}, {10000000, 3, 1200840}, {10000000, 11, 960840},
        {3000000, 1, 74350},  // 133,450 by the annualised formula before
    };
    const PayrollRates rates;
    for (const TableRow &row : rows) {
        EXPECT_EQ(IncomeTax::incomeTax(row.pay, withPersons(row.persons), rates), row.tax)
            << row.pay << " for " << row.persons;
        EXPECT_EQ(WithholdingTable::monthlyTax(row.pay, row.persons, 1500000), row.tax)
            << row.pay << " for " << row.persons;
    }
}

TEST(WithholdingTable, BandsAndTheirRepresentativePay) {
    const struct {
        qint64 pay;
        qint64 representative;
    } cases[] = {
        {769999, 0},        {770000, 772500},   {774999, 772500},   {775000, 777500},
        {1060000, 1062500}, {1499999, 1497500}, {1500000, 1505000}, {2303333, 2305000},
        {2999999, 2995000}, {3000000, 3010000}, {3500000, 3510000}, {3519999, 3510000},
        {3520000, 3530000}, {9999999, 9990000},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(WithholdingTable::representativePay(c.pay), c.representative) << c.pay;
    }
    // Every pay of one band pays the same; below the first band nothing.
    EXPECT_EQ(WithholdingTable::monthlyTax(769999, 1, 1500000), 0);
    EXPECT_EQ(WithholdingTable::monthlyTax(3519999, 1, 1500000), 127220);
    EXPECT_EQ(WithholdingTable::monthlyTax(9980000, 1, 1500000),
              WithholdingTable::monthlyTax(9999999, 1, 1500000));
}

TEST(WithholdingTable, SpecialDeductionByYearlyPayAndPersons) {
    const struct {
        qint64 yearly;
        int persons;
        qint64 deduction;
    } cases[] = {
        {30000000, 1, 4300000},    // 3,100,000 + 1,200,000
        {30000000, 2, 4800000},    // 3,600,000 + 1,200,000
        {30000000, 3, 7100000},    // 5,000,000 + 2,100,000
        {42120000, 1, 4178800},    // 3,100,000 + 1,684,800 - 606,000
        {42120000, 3, 7427200},    // 5,000,000 + 2,948,400 - 606,000 + 84,800 above 40,000,000
        {39990000, 3, 7299800},    // 5,000,000 + 2,799,300 - 499,500, nothing above 40,000,000
        {60000000, 1, 4000000},    // 3,100,000 + 1.5 %
        {60000000, 2, 4800000},    // 3,600,000 + 2 %
        {60000000, 4, 8800000},    // 5,000,000 + 3,000,000 + 800,000
        {120000000, 1, 3700000},   // 3,100,000 + 0.5 %
        {120000000, 2, 4800000},   // 3,600,000 + 1 %
        {120000000, 3, 11800000},  // 5,000,000 + 3,600,000 + 3,200,000
        {30000000, 0, 4300000},    // nobody counted: the one-person column
    };
    for (const auto &c : cases) {
        EXPECT_EQ(WithholdingTable::specialDeduction(c.yearly, c.persons), c.deduction)
            << c.yearly << " for " << c.persons;
    }
}

TEST(WithholdingTable, AboveTheTopRowAddsByBand) {
    // The one-person top row is 1,507,400; pay above 10,000,000 adds the band's share.
    const struct {
        qint64 pay;
        qint64 tax;
    } cases[] = {
        {10000001, 1532400},    // + 25,000 + 0.343
        {10000030, 1532410},    // + 25,000 + 10.29
        {12000000, 2218400},    // + 25,000 + 2,000,000 x 98 % x 35 %
        {14000000, 2904400},    // + 1,397,000, where both bands meet
        {20000000, 5138800},    // + 1,397,000 + 6,000,000 x 98 % x 38 %
        {29000000, 8510000},    // + 6,610,600 + 1,000,000 x 98 % x 40 %
        {40000000, 12902000},   // + 7,394,600 + 10,000,000 x 40 %
        {50000000, 17002000},   // + 13,394,600 + 5,000,000 x 42 %
        {100000000, 38392000},  // + 31,034,600 + 13,000,000 x 45 %
    };
    for (const auto &c : cases) {
        EXPECT_EQ(WithholdingTable::monthlyTax(c.pay, 1, 1500000), c.tax) << c.pay;
    }
    // The top row of the person count is the start: 960,840 for eleven persons.
    EXPECT_EQ(WithholdingTable::monthlyTax(12000000, 11, 1500000), 960840 + 711000);
}

TEST(WithholdingTable, BeyondElevenPersonsEachTakesOffWhatTheEleventhDid) {
    // At 3,500,000: ten persons 14,010, eleven 10,640, so each further person 3,370 less.
    const struct {
        int persons;
        qint64 tax;
    } cases[] = {{10, 14010}, {11, 10640}, {12, 7270}, {13, 3900},
                 {14, 530},   {15, 0},     {30, 0},    {std::numeric_limits<int>::max(), 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(WithholdingTable::monthlyTax(3500000, c.persons, 1500000), c.tax) << c.persons;
        EXPECT_EQ(IncomeTax::incomeTax(3500000, withPersons(c.persons), PayrollRates()), c.tax)
            << c.persons;
    }
    // Above the top row as well: 960,840 less 30,000 a person.
    EXPECT_EQ(WithholdingTable::monthlyTax(10000000, 13, 1500000), 900840);
}

TEST(WithholdingTable, MonthlyChildCreditCutsEachYearlyAmount) {
    const PayrollRates rates;
    const struct {
        int children;
        qint64 credit;
    } cases[] = {
        {-1, 0}, {0, 0}, {1, 20830}, {2, 45830}, {3, 79160}, {4, 112490},  // not 1,350,000 / 12
    };
    for (const auto &c : cases) {
        EXPECT_EQ(WithholdingTable::monthlyChildCredit(c.children, rates), c.credit) << c.children;
    }
    PayrollRates stored = rates;
    stored.childCredit1 = 150000;
    stored.childCredit2 = 350000;
    stored.childCreditExtra = 300000;
    EXPECT_EQ(WithholdingTable::monthlyChildCredit(1, stored), 12500);
    EXPECT_EQ(WithholdingTable::monthlyChildCredit(3, stored), 29160 + 25000);
}

TEST(WithholdingTable, ChildrenAndTheEightyPercentChoiceOnTheTableAmount) {
    const struct {
        const char *name;
        qint64 pay;
        int persons;
        int children;
        bool eighty;
        qint64 tax;
    } cases[] = {
        {"one child", 3500000, 1, 1, false, 127220 - 20830},
        {"two children", 3500000, 1, 2, false, 127220 - 45830},
        {"three children", 3500000, 1, 3, false, 127220 - 79160},
        {"the credit never takes the tax below 0", 1060000, 1, 1, false, 0},
        {"80 %: 101,776 cut to 101,770", 3500000, 1, 0, true, 101770},
        {"80 % after the child credit: 3,510 x 0.8 = 2,808", 3500000, 4, 2, true, 2800},
        {"80 % of pay below the first band", 700000, 1, 0, true, 0},
    };
    for (const auto &c : cases) {
        PayrollCalcInput in = withPersons(c.persons);
        in.taxFacts.childCount = c.children;
        in.taxFacts.taxWithhold80 = c.eighty;
        EXPECT_EQ(IncomeTax::incomeTax(c.pay, in, PayrollRates()), c.tax) << c.name;
    }
}
