/*
 * Checks the rules that the payroll value types work out from their own fields, with no database
 * involved: label text, lock and step flags read from a status, copying a pay profile with
 * changes, and comparing net pay between two months. Most tests run a table of cases through one
 * method. sampleProfile, otherFacts and expectSameProfile serve the copy tests; changeRow builds
 * the input of the comparison tests.
 */
#include "models/allowance_type.h"
#include "models/deduction_type.h"
#include "models/leave_allowance_settlement.h"
#include "models/pay_profile.h"
#include "models/payroll.h"
#include "models/payroll_comparison.h"
#include "models/payroll_period.h"
#include "models/payroll_pipeline.h"
#include "models/severance_settlement.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Separates the parts of an extra text with a middle dot; a text with a single part has none.
const QString sep = QStringLiteral(" \u00B7 ");

struct AllowanceExtraCase {
    bool taxable;
    bool fixed;
    bool active;
    QString extra;
};

// The tax part is present in each case, as 과세 or 비과세. 고정 is added when the allowance is fixed and
// 미사용 when it is not active, in that order: not taxable, fixed and inactive gives 비과세 · 고정 · 미사용.
TEST(AllowanceTypeTest, ExtraSumsUpTaxableFixedAndInactiveFlags) {
    const AllowanceExtraCase cases[] = {
        {true, true, true, "과세" + sep + "고정"},
        {false, false, true, "비과세"},
        {false, true, false, "비과세" + sep + "고정" + sep + "미사용"},
        {true, false, false, "과세" + sep + "미사용"},
    };
    for (const auto &c : cases) {
        const AllowanceType type{.id = 1,
                                 .code = "POSITION",
                                 .name = "직책수당",
                                 .isTaxable = c.taxable,
                                 .isFixed = c.fixed,
                                 .description = std::nullopt,
                                 .isActive = c.active};
        EXPECT_EQ(type.extra(), c.extra);
    }
}

// Same build as for allowances: 법정 or 약정 comes first, and 미사용 follows when the type is inactive.
TEST(DeductionTypeTest, ExtraSumsUpStatutoryAndInactiveFlags) {
    const struct {
        bool statutory;
        bool active;
        QString extra;
    } cases[] = {
        {true, true, "법정"},
        {false, true, "약정"},
        {true, false, "법정" + sep + "미사용"},
        {false, false, "약정" + sep + "미사용"},
    };
    for (const auto &c : cases) {
        const DeductionType type{.id = 1,
                                 .code = "UNION",
                                 .name = "조합비",
                                 .isStatutory = c.statutory,
                                 .description = std::nullopt,
                                 .isActive = c.active};
        EXPECT_EQ(type.extra(), c.extra);
    }
}

// A pay month and a single payroll hold separate statuses but must read them alike. The comparison
// is case-sensitive, so "paid" does not lock.
TEST(PayrollLockTest, PayMonthsAndPayrollsLockOnTheirOwnStatus) {
    const struct {
        const char *status;
        bool locked;
    } cases[] = {
        {"CALCULATED", false}, {"DRAFT", false}, {"CONFIRMED", true},
        {"LOCKED", true},      {"paid", false},
    };
    for (const auto &c : cases) {
        PayrollPeriod period;
        period.status = c.status;
        Payroll payroll;
        payroll.status = c.status;
        EXPECT_EQ(period.isLocked(), c.locked) << c.status;
        EXPECT_EQ(payroll.isLocked(), c.locked) << c.status;
    }
}

// Narrower than the payroll rule: LOCKED locks a pay month but means nothing to a settlement.
// Using one shared check for both would break the last rows here.
TEST(SettlementLockTest, OnlyConfirmedLocksASettlement) {
    const struct {
        const char *status;
        bool locked;
    } cases[] = {
        {"DRAFT", false}, {"CALCULATED", false}, {"CONFIRMED", true},
        {"PAID", false},  {"LOCKED", false},     {"Confirmed", false},
    };
    for (const auto &c : cases) {
        LeaveAllowanceSettlement leave;
        leave.status = c.status;
        SeveranceSettlement severance;
        severance.status = c.status;
        EXPECT_EQ(leave.isLocked(), c.locked) << c.status;
        EXPECT_EQ(severance.isLocked(), c.locked) << c.status;
    }
}

// The steps build on each other: a paid month also counts as confirmed and calculated. LOCKED
// counts as paid here, although the locked-month notice words it as confirmed. An absent status,
// an empty one and one in lower case reach no step.
TEST(PayrollPipelineTest, StepFlagsFollowThePayMonthStatus) {
    const struct {
        std::optional<QString> status;
        bool calculated;
        bool confirmed;
        bool paid;
    } cases[] = {
        {std::nullopt, false, false, false}, {"OPEN", false, false, false},
        {"CALCULATED", true, false, false},  {"CONFIRMED", true, true, false},
        {"PAID", true, true, true},          {"LOCKED", true, true, true},
        {"calculated", false, false, false}, {"", false, false, false},
    };
    for (const auto &c : cases) {
        PayrollPipeline pipeline;
        pipeline.periodStatus = c.status;
        // An absent status gets its own name so that a failure can be told from the case with
        // empty text.
        const std::string name = c.status ? c.status->toStdString() : "(absent)";
        EXPECT_EQ(pipeline.calculated(), c.calculated) << name;
        EXPECT_EQ(pipeline.confirmed(), c.confirmed) << name;
        EXPECT_EQ(pipeline.paid(), c.paid) << name;
    }
}

// The values are chosen to expose mix-ups in copyWith. The four deduction flags are all true, so
// switching one off stands out, and the four family counts are 1, 2, 3 and 4, so a swapped pair
// would differ.
PayProfile sampleProfile() {
    PayProfile p;
    p.employeeId = 5;
    p.weeklyHours = 40.0;
    p.weeklyDays = 5.0;
    p.deductNp = true;
    p.deductHi = true;
    p.deductLtc = true;
    p.deductEi = true;
    p.taxType = "EARNED";
    p.taxFacts = {.deductSelf = true,
                  .hasSpouse = false,
                  .dependents = 1,
                  .childCount = 2,
                  .disabledSelf = false,
                  .disabledDependents = 3,
                  .elderlyDependents = 4,
                  .isSingleParent = false,
                  .isFemaleHouseholder = false,
                  .taxWithhold80 = false};
    p.employeeNo = "E005";
    p.employeeName = "이서연";
    p.departmentName = "개발팀";
    p.employmentType = "REGULAR";
    return p;
}

// Has to differ from sampleProfile in all ten facts, for example dependents 9 against 1 and
// childCount 0 against 2. A fact with the same value in both would hide a copy that missed it.
FamilyTaxFacts otherFacts() {
    return {.deductSelf = false,
            .hasSpouse = true,
            .dependents = 9,
            .childCount = 0,
            .disabledSelf = true,
            .disabledDependents = 7,
            .elderlyDependents = 8,
            .isSingleParent = true,
            .isFemaleHouseholder = true,
            .taxWithhold80 = true};
}

// Compares field by field so that a failure names the field. A field added to PayProfile must be
// added here too, or the copy tests will not notice it. The hours and days are copied, not
// calculated, so exact comparison is right.
void expectSameProfile(const PayProfile &a, const PayProfile &b) {
    EXPECT_EQ(a.employeeId, b.employeeId);
    EXPECT_EQ(a.weeklyHours, b.weeklyHours);
    EXPECT_EQ(a.weeklyDays, b.weeklyDays);
    EXPECT_EQ(a.deductNp, b.deductNp);
    EXPECT_EQ(a.deductHi, b.deductHi);
    EXPECT_EQ(a.deductLtc, b.deductLtc);
    EXPECT_EQ(a.deductEi, b.deductEi);
    EXPECT_EQ(a.taxType, b.taxType);
    EXPECT_TRUE(a.taxFacts == b.taxFacts);
    EXPECT_EQ(a.employeeNo, b.employeeNo);
    EXPECT_EQ(a.employeeName, b.employeeName);
    EXPECT_EQ(a.departmentName, b.departmentName);
    EXPECT_EQ(a.employmentType, b.employmentType);
}

// Each setting given alone changes that field and no other, so a crossed
// assignment (one setting copied into its neighbour) shows up.
TEST(PayProfileTest, CopyWithReplacesExactlyTheSettingsGiven) {
    const PayProfile base = sampleProfile();
    const struct {
        const char *name;
        PayProfileChanges changes;
        // Makes by hand the change that copyWith should make, on a copy of the base. The result is
        // compared in full, which also catches a field that changed without being asked to.
        std::function<void(PayProfile &)> expected;
    } cases[] = {
        {"nothing", {}, [](PayProfile &) {}},
        {"weeklyHours", {.weeklyHours = 20.5}, [](PayProfile &p) { p.weeklyHours = 20.5; }},
        {"weeklyDays", {.weeklyDays = 3.0}, [](PayProfile &p) { p.weeklyDays = 3.0; }},
        {"deductNp", {.deductNp = false}, [](PayProfile &p) { p.deductNp = false; }},
        {"deductHi", {.deductHi = false}, [](PayProfile &p) { p.deductHi = false; }},
        {"deductLtc", {.deductLtc = false}, [](PayProfile &p) { p.deductLtc = false; }},
        {"deductEi", {.deductEi = false}, [](PayProfile &p) { p.deductEi = false; }},
        {"taxType", {.taxType = QStringLiteral("NONE")}, [](PayProfile &p) { p.taxType = "NONE"; }},
        // The family and tax facts go as one: every one of the ten differs from the base.
        {"taxFacts", {.taxFacts = otherFacts()}, [](PayProfile &p) { p.taxFacts = otherFacts(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PayProfile expected = base;
        c.expected(expected);
        expectSameProfile(base.copyWith(c.changes), expected);
    }
}

// The three settings are not neighbours of one kind: a flag, a text and the whole group of facts.
// The settings left out must still come from the base.
TEST(PayProfileTest, CopyWithTakesSeveralSettingsAtOnce) {
    const PayProfile base = sampleProfile();
    const PayProfile copy = base.copyWith(
        {.deductNp = false, .taxType = QStringLiteral("OTHER"), .taxFacts = otherFacts()});
    PayProfile expected = base;
    expected.deductNp = false;
    expected.taxType = "OTHER";
    expected.taxFacts = otherFacts();
    expectSameProfile(copy, expected);
}

// The kind is taken as given and not checked against the amounts, so a test can build a row such
// as "added" with 0 in both months.
PayrollChangeRow changeRow(PayrollChangeKind kind, std::optional<qint64> previous,
                           std::optional<qint64> current) {
    PayrollChangeRow row;
    row.employeeName = "사원";
    row.employeeNo = "E001";
    row.kind = kind;
    row.previousNet = previous;
    row.currentNet = current;
    return row;
}

// The ratio is (current - previous) / previous, with an absent current net counted as 0: 2000000
// to nothing gives -1.0. A previous net of 0 or none has no ratio, which avoids dividing by zero.
// The sign of a negative base is kept: from -100 to 100 is 200 / -100, so -2.0.
TEST(PayrollChangeRowTest, NetRatioIsTheRelativeChangeAgainstThePreviousNet) {
    const struct {
        std::optional<qint64> previous;
        std::optional<qint64> current;
        std::optional<double> ratio;
    } cases[] = {
        {100, 110, 0.1},          {100, 90, -0.1},
        {200, 200, 0.0},          {2000000, std::nullopt, -1.0},
        {0, 50000, std::nullopt}, {std::nullopt, 50000, std::nullopt},
        {-100, 100, -2.0},
    };
    for (const auto &c : cases) {
        const auto ratio = changeRow(PayrollChangeKind::changed, c.previous, c.current).netRatio();
        // Stops the test when just one side has a value, so the dereferences below are valid.
        ASSERT_EQ(ratio.has_value(), c.ratio.has_value());
        if (ratio) {
            EXPECT_DOUBLE_EQ(*ratio, *c.ratio);
        }
    }
}

// The limit is inclusive in both directions: 100 to 110 or 90 counts, 109 or 91 does not. From 0
// there is no ratio, so a move to 50000 counts as notable while 0 to 0 does not. Added and removed
// rows count whatever their amounts, even with 0 in both months.
TEST(PayrollComparisonTest, NotableRowsAreNewGoneOrMovedByATenth) {
    const struct {
        const char *name;
        PayrollChangeRow row;
        bool notable;
    } cases[] = {
        {"up exactly a tenth", changeRow(PayrollChangeKind::changed, 100, 110), true},
        {"up just under a tenth", changeRow(PayrollChangeKind::changed, 100, 109), false},
        {"down exactly a tenth", changeRow(PayrollChangeKind::changed, 100, 90), true},
        {"down just under a tenth", changeRow(PayrollChangeKind::changed, 100, 91), false},
        {"up from nothing", changeRow(PayrollChangeKind::changed, 0, 50000), true},
        {"nothing both months", changeRow(PayrollChangeKind::changed, 0, 0), false},
        {"same net", changeRow(PayrollChangeKind::same, 2500000, 2500000), false},
        {"added", changeRow(PayrollChangeKind::added, std::nullopt, 1000), true},
        {"removed", changeRow(PayrollChangeKind::removed, 1000, std::nullopt), true},
        {"added though equal", changeRow(PayrollChangeKind::added, 0, 0), true},
    };
    for (const auto &c : cases) {
        PayrollComparison comparison;
        // With a single row, the size of the result is the yes or no answer.
        comparison.rows = {c.row};
        EXPECT_EQ(comparison.notable().size(), c.notable ? 1 : 0) << c.name;
    }
}

// The lists are filters over the rows and must not regroup them by kind: notable returns removed,
// added and changed rows mixed, in their original order.
TEST(PayrollComparisonTest, ListsKeepRowOrder) {
    PayrollComparison comparison;
    comparison.rows = {changeRow(PayrollChangeKind::removed, 1000, std::nullopt),
                       changeRow(PayrollChangeKind::same, 500, 500),
                       changeRow(PayrollChangeKind::added, std::nullopt, 2000),
                       changeRow(PayrollChangeKind::changed, 1000, 1500),
                       changeRow(PayrollChangeKind::removed, 3000, std::nullopt),
                       changeRow(PayrollChangeKind::added, std::nullopt, 4000)};
    for (int i = 0; i < comparison.rows.size(); ++i) {
        // Replaces the number that changeRow gives to all rows with the row's position, so the
        // joined numbers show which rows were picked and in what order.
        comparison.rows[i].employeeNo = QString::number(i);
    }
    const auto numbers = [](const QList<PayrollChangeRow> &rows) {
        QStringList out;
        for (const auto &row : rows) {
            out << row.employeeNo;
        }
        return out.join(',');
    };
    EXPECT_EQ(numbers(comparison.added()), "2,5");
    EXPECT_EQ(numbers(comparison.removed()), "0,4");
    // Row 1 is missing because its net stayed the same; row 3 is there because 1000 to 1500 is a
    // rise of a half.
    EXPECT_EQ(numbers(comparison.notable()), "0,2,3,4,5");
}

TEST(PayrollComparisonTest, TotalsCountAnAbsentNetAsZero) {
    PayrollComparison comparison;
    comparison.rows = {changeRow(PayrollChangeKind::removed, 2000000, std::nullopt)};
    EXPECT_EQ(comparison.currentTotal(), 0);
    EXPECT_EQ(comparison.previousTotal(), 2000000);
    // The difference is current minus previous, so a month that costs less gives a negative
    // number.
    EXPECT_EQ(comparison.totalDiff(), -2000000);

    comparison.rows << changeRow(PayrollChangeKind::added, std::nullopt, 3100000)
                    << changeRow(PayrollChangeKind::changed, 1500000, 1450000);
    // Current is 0 + 3100000 + 1450000 = 4550000 and previous is 2000000 + 0 + 1500000 = 3500000,
    // which leaves 1050000. The removed row adds to previous alone and the added row to current
    // alone.
    EXPECT_EQ(comparison.currentTotal(), 4550000);
    EXPECT_EQ(comparison.previousTotal(), 3500000);
    EXPECT_EQ(comparison.totalDiff(), 1050000);

    // A comparison without rows is valid: the total is 0 and the list is empty.
    const PayrollComparison empty;
    EXPECT_EQ(empty.totalDiff(), 0);
    EXPECT_TRUE(empty.notable().isEmpty());
}

}  // namespace
