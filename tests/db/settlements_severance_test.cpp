/*
 * Covers severance pay from preview and calculation to the final confirmation, on payrolls and
 * salaries stored in a database. The amount depends on the length of service, on the wages of the
 * last three months and on a floor given by the ordinary daily wage. Confirmed payrolls supply the
 * monthly wages, with the contractual wage standing in for other months, so a test that expects
 * real payroll figures must create them before it calculates. Calculating without an id adds a
 * row, naming a calculated one rewrites it, and confirming makes it read-only. Failed or refused
 * operations must leave tables and audit log unchanged.
 */
#include "settlements_store_fixture.h"

#include "db/db_utils.h"
#include "db/vault_database.h"
#include "models/stored_codes.h"
#include "support/store_kit.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

namespace {

// Provides an employee whose hire date is fixed, since the service days follow from it. The base
// salary of 3,000,000 differs from the 3,500,000 gross of lockedAutumn, so a result shows which of
// the two was used.
class SeveranceStoreTest : public SettlementsStoreTest {
protected:
    void SetUp() override {
        SettlementsStoreTest::SetUp();
        employee = addEmployee(QStringLiteral("E001"), QStringLiteral("홍길동"),
                               QStringLiteral("2020-01-01"));
        setBaseSalary(employee, 3'000'000);
    }
    // Confirmed October to December 2024 payrolls of 3,500,000 gross.
    void lockedAutumn() {
        // Only confirmed periods count as real wages. Without this call, the same calculation
        // would fall back to the base salary for all three months.
        for (int month = 10; month <= 12; ++month) {
            addPayroll(addPeriod(2024, month, QStringLiteral("CONFIRMED")), employee, 3'500'000);
        }
    }
    // Without an id each call stores another settlement, unlike the leave allowance, which keeps
    // one row per key. Tests that count rows depend on this.
    SeveranceSettlement calculate(std::optional<qint64> id = std::nullopt,
                                  const QString &kind = QStringLiteral("FINAL")) {
        return store->calculateSeverance(QStringLiteral("2024-12-31"), employee, id, kind,
                                         QStringLiteral("퇴사"), std::nullopt);
    }

    qint64 employee = 0;
};

TEST_F(SeveranceStoreTest, CalculatesFromTheLastThreeMonthsOfStoredPayrolls) {
    lockedAutumn();
    const SeveranceSettlement s = calculate();
    EXPECT_EQ(s.kind, QStringLiteral("FINAL"));
    EXPECT_EQ(s.asOfDate, QStringLiteral("2024-12-31"));
    EXPECT_EQ(s.hireDateSnapshot, QStringLiteral("2020-01-01"));
    // Both the hire date and the last day count: 2020 and 2024 have 366 days and the three years
    // between have 365, which makes 1,827.
    EXPECT_EQ(s.result.serviceDays, 1827);
    // The years are a floating-point quotient, so they are compared with a tolerance.
    EXPECT_NEAR(s.result.serviceYears, 1827.0 / 365, 1e-12);
    EXPECT_EQ(s.result.wage3mTotal, 10'500'000);
    EXPECT_FALSE(s.result.wage3mManual);
    // October to December has 31 + 30 + 31 = 92 days, and 10,500,000 / 92 = 114,130.43 is rounded
    // to whole won.
    EXPECT_EQ(s.result.avgWageDaily, 114'130);
    // 3,000,000 / 209 x 8 = 114,832.54 (was 3,000,000 x 12 / 365 = 98,630): the floor holds.
    EXPECT_EQ(s.result.ordinaryWageDaily, 114'833);
    EXPECT_EQ(s.result.usedWageDaily, 114'833);
    // The higher daily wage is paid for 30 days per year of service: 114,833 x 30 x 1,827 / 365 =
    // 17,243,826.66, rounded to 17,243,827.
    EXPECT_EQ(s.result.amount, 17'243'827);
    EXPECT_FALSE(s.result.usedFallbackWages);
    EXPECT_FALSE(s.result.underOneYear);
    EXPECT_EQ(s.reason, QStringLiteral("퇴사"));
    EXPECT_EQ(s.status, QStringLiteral("CALCULATED"));
    EXPECT_TRUE(s.calculatedAt.has_value());
    EXPECT_FALSE(s.confirmedAt.has_value());

    const SqlRows audit = auditRows(QStringLiteral("SEVERANCE_CALCULATE"));
    ASSERT_EQ(audit.size(), 1u);
    EXPECT_EQ(asString(audit[0]["entity_type"]), QStringLiteral("severance"));
    EXPECT_EQ(asInt(audit[0]["entity_id"]), s.id);
    EXPECT_EQ(asString(audit[0]["detail"]), QStringLiteral("FINAL 2024-12-31 홍길동"));

    EXPECT_EQ(store->previewSeverance(QStringLiteral("2024-12-31"), employee).amount, 17'243'827);
    EXPECT_EQ(count(QStringLiteral("severance_settlements")), 1);
}

TEST_F(SeveranceStoreTest, MonthsWithoutAConfirmedPayrollFallBackToTheBaseSalary) {
    // November lies outside the wage period. Its conspicuous 9,999,999 would distort the total at
    // once if the period began too early.
    addPayroll(addPeriod(2024, 11, QStringLiteral("CONFIRMED")), employee, 9'999'999);
    addPayroll(addPeriod(2024, 12, QStringLiteral("CONFIRMED")), employee, 3'456'780);
    addPayroll(addPeriod(2025, 1, QStringLiteral("CONFIRMED")), employee, 3'200'000);
    addPayroll(addPeriod(2025, 2), employee, 3'100'000);  // still a draft
    // March has no payroll at all.

    // A last day of 03-10 takes 2024-12-11 to 2025-03-10, 90 days (was 2025-01-01 on): 21 of
    // December's 31 days, 3,456,780 x 21 / 31 = 2,341,689.68; February stands in with the base
    // salary, March with 10 / 31 of it, 967,741.94. November lies outside.
    const SeveranceCalcResult r = store->previewSeverance(QStringLiteral("2025-03-10"), employee);
    const QList<SeveranceMonthWage> expected{{2024, 12, 2'341'690, true},
                                             {2025, 1, 3'200'000, true},
                                             {2025, 2, 3'000'000, false},
                                             {2025, 3, 967'742, false}};
    EXPECT_EQ(r.monthWages, expected);
    // The sum of the four rounded months: 2,341,690 + 3,200,000 + 3,000,000 + 967,742. February's
    // draft of 3,100,000 must not appear in it.
    EXPECT_EQ(r.wage3mTotal, 9'509'432);
    EXPECT_TRUE(r.usedFallbackWages);
    EXPECT_EQ(r.wagePeriodStart, QStringLiteral("2024-12-11"));
    // 21 days of December, 31 of January, 28 of February and 10 of March make 90.
    EXPECT_EQ(r.wagePeriodDays, 90);

    // A typed total replaces the monthly wages altogether, so the fallback flag is cleared even
    // though February and March still have no confirmed payroll.
    const SeveranceCalcResult typed =
        store->previewSeverance(QStringLiteral("2025-03-10"), employee, 9'000'000);
    EXPECT_EQ(typed.wage3mTotal, 9'000'000);
    EXPECT_TRUE(typed.wage3mManual);
    EXPECT_FALSE(typed.usedFallbackWages);
    EXPECT_EQ(count(QStringLiteral("severance_settlements")), 0);
}

// Without a confirmed month an hourly worker's wage is the rate times the monthly contractual
// hours of the pay profile, not the base salary of 0.
TEST_F(SeveranceStoreTest, AnHourlyWorkerWithoutConfirmedMonths) {
    const qint64 hourly =
        addEmployee(QStringLiteral("E002"), QStringLiteral("김영희"), QStringLiteral("2024-01-02"));
    // The base salary is 0 on purpose: a fallback that ignored the hourly rate would produce no
    // wage at all.
    SalaryTerm term = testsupport::monthlyTerm(hourly, QStringLiteral("2024-01-02"), 0);
    term.payCycle = QStringLiteral("HOURLY");
    term.hourlyRate = 10'030;
    store->vault().replaceCurrentSalary(term);

    const SeveranceCalcResult r = store->previewSeverance(QStringLiteral("2025-06-30"), hourly);
    EXPECT_EQ(r.wage3mTotal, 3 * 2'096'270);  // 10,030 x 209 hours a month
    // The ordinary wage wins here as well: 6,288,810 over the 91 days from April to June is about
    // 69,107 a day, below 80,240.
    EXPECT_EQ(r.ordinaryWageDaily, 80'240);   // 10,030 x 8
    EXPECT_EQ(r.amount, 3'600'907);           // 80,240 x 30 x 546 / 365
}

TEST_F(SeveranceStoreTest, AConfirmedInterimSettlementStartsTheNextServicePeriod) {
    lockedAutumn();
    // The interim settlement ends the first service period on 2022-12-31. Once it is confirmed,
    // counting restarts on 2023-01-01, and 365 + 366 days give 731.
    const SeveranceSettlement interim =
        store->calculateSeverance(QStringLiteral("2022-12-31"), employee, std::nullopt,
                                  QStringLiteral("INTERIM"), std::nullopt, std::nullopt);
    // Only a confirmed interim settlement counts.
    EXPECT_EQ(calculate().result.serviceDays, 1827);
    store->confirmSeverance(interim.id);
    EXPECT_EQ(calculate().result.serviceDays, 731);
}

TEST_F(SeveranceStoreTest, RecalculationsRewriteTheNamedRowAndAddOtherwise) {
    lockedAutumn();
    const SeveranceSettlement first = calculate();
    // Naming the row replaces its contents as a whole: the typed wage total is stored, and the
    // reason given the first time is cleared because none is passed now.
    const SeveranceSettlement again =
        store->calculateSeverance(QStringLiteral("2024-12-31"), employee, first.id,
                                  QStringLiteral("FINAL"), std::nullopt, 12'000'000);
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(again.result.wage3mTotal, 12'000'000);
    EXPECT_TRUE(again.result.wage3mManual);
    EXPECT_FALSE(again.reason.has_value());
    EXPECT_EQ(count(QStringLiteral("severance_settlements")), 1);

    EXPECT_NE(calculate().id, first.id);
    // An id that names no settlement adds a row too, rather than storing nothing.
    const SeveranceSettlement unknown = calculate(first.id + 100);
    EXPECT_EQ(unknown.result.amount, 17'243'827);
    // The three rows are the rewritten first one, the one added without an id and the one added
    // for the unknown id.
    EXPECT_EQ(count(QStringLiteral("severance_settlements")), 3);
}

// Confirming twice is silently accepted here, whereas the leave allowance refuses it. The whole
// table is compared, so the second call may not even renew the confirmation time.
TEST_F(SeveranceStoreTest, ConfirmingIsFinalAndASecondConfirmationChangesNothing) {
    lockedAutumn();
    const SeveranceSettlement s = calculate();
    store->confirmSeverance(s.id);
    const SeveranceSettlement confirmed = *ops().severanceById(s.id);
    EXPECT_EQ(confirmed.status, QStringLiteral("CONFIRMED"));
    EXPECT_TRUE(confirmed.confirmedAt.has_value());
    EXPECT_EQ(confirmed.result.amount, s.result.amount);
    EXPECT_EQ(confirmed.calculatedAt, s.calculatedAt);
    const QStringList stored = tableContents(QStringLiteral("severance_settlements"));
    const SqlRows audit = auditRows(QStringLiteral("SEVERANCE_CONFIRM"));
    ASSERT_EQ(audit.size(), 1u);
    EXPECT_EQ(asInt(audit[0]["entity_id"]), s.id);
    EXPECT_TRUE(audit[0]["detail"].isNull());

    store->confirmSeverance(s.id);
    EXPECT_EQ(tableContents(QStringLiteral("severance_settlements")), stored);
    EXPECT_EQ(auditRows(QStringLiteral("SEVERANCE_CONFIRM")).size(), 1u);

    // Recalculating is stricter than confirming again: naming the confirmed row is refused and
    // does not add a new one instead.
    EXPECT_EQ(refusal([&] { calculate(s.id); }),
              QStringLiteral("확정된 퇴직금은 읽기 전용입니다."));
    EXPECT_EQ(tableContents(QStringLiteral("severance_settlements")), stored);
}

// Unknown ids are answered with a readable sentence, while dates in another notation raise a
// FormatError. Neither may leave a settlement or an audit row behind.
TEST_F(SeveranceStoreTest, RefusalsAndMalformedDatesWriteNothing) {
    EXPECT_EQ(refusal([&] { store->confirmSeverance(42); }),
              QStringLiteral("퇴직금 대상을 찾을 수 없습니다."));
    const QString missing = QStringLiteral("사원을 찾을 수 없습니다.");
    EXPECT_EQ(refusal([&] { store->previewSeverance(QStringLiteral("2024-12-31"), 999); }),
              missing);
    EXPECT_EQ(refusal([&] {
                  store->calculateSeverance(QStringLiteral("2024-12-31"), 999, std::nullopt,
                                            QStringLiteral("FINAL"), std::nullopt, std::nullopt);
              }),
              missing);
    EXPECT_THROW(store->previewSeverance(QStringLiteral("2024/12/31"), employee), FormatError);
    EXPECT_THROW(store->calculateSeverance(QStringLiteral("31.12.2024"), employee, std::nullopt,
                                           QStringLiteral("FINAL"), std::nullopt, std::nullopt),
                 FormatError);
    EXPECT_EQ(count(QStringLiteral("severance_settlements")), 0);
    EXPECT_EQ(auditRows(QStringLiteral("SEVERANCE_CALCULATE")).size(), 0u);
}

TEST_F(SeveranceStoreTest, AFailedConfirmationLeavesTheSettlementCalculated) {
    lockedAutumn();
    // The settlement has to exist before audit inserts start to fail, because calculating writes
    // an audit row too.
    const SeveranceSettlement s = calculate();
    const QStringList stored = tableContents(QStringLiteral("severance_settlements"));
    failWrites(QStringLiteral("no_audit"), QStringLiteral("BEFORE INSERT ON audit_logs"));
    EXPECT_ANY_THROW(store->confirmSeverance(s.id));
    stopFailing(QStringLiteral("no_audit"));
    EXPECT_EQ(tableContents(QStringLiteral("severance_settlements")), stored);

    // The same failure now hits a calculation. It would have added a second settlement, so an
    // unchanged table shows that the insert was taken back along with the audit row.
    failWrites(QStringLiteral("no_audit"), QStringLiteral("BEFORE INSERT ON audit_logs"));
    EXPECT_ANY_THROW(calculate());
    stopFailing(QStringLiteral("no_audit"));
    EXPECT_EQ(tableContents(QStringLiteral("severance_settlements")), stored);
}

}  // namespace
