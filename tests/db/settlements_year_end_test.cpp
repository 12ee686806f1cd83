/*
 * Checks the year-end tax settlement from stored payrolls through to the audit log. The tests
 * store months and payrolls, let the store refresh the year or save extras, and read the
 * settlement back through the settlements table's own lookup. One worked year, 2025, supplies the
 * amounts for most tests, so its figures and the expected results have to change together. The
 * remaining tests cover what confirming locks, whose payrolls a refresh takes, and that a failed
 * write leaves nothing behind.
 */
#include "settlements_store_fixture.h"

#include "db/db_utils.h"
#include "models/stored_codes.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

namespace {

class YearEndStoreTest : public SettlementsStoreTest {
protected:
    void SetUp() override {
        // The base opens the store and finds the department and position that addEmployee writes
        // into the row.
        SettlementsStoreTest::SetUp();
        employee = addEmployee(QStringLiteral("E001"), QStringLiteral("홍길동"));
    }
    // Twelve confirmed months of 3,000,000 with 200,000 meals: 36,000,000 gross, pension
    // 1,620,000, health 1,294,200, long-term care 167,590, employment 324,000, 1,600,000
    // income tax and 160,000 local tax withheld (December carries the odd won).
    void storedYear2025() {
        for (int month = 1; month <= 12; ++month) {
            // The month is stored as CONFIRMED, and addPayroll gives its payroll the same status,
            // so the year counts as settled from final payrolls and not from drafts.
            const qint64 payroll = addPayroll(addPeriod(2025, month, QStringLiteral("CONFIRMED")),
                                              employee, 3'000'000);
            // Twelve equal amounts would miss the round yearly totals, so the last month makes up
            // the rest: 11 x 133,333 + 133,337 = 1,600,000 income tax, 11 x 13,333 + 13,337 =
            // 160,000 local tax, and 11 x 13,965 + 13,975 = 167,590 long-term care.
            const bool december = month == 12;
            addLine(payroll, PayLineKind::allowance, PayLineCode::base, 2'800'000);
            addLine(payroll, PayLineKind::allowance, PayLineCode::meal, 200'000);
            addLine(payroll, PayLineKind::deduction, PayLineCode::np, 135'000);
            addLine(payroll, PayLineKind::deduction, PayLineCode::hi, 107'850);
            addLine(payroll, PayLineKind::deduction, PayLineCode::ltc, december ? 13'975 : 13'965);
            addLine(payroll, PayLineKind::deduction, PayLineCode::ei, 27'000);
            addLine(payroll, PayLineKind::deduction, PayLineCode::it, december ? 133'337 : 133'333);
            addLine(payroll, PayLineKind::deduction, PayLineCode::lit, december ? 13'337 : 13'333);
            // Employer lines are no part of what was withheld.
            addLine(payroll, PayLineKind::employer, PayLineCode::npEr, 135'000);
        }
    }
    // The result is dereferenced unchecked, so a refresh or a save of extras must have stored the
    // 2025 settlement first.
    YearEndSettlement settlement() {
        return *ops().settlements().yearEndByEmployee(2025, employee);
    }

    qint64 employee = 0;
};

TEST_F(YearEndStoreTest, RefreshSettlesTheYearFromItsStoredPayrolls) {
    storedYear2025();
    // The return value is the number of employees settled in this run.
    EXPECT_EQ(store->refreshYearEnd(2025), 1);
    const YearEndSettlement s = settlement();
    EXPECT_EQ(s.status, QStringLiteral("CALCULATED"));
    EXPECT_EQ(s.payroll.payrollMonths, 12);
    EXPECT_FALSE(s.payroll.usedDraftPayrolls);
    EXPECT_EQ(s.payroll.grossPay, 36'000'000);
    EXPECT_EQ(s.payroll.meal, 2'400'000);
    EXPECT_EQ(s.payroll.nationalPension, 1'620'000);
    EXPECT_EQ(s.payroll.health, 1'294'200);
    EXPECT_EQ(s.payroll.longTermCare, 167'590);
    EXPECT_EQ(s.payroll.employment, 324'000);
    EXPECT_EQ(s.payroll.withheldIncomeTax, 1'600'000);
    EXPECT_EQ(s.payroll.withheldLocalTax, 160'000);
    EXPECT_EQ(s.tax.mealTaxFree, 2'400'000);
    EXPECT_EQ(s.tax.earnedDeduction, 10'290'000);
    // 36,000,000 gross less 2,400,000 tax-free meals leaves 33,600,000, and less the earned income
    // deduction of 10,290,000 it is 23,310,000.
    EXPECT_EQ(s.tax.earnedIncome, 23'310'000);
    // The premiums 1,785,790 are deducted from the income, not credited at 12 %.
    EXPECT_EQ(s.tax.incomeDeduction, 4'905'790);
    // 23,310,000 - 4,905,790 = 18,404,210.
    EXPECT_EQ(s.tax.taxBase, 18'404'210);
    EXPECT_EQ(s.tax.calculatedTax, 1'500'632);
    EXPECT_EQ(s.tax.taxCredit, 735'200);
    // 1,500,632 - 735,200 = 765,432, cut below 10 won to 765,430.
    EXPECT_EQ(s.tax.determinedTax, 765'430);
    // A tenth of the income tax after its cut, not of 765,432.
    EXPECT_EQ(s.tax.determinedLocalTax, 76'543);
    // Determined less withheld, so a refund is negative: 765,430 - 1,600,000 = -834,570.
    EXPECT_EQ(s.tax.incomeTaxDiff, -834'570);
    EXPECT_EQ(s.tax.localTaxDiff, -83'450);  // 83,457 to refund, cut below 10 won
    EXPECT_EQ(s.extras.creditCard, 0);
    EXPECT_TRUE(s.extras.note.isEmpty());
    EXPECT_TRUE(s.calculatedAt.has_value());
    EXPECT_FALSE(s.confirmedAt.has_value());

    const SqlRows audit = auditRows(QStringLiteral("YEAR_END_CALCULATE"));
    ASSERT_EQ(audit.size(), 1u);
    EXPECT_EQ(asString(audit[0]["entity_type"]), QStringLiteral("year_end"));
    // One audit row stands for the whole run, so it names no single settlement; the year and the
    // head count are in the detail.
    EXPECT_TRUE(audit[0]["entity_id"].isNull());
    EXPECT_EQ(asString(audit[0]["detail"]), QStringLiteral("2025 · 1명"));
}

TEST_F(YearEndStoreTest, ExtrasAreSavedRecalculatedAndKeptByLaterRefreshes) {
    storedYear2025();
    YearEndExtras extras;
    extras.creditCard = 12'000'000;
    extras.debitCard = 3'000'000;
    extras.medical = 2'000'000;
    extras.note = QStringLiteral("영수증 확인");
    // No refresh has run yet: saving extras creates the settlement and calculates it in the same
    // call.
    const YearEndSettlement saved = store->saveYearEndExtras(employee, extras, 2025);
    EXPECT_EQ(saved.extras.creditCard, 12'000'000);
    EXPECT_EQ(saved.extras.debitCard, 3'000'000);
    EXPECT_EQ(saved.extras.medical, 2'000'000);
    // The card spending adds 1,440,000 to the 4,905,790 that the same payrolls give without
    // extras.
    EXPECT_EQ(saved.tax.incomeDeduction, 4'905'790 + 1'440'000);
    EXPECT_EQ(saved.tax.determinedTax, 429'280);
    EXPECT_EQ(saved.extras.note, QStringLiteral("영수증 확인"));
    EXPECT_EQ(saved.employeeName, QStringLiteral("홍길동"));
    // The calculate entry belongs to a refresh of the year; saving one employee's extras does not
    // write it.
    EXPECT_EQ(auditRows(QStringLiteral("YEAR_END_CALCULATE")).size(), 0u);

    EXPECT_EQ(store->refreshYearEnd(2025), 1);
    const YearEndSettlement refreshed = settlement();
    // The refresh updates the row in place, so its id and the typed-in extras survive while the
    // tax is worked out again.
    EXPECT_EQ(refreshed.id, saved.id);
    EXPECT_EQ(refreshed.tax.determinedTax, 429'280);
    EXPECT_EQ(refreshed.extras.note, QStringLiteral("영수증 확인"));
    EXPECT_EQ(count(QStringLiteral("year_end_settlements")), 1);
}

TEST_F(YearEndStoreTest, AConfirmedSettlementIsReadOnlyAndConfirmingTwiceChangesNothing) {
    storedYear2025();
    store->refreshYearEnd(2025);
    const YearEndSettlement s = settlement();
    store->confirmYearEnd(s.id);
    const YearEndSettlement confirmed = settlement();
    EXPECT_EQ(confirmed.status, QStringLiteral("CONFIRMED"));
    EXPECT_TRUE(confirmed.confirmedAt.has_value());
    EXPECT_EQ(confirmed.tax.determinedTax, 765'430);
    // Taken after confirming, as the state that every later call in this test must leave
    // untouched.
    const QStringList stored = tableContents(QStringLiteral("year_end_settlements"));
    ASSERT_EQ(auditRows(QStringLiteral("YEAR_END_CONFIRM")).size(), 1u);

    store->confirmYearEnd(s.id);
    // A second confirmation is accepted without an error, but adds no audit row.
    EXPECT_EQ(auditRows(QStringLiteral("YEAR_END_CONFIRM")).size(), 1u);
    EXPECT_EQ(refusal([&] { store->saveYearEndExtras(employee, YearEndExtras{1}, 2025); }),
              QStringLiteral("확정된 연말정산은 읽기 전용입니다."));
    // More payroll afterwards does not reach the confirmed settlement.
    addLine(ops()
                .payroll()
                .payrollForEmployeeInPeriod(employee, ops().payrollPeriodByYearMonth(2025, 12)->id)
                ->id,
            PayLineKind::deduction, PayLineCode::it, 50'000);
    // The only settlement of the year is confirmed and is passed over, so the count is 0. The run
    // is still audited, with a head count of 0.
    EXPECT_EQ(store->refreshYearEnd(2025), 0);
    EXPECT_EQ(tableContents(QStringLiteral("year_end_settlements")), stored);
    EXPECT_EQ(asString(auditRows(QStringLiteral("YEAR_END_CALCULATE")).back()["detail"]),
              QStringLiteral("2025 · 0명"));

    // Only one settlement exists, so an id 7 higher matches none and is refused instead of
    // ignored.
    EXPECT_EQ(refusal([&] { store->confirmYearEnd(s.id + 7); }),
              QStringLiteral("연말정산 대상을 찾을 수 없습니다."));
}

TEST_F(YearEndStoreTest, RefreshTakesTheEmployeesOfReadOnlyMonthsOrElseEveryone) {
    const qint64 other = addEmployee(QStringLiteral("E002"), QStringLiteral("김영희"));
    // 2026: one read-only month with the first employee only, one draft month with both.
    addPayroll(addPeriod(2026, 1, QStringLiteral("CONFIRMED")), employee, 3'000'000);
    // With no status given the month is CALCULATED, which is not locked, so its payrolls are
    // drafts.
    const qint64 draft2026 = addPeriod(2026, 2);
    addPayroll(draft2026, employee, 3'000'000);
    addPayroll(draft2026, other, 2'000'000);
    // 2027: drafts only.
    const qint64 draft2027 = addPeriod(2027, 1);
    addPayroll(draft2027, employee, 3'100'000);
    addPayroll(draft2027, other, 2'100'000);

    EXPECT_EQ(store->refreshYearEnd(2026), 1);
    // The draft month would have made this 6,000,000; once a year has a read-only month, drafts
    // are left out of both the amounts and the choice of employees.
    EXPECT_EQ(ops().settlements().yearEndByEmployee(2026, employee)->payroll.grossPay, 3'000'000);
    EXPECT_FALSE(ops().settlements().yearEndByEmployee(2026, other).has_value());

    EXPECT_EQ(store->refreshYearEnd(2027), 2);
    const YearEndSettlement drafted = *ops().settlements().yearEndByEmployee(2027, other);
    EXPECT_TRUE(drafted.payroll.usedDraftPayrolls);
    EXPECT_EQ(drafted.payroll.grossPay, 2'100'000);
    EXPECT_EQ(asString(auditRows(QStringLiteral("YEAR_END_CALCULATE")).back()["detail"]),
              QStringLiteral("2027 · 2명"));

    store->confirmYearEnd(drafted.id);
    // The confirmed settlement is skipped, so only the first employee is settled again.
    EXPECT_EQ(store->refreshYearEnd(2027), 1);
    // One settlement for 2026 and two for 2027; the repeated refresh added none.
    EXPECT_EQ(count(QStringLiteral("year_end_settlements")), 3);
}

TEST_F(YearEndStoreTest, AFailedRefreshStoresNoSettlement) {
    storedYear2025();
    const qint64 other = addEmployee(QStringLiteral("E002"), QStringLiteral("김영희"));
    // A second employee in a confirmed month gives the refresh two settlements to store, so a
    // partly kept run would show in the count.
    addPayroll(ops().payrollPeriodByYearMonth(2025, 3)->id, other, 2'000'000);
    failWrites(QStringLiteral("no_audit"), QStringLiteral("BEFORE INSERT ON audit_logs"));
    // The settlements and their audit row stand or fall together: when the audit insert fails,
    // neither employee's settlement stays.
    EXPECT_ANY_THROW(store->refreshYearEnd(2025));
    stopFailing(QStringLiteral("no_audit"));
    EXPECT_EQ(count(QStringLiteral("year_end_settlements")), 0);

    const qint64 settled = store->saveYearEndExtras(employee, YearEndExtras{}, 2025).id;
    const QStringList stored = tableContents(QStringLiteral("year_end_settlements"));
    failWrites(QStringLiteral("no_confirm"), QStringLiteral("BEFORE INSERT ON audit_logs"));
    EXPECT_ANY_THROW(store->confirmYearEnd(settled));
    stopFailing(QStringLiteral("no_confirm"));
    // The confirmation fails on its audit row, so the status and the confirmation time must be
    // back as they were.
    EXPECT_EQ(tableContents(QStringLiteral("year_end_settlements")), stored);
}

}  // namespace
