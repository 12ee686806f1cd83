/*
 * Checks how the one settings row of payroll rates is created, read and saved. payrollRates serves
 * the built-in value wherever the row or a usable number is absent, and writes nothing;
 * ensurePayrollSettings inserts the row when there is none and leaves a stored one alone;
 * savePayrollRates creates the row if needed and then overwrites it. The tests compare whole
 * PayrollRates values, and also read raw columns by SQL, because two columns swapped alike in the
 * write and the read would still come back equal.
 */
#include "org_store_fixture.h"

#include "db/db_utils.h"
#include "models/payroll_rates.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Every field away from its built-in value, each distinct, so a swapped column shows.
PayrollRates everyFieldChanged() {
    PayrollRates r;
    r.pensionRate = 0.051;
    // The won amounts end in a running number from 1 to 14, so a failed comparison points to the
    // field that was mixed up: 1000008 and 1000011 would otherwise both be 1000000.
    r.pensionMin = 400001;
    r.pensionMax = 6000002;
    r.healthRate = 0.0361;
    r.ltcOfHealth = 0.1411;
    r.employmentRate = 0.0091;
    r.pensionEmployerRate = 0.052;
    r.healthEmployerRate = 0.0362;
    r.employmentEmployerRate = 0.0092;
    r.employmentStabilityRate = 0.0026;
    r.accidentRate = 0.0071;
    r.mealAllowance = 100003;
    r.mealTaxFreeCap = 100004;
    r.transportAllowance = 100005;
    r.otherIncomeRate = 0.081;
    r.businessIncomeRate = 0.031;
    r.personalDeduction = 1500006;
    r.disabledDeduction = 2000007;
    r.elderlyDeduction = 1000008;
    r.femaleHouseholderDeduction = 500009;
    r.femaleHouseholderIncomeCap = 30000010;
    r.singleParentDeduction = 1000011;
    r.childCredit1 = 150012;
    r.childCredit2 = 350013;
    r.childCreditExtra = 300014;
    // Flags cannot all be distinct, so each is the reverse of its built-in value: the eight that
    // start on go off, and showFemaleHouseholder, which starts off, goes on.
    r.showDeductSelf = false;
    r.showHasSpouse = false;
    r.showDependents = false;
    r.showDisabledSelf = false;
    r.showDisabledDependents = false;
    r.showElderlyDependents = false;
    r.showSingleParent = false;
    r.showChildCount = false;
    r.showFemaleHouseholder = true;
    return r;
}

}  // namespace

using PayrollSettingsTest = OrgStoreTest;

TEST_F(PayrollSettingsTest, MissingRowReadsTheBuiltInRatesAndIsCreatedWithThem) {
    ASSERT_EQ(count(QStringLiteral("payroll_settings")), 0);
    EXPECT_EQ(std::as_const(*ops).payrollRates(), PayrollRates());
    EXPECT_EQ(count(QStringLiteral("payroll_settings")), 0);  // a read writes nothing

    ops->payrollSettings().ensurePayrollSettings();
    EXPECT_EQ(count(QStringLiteral("payroll_settings")), 1);

    // Read past payrollRates, which gives the same defaults with no row at all; only the raw
    // columns show that the insert stored them.
    const auto row = conn->queryOne(QStringLiteral("SELECT * FROM payroll_settings"));
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(asInt((*row)["id"]), 1);
    EXPECT_EQ(asInt((*row)["pension_min"]), 410000);
    EXPECT_EQ(asInt((*row)["pension_max"]), 6590000);
    EXPECT_DOUBLE_EQ(asDouble((*row)["health_rate"]), 0.03595);
    EXPECT_EQ(asInt((*row)["meal_allowance"]), 200000);
    EXPECT_EQ(asInt((*row)["child_credit_1"]), 250000);
    EXPECT_EQ(asInt((*row)["child_credit_2"]), 550000);
    EXPECT_EQ(asInt((*row)["child_credit_extra"]), 400000);
    EXPECT_DOUBLE_EQ(asDouble((*row)["accident_rate"]), 0.007);
    EXPECT_EQ(asInt((*row)["show_female_householder"]), 0);
    for (const char *flag : {"show_deduct_self", "show_has_spouse", "show_dependents",
                             "show_disabled_self", "show_disabled_dependents",
                             "show_elderly_dependents", "show_single_parent", "show_child_count"}) {
        EXPECT_EQ(asInt((*row)[flag]), 1) << flag;
    }
    EXPECT_FALSE(asString((*row)["updated_at"]).isEmpty());

    ops->payrollSettings().ensurePayrollSettings();
    EXPECT_EQ(count(QStringLiteral("payroll_settings")), 1);
}

TEST_F(PayrollSettingsTest, SaveWritesEveryFieldToItsColumn) {
    const PayrollRates changed = everyFieldChanged();
    ops->savePayrollRates(changed);  // creates the row first
    EXPECT_EQ(count(QStringLiteral("payroll_settings")), 1);
    EXPECT_EQ(ops->payrollRates(), changed);

    const auto row = conn->queryOne(
        QStringLiteral("SELECT pension_employer_rate, child_credit_2, show_female_householder, "
                       "show_child_count FROM payroll_settings WHERE id = 1"));
    EXPECT_DOUBLE_EQ(asDouble((*row)["pension_employer_rate"]), 0.052);
    EXPECT_EQ(asInt((*row)["child_credit_2"]), 350013);
    EXPECT_EQ(asInt((*row)["show_female_householder"]), 1);
    EXPECT_EQ(asInt((*row)["show_child_count"]), 0);

    // Saving over an existing row has to bring every field back, so a column left out of the
    // update would keep its changed value and show here.
    ops->savePayrollRates(PayrollRates());
    EXPECT_EQ(ops->payrollRates(), PayrollRates());
}

TEST_F(PayrollSettingsTest, ColumnsWithoutNumbersReadTheirFallbacks) {
    // Starting from changed values tells the outcomes apart: a fallback gives the built-in rate,
    // while a column that is merely kept gives the changed one.
    ops->savePayrollRates(everyFieldChanged());
    // SQLite stores text that is no number, or a real with a fraction, as given even in an integer
    // column of an ordinary table, so a row can hold values of the wrong type.
    conn->exec(QStringLiteral(
        "UPDATE payroll_settings SET pension_rate = 'abc', pension_min = 12.7, "
        "child_credit_1 = 'x', accident_rate = 1, show_deduct_self = 'yes', "
        "show_female_householder = 'no', show_has_spouse = 2, show_dependents = 1.0"));
    const PayrollRates read = ops->payrollRates();
    const PayrollRates defaults;
    EXPECT_DOUBLE_EQ(read.pensionRate, defaults.pensionRate);
    EXPECT_EQ(read.pensionMin, 12);  // a real is truncated
    EXPECT_EQ(read.childCredit1, defaults.childCredit1);
    EXPECT_DOUBLE_EQ(read.accidentRate, 1.0);  // an integer serves as a real
    EXPECT_TRUE(read.showDeductSelf);          // fallback on
    EXPECT_FALSE(read.showFemaleHouseholder);  // fallback off
    // The fallback of this flag is on, so false shows that 2 was read as a number and not treated
    // as missing.
    EXPECT_FALSE(read.showHasSpouse);          // a number other than 1
    EXPECT_TRUE(read.showDependents);
    EXPECT_EQ(read.pensionMax, 6000002);  // untouched columns keep their values
}

TEST_F(PayrollSettingsTest, AStoredRowIsNeverReplacedByTheDefaults) {
    ops->savePayrollRates(everyFieldChanged());
    // The stored row differs from the defaults in every field, so resetting even one column would
    // break the comparison.
    ops->payrollSettings().ensurePayrollSettings();
    EXPECT_EQ(ops->payrollRates(), everyFieldChanged());
}
