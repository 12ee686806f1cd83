/*
 * Covers the life of a pay profile: fitted to the employment type, stored, listed and mapped from
 * a database row. Three calls treat an employee without a stored row differently:
 * ensurePayProfiles writes a fitted row, payProfiles lists fitted values without writing, and
 * payProfile returns a plain default that ignores the type. Once upsertPayProfile has stored a
 * row, that row wins over the fitted values. The mapper test at the end needs no database and
 * builds its rows by hand.
 */
#include "org_store_fixture.h"

#include "db/db_utils.h"
#include "db/pay_row_mapper.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Values are matched to names by position, so both lists must have the same length and order.
SqlRow rowOf(const QStringList &names, std::vector<SqlValue> values) {
    return SqlRow(std::make_shared<const QStringList>(names), std::move(values));
}

}  // namespace

class PayProfileTest : public OrgStoreTest {
protected:
    // Adds the employee only; no profile row exists until a test calls ensurePayProfiles or
    // upsertPayProfile.
    qint64 hire(const char *no, const char *type, double weeklyHours = 40.0,
                const char *status = "ACTIVE") {
        Employee e = employee(QString::fromUtf8(no));
        e.employmentType = QString::fromUtf8(type);
        e.weeklyWorkHours = weeklyHours;
        e.employmentStatus = QString::fromUtf8(status);
        return addEmployee(e);
    }
};

TEST_F(PayProfileTest, EnsureFitsTheProfileToTheEmploymentType) {
    // weeklyWorkHours is what the employee record says; hours and days are what the fitted profile
    // must hold.
    struct Case {
        const char *type;
        double weeklyWorkHours;
        double hours;
        double days;
        bool insured;  // pension, health and long-term care
        const char *taxType;
    };
    // The first three types get 15 hours over 1 day whatever the record says: 40, 20 and 8 all
    // become 15. The others keep their own hours over 5 days, as REGULAR does with 35.
    const std::vector<Case> cases = {
        // 15 hours reach the threshold of the four insurances; income tax by the table.
        {"PART_TIME", 40.0, 15.0, 1.0, true, "EARNED"},
        {"SHORT_TIME", 20.0, 15.0, 1.0, true, "EARNED"},
        {"DAILY", 8.0, 15.0, 1.0, false, "NONE"},
        {"REGULAR", 35.0, 35.0, 5.0, true, "EARNED"},
        {"CONTRACT", 40.0, 40.0, 5.0, true, "EARNED"},
        {"part_time", 30.0, 30.0, 5.0, true, "EARNED"},  // codes compare exactly
    };
    std::vector<qint64> ids;
    for (size_t i = 0; i < cases.size(); ++i) {
        // The temporary QByteArray lives until the end of this full expression, and hire copies
        // the text into a QString before that.
        ids.push_back(hire(QByteArray::number(qint64(i)).constData(), cases[i].type,
                           cases[i].weeklyWorkHours));
    }
    ops->ensurePayProfiles();
    ASSERT_EQ(count(QStringLiteral("pay_profiles")), qint64(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.type);
        const PayProfile p = ops->payProfile(ids[i]);
        EXPECT_DOUBLE_EQ(p.weeklyHours, c.hours);
        EXPECT_DOUBLE_EQ(p.weeklyDays, c.days);
        EXPECT_EQ(p.deductNp, c.insured);
        EXPECT_EQ(p.deductHi, c.insured);
        EXPECT_EQ(p.deductLtc, c.insured);
        // Employment insurance is expected for every case, the day worker included, so it stands
        // outside the insured flag.
        EXPECT_TRUE(p.deductEi);
        EXPECT_EQ(p.taxType, QString::fromUtf8(c.taxType));
        EXPECT_TRUE(p.taxFacts.deductSelf);
        EXPECT_FALSE(p.taxFacts.hasSpouse);
        EXPECT_EQ(p.taxFacts.dependents, 0);
        EXPECT_EQ(p.taxFacts.childCount, 0);
        EXPECT_FALSE(p.taxFacts.taxWithhold80);
    }
}

// A profile set by hand must not be refitted, neither by a later ensurePayProfiles nor because the
// employment type has changed.
TEST_F(PayProfileTest, SavedProfileSurvivesEnsureAndTypeChanges) {
    const qint64 id = hire("E1", "REGULAR");
    PayProfile p = ops->payProfile(id);
    // These values differ both from the default of 40 hours over 5 days and from the part-time fit
    // of 15 over 1, so a refit would show. The deduction flags are mixed for the same reason: a
    // swapped column would be noticed.
    p.weeklyHours = 32.5;
    p.weeklyDays = 4.0;
    p.deductNp = false;
    p.deductHi = true;
    p.deductLtc = false;
    p.deductEi = false;
    p.taxType = QStringLiteral("BUSINESS");
    p.taxFacts = {.deductSelf = false,
                  .hasSpouse = true,
                  .dependents = 3,
                  .childCount = 2,
                  .disabledSelf = true,
                  .disabledDependents = 1,
                  .elderlyDependents = 2,
                  .isSingleParent = true,
                  .isFemaleHouseholder = true,
                  .taxWithhold80 = true};
    ops->upsertPayProfile(p);

    // Were the stored row fitted again, PART_TIME would bring it to 15 hours over 1 day.
    Employee e = *ops->employeeById(id);
    e.employmentType = QStringLiteral("PART_TIME");
    ops->updateEmployee(e);
    ops->ensurePayProfiles();

    const PayProfile stored = ops->payProfile(id);
    EXPECT_DOUBLE_EQ(stored.weeklyHours, 32.5);
    EXPECT_DOUBLE_EQ(stored.weeklyDays, 4.0);
    EXPECT_FALSE(stored.deductNp);
    EXPECT_TRUE(stored.deductHi);
    EXPECT_FALSE(stored.deductLtc);
    EXPECT_FALSE(stored.deductEi);
    EXPECT_EQ(stored.taxType, QStringLiteral("BUSINESS"));
    EXPECT_TRUE(stored.taxFacts == p.taxFacts);
    // The type is read from the employee, not from the saved profile: p was loaded while it was
    // still REGULAR.
    EXPECT_EQ(stored.employmentType, QStringLiteral("PART_TIME"));

    // A second save replaces every setting of the one row.
    p.taxType = QStringLiteral("OTHER");
    // Going from true to false and from 3 to 0 shows that an update writes false and zero as
    // values instead of skipping them.
    p.taxFacts.hasSpouse = false;
    p.taxFacts.dependents = 0;
    ops->upsertPayProfile(p);
    EXPECT_EQ(count(QStringLiteral("pay_profiles")), 1);
    EXPECT_EQ(ops->payProfile(id).taxType, QStringLiteral("OTHER"));
    EXPECT_FALSE(ops->payProfile(id).taxFacts.hasSpouse);
    EXPECT_EQ(ops->payProfile(id).taxFacts.dependents, 0);
}

// The default is 40 hours over 5 days even for this part-timer, whom ensurePayProfiles would give
// 15 over 1. Names, department and type still come from the employee.
TEST_F(PayProfileTest, MissingProfileReadsTheDefaultAndWritesNothing) {
    Employee e = employee(QStringLiteral("E9"), QStringLiteral("김기본"));
    e.employmentType = QStringLiteral("PART_TIME");
    const qint64 id = addEmployee(e);
    const PayProfile p = ops->payProfile(id);
    EXPECT_EQ(p.employeeId, id);
    EXPECT_DOUBLE_EQ(p.weeklyHours, 40.0);
    EXPECT_DOUBLE_EQ(p.weeklyDays, 5.0);
    EXPECT_TRUE(p.deductNp && p.deductHi && p.deductLtc && p.deductEi);
    EXPECT_EQ(p.taxType, QStringLiteral("EARNED"));
    EXPECT_TRUE(p.taxFacts.deductSelf);
    const FamilyTaxFacts &f = p.taxFacts;
    EXPECT_FALSE(f.hasSpouse || f.disabledSelf || f.isSingleParent || f.isFemaleHouseholder ||
                 f.taxWithhold80);
    EXPECT_EQ(p.employeeNo, QStringLiteral("E9"));
    EXPECT_EQ(p.employeeName, QStringLiteral("김기본"));
    EXPECT_EQ(p.departmentName, QStringLiteral("HQ팀"));
    EXPECT_EQ(p.employmentType, QStringLiteral("PART_TIME"));
    EXPECT_EQ(count(QStringLiteral("pay_profiles")), 0);

    // An id without an employee does not throw: the answer carries the id asked for and leaves the
    // employee fields empty.
    const PayProfile nobody = ops->payProfile(id + 1);
    EXPECT_EQ(nobody.employeeId, id + 1);
    EXPECT_FALSE(nobody.employeeNo.has_value());
    EXPECT_FALSE(nobody.employeeName.has_value());
}

// Hired out of order to show the sorting by number. RESIGNED and LEAVE both drop out, so two of
// the four remain.
TEST_F(PayProfileTest, ListHoldsActiveEmployeesByNumberWithJoinedNames) {
    hire("E3", "REGULAR");
    hire("E1", "DAILY");
    hire("E2", "REGULAR", 40.0, "RESIGNED");
    hire("E0", "REGULAR", 40.0, "LEAVE");
    // Without rows the list reads the profiles fitted to the employment types.
    const auto list = ops->payProfiles();
    EXPECT_EQ(count(QStringLiteral("pay_profiles")), 0);  // a read writes nothing
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].employeeNo, QStringLiteral("E1"));
    EXPECT_EQ(list[0].employmentType, QStringLiteral("DAILY"));
    EXPECT_EQ(list[0].taxType, QStringLiteral("NONE"));
    EXPECT_EQ(list[1].employeeNo, QStringLiteral("E3"));
    EXPECT_EQ(list[1].employeeName, QStringLiteral("사원E3"));
    EXPECT_EQ(list[1].departmentName, QStringLiteral("HQ팀"));
}

TEST_F(PayProfileTest, ListReadsAStoredProfileOverTheFittedOne) {
    const qint64 id = hire("E1", "DAILY");
    // Nothing is stored yet, so this is the plain default with every insurance deducted, and
    // saving it stores deductNp as true for a day worker.
    PayProfile p = ops->payProfile(id);
    p.weeklyHours = 22.0;
    p.taxType = QStringLiteral("BUSINESS");
    p.taxFacts.hasSpouse = true;
    ops->upsertPayProfile(p);
    const auto list = ops->payProfiles();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_DOUBLE_EQ(list[0].weeklyHours, 22.0);
    EXPECT_EQ(list[0].taxType, QStringLiteral("BUSINESS"));
    EXPECT_TRUE(list[0].taxFacts.hasSpouse);
    EXPECT_TRUE(list[0].deductNp);  // the stored row's, not the day worker's fitted 0
}

// The refusals come from the database as SqliteError, and neither attempt may leave a row.
TEST_F(PayProfileTest, DatabaseRefusesUnknownTaxTypesAndEmployees) {
    const qint64 id = hire("E1", "REGULAR");
    PayProfile p = ops->payProfile(id);
    p.taxType = QStringLiteral("FLAT");
    EXPECT_THROW(ops->upsertPayProfile(p), SqliteError);
    // A valid tax type is put back first, so that the second refusal can only be due to the
    // unknown employee.
    p.taxType = QStringLiteral("EARNED");
    p.employeeId = id + 10;
    EXPECT_THROW(ops->upsertPayProfile(p), SqliteError);
    EXPECT_EQ(count(QStringLiteral("pay_profiles")), 0);
}

// NULL or text in a number column gives the default, 40 hours and 5 days. The flags differ: a NULL
// deduct_np reads as false, a NULL deduct_self as true. A column absent from the row, such as the
// employee number, reads as no value.
TEST(PayRowMapper, ProfileColumnsWithoutNumbersFallBack) {
    const QStringList names = {"employee_id", "weekly_hours", "weekly_days", "deduct_np",
                               "tax_type",    "deduct_self",  "dependents",  "child_count"};
    const PayProfile empty =
        PayRowMapper::payProfile(rowOf(names, {7, SqlValue(), QStringLiteral("x"), SqlValue(),
                                               SqlValue(), SqlValue(), SqlValue(), SqlValue()}));
    EXPECT_EQ(empty.employeeId, 7);
    EXPECT_DOUBLE_EQ(empty.weeklyHours, 40.0);
    EXPECT_DOUBLE_EQ(empty.weeklyDays, 5.0);
    EXPECT_FALSE(empty.deductNp);
    EXPECT_EQ(empty.taxType, QStringLiteral("EARNED"));
    EXPECT_TRUE(empty.taxFacts.deductSelf);
    EXPECT_EQ(empty.taxFacts.dependents, 0);
    EXPECT_FALSE(empty.employeeNo.has_value());

    // An integer serves as a double, so 12 reads as 12.0, while a fraction in a count is cut off,
    // not rounded: 2.9 dependents become 2.
    const PayProfile numbers =
        PayRowMapper::payProfile(rowOf(names, {7, 12, 3.5, 2, QStringLiteral("NONE"), 0, 2.9, 1}));
    EXPECT_DOUBLE_EQ(numbers.weeklyHours, 12.0);
    EXPECT_DOUBLE_EQ(numbers.weeklyDays, 3.5);
    EXPECT_FALSE(numbers.deductNp);  // only 1 is true
    EXPECT_EQ(numbers.taxType, QStringLiteral("NONE"));
    EXPECT_FALSE(numbers.taxFacts.deductSelf);
    EXPECT_EQ(numbers.taxFacts.dependents, 2);
    EXPECT_EQ(numbers.taxFacts.childCount, 1);
}
