/*
 * Exercises the year-end leave allowance from calculation through confirmation to posting on a
 * payroll, against a stored database. A calculation turns the leave balance and the wage into a
 * settlement row, confirming books its remaining days as used, and posting adds the amount to the
 * employee's payroll for one month. The steps must come in that order, and the tests check both
 * the refusals for a step taken too early or twice and the audit rows that go with successful
 * steps. Several tests make a write fail on purpose and compare table contents before and after,
 * so each step has to be all or nothing. The Korean sentences are compared literally, so rewording
 * a message in the store breaks these tests.
 */
#include "settlements_store_fixture.h"

#include "db/db_utils.h"
#include "db/vault_database.h"
#include "models/stored_codes.h"
#include "support/store_kit.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

namespace {

// Gives the tests one salaried employee with a known 2025 balance. Many expected amounts below
// derive from these figures, so changing the salary or the days means recomputing them: 2,500,000
// a month gives 95,694 a day, and 7.5 days give 717,705.
class LeaveAllowanceStoreTest : public SettlementsStoreTest {
protected:
    // The base SetUp has to run first, because the store and the helpers called after it belong to
    // the base fixture.
    void SetUp() override {
        SettlementsStoreTest::SetUp();
        employee = addEmployee(QStringLiteral("E001"), QStringLiteral("홍길동"));
        setBaseSalary(employee, 2'500'000);
        // 10 granted + 0 carried, 2 used + 0.5 expired: 7.5 days left.
        setAnnualLeave(employee, 2025, 10, 2, 0, 0.5);
    }

    // Passes no settlement id, so repeated calls address the same row through employee, year and
    // kind. An empty manual value takes the remaining days from the stored balance, while a given
    // one, 0 included, replaces them.
    LeaveAllowanceSettlement calculate(std::optional<double> manual = std::nullopt) {
        return store->calculateLeaveAllowance(QStringLiteral("2025-12-31"), employee, std::nullopt,
                                              LeaveAllowanceKind::yearEnd,
                                              QStringLiteral("연말 정산"), manual);
    }
    // Calculates, confirms and then reads the row again, because the object returned by the
    // calculation predates the confirmation and lacks its status and time. The dereference relies
    // on the row having just been stored.
    LeaveAllowanceSettlement confirmed(std::optional<double> manual = std::nullopt) {
        const LeaveAllowanceSettlement s = calculate(manual);
        store->confirmLeaveAllowance(s.id);
        return *ops().leaveAllowanceById(s.id);
    }
    // An editable December payroll of 3,000,000 base pay with stale statutory lines.
    qint64 decemberPayroll() {
        // Also sets the period member, so a test has to call this before it posts to period; until
        // then the member is 0.
        period = addPeriod(2025, 12);
        const qint64 payroll = addPayroll(period, employee, 3'000'000);
        addLine(payroll, PayLineKind::allowance, PayLineCode::base, 3'000'000);
        // The one-won amounts are deliberately implausible: if posting failed to recompute the
        // statutory deductions, they would survive and be noticed.
        addLine(payroll, PayLineKind::deduction, PayLineCode::np, 1);
        addLine(payroll, PayLineKind::deduction, PayLineCode::it, 1);
        return payroll;
    }

    qint64 employee = 0;
    // Stays 0 until decemberPayroll fills it, since tests that only calculate or confirm need no
    // pay month.
    qint64 period = 0;
};

TEST_F(LeaveAllowanceStoreTest, CalculatesFromTheStoredBalanceAndWageAndKeepsOneRowPerKey) {
    const LeaveAllowanceSettlement s = calculate();
    EXPECT_EQ(s.year, 2025);
    EXPECT_EQ(s.kind, QStringLiteral("YEAR_END"));
    EXPECT_EQ(s.asOfDate, QStringLiteral("2025-12-31"));
    EXPECT_DOUBLE_EQ(s.result.granted, 10);
    // Used days in the result include the expired ones: 2 + 0.5 = 2.5, which leaves 10 - 2.5 =
    // 7.5.
    EXPECT_DOUBLE_EQ(s.result.used, 2.5);
    EXPECT_DOUBLE_EQ(s.result.remaining, 7.5);
    EXPECT_FALSE(s.result.manual);
    // 2,500,000 / 209 hours x 8 hours = 95,693.78 (was 2,500,000 x 12 / 365 = 82,192).
    EXPECT_EQ(s.result.dailyWage, 95'694);
    // The daily wage is rounded to whole won before it is multiplied: 95,694 x 7.5 = 717,705.
    // Multiplying the unrounded 95,693.78 would give about 717,703.
    EXPECT_EQ(s.result.amount, 717'705);
    EXPECT_EQ(s.status, QStringLiteral("CALCULATED"));
    EXPECT_EQ(s.note, QStringLiteral("연말 정산"));
    EXPECT_TRUE(s.calculatedAt.has_value());
    // True only if at least one of the three optionals is set, so the single check shows that a
    // new calculation is neither confirmed nor posted.
    EXPECT_FALSE(s.confirmedAt || s.payrollId || s.postedAt);
    EXPECT_EQ(s.employeeName, QStringLiteral("홍길동"));

    const SqlRows audit = auditRows(QStringLiteral("LEAVE_ALLOWANCE_CALCULATE"));
    // An ASSERT rather than an EXPECT, because the lines after it index the first row and must not
    // run on an empty result.
    ASSERT_EQ(audit.size(), 1u);
    EXPECT_EQ(asString(audit[0]["entity_type"]), QStringLiteral("leave_allowance"));
    EXPECT_EQ(asInt(audit[0]["entity_id"]), s.id);
    EXPECT_EQ(asString(audit[0]["detail"]), QStringLiteral("YEAR_END 2025 홍길동"));

    // Again without an id: the same row, now with the typed remaining days.
    const LeaveAllowanceSettlement again = calculate(3.5);
    EXPECT_EQ(again.id, s.id);
    EXPECT_EQ(count(QStringLiteral("leave_allowance_settlements")), 1);
    EXPECT_TRUE(again.result.manual);
    EXPECT_DOUBLE_EQ(again.result.remaining, 3.5);
    // 95,694 x 3.5 = 334,929. The typed days replace the balance, yet the wage still comes from
    // the stored salary.
    EXPECT_EQ(again.result.amount, 334'929);

    // The preview agrees and stores nothing.
    const LeaveAllowanceCalcResult preview =
        store->previewLeaveAllowance(QStringLiteral("2025-12-31"), employee);
    // The preview works from the balance again, 7.5 days, and is not influenced by the 3.5 days
    // typed into the stored settlement.
    EXPECT_EQ(preview.amount, 717'705);
    EXPECT_EQ(count(QStringLiteral("leave_allowance_settlements")), 1);
    // Two rows for the two calculations: rewriting the same settlement is audited again, whereas
    // the preview leaves no trace.
    EXPECT_EQ(auditRows(QStringLiteral("LEAVE_ALLOWANCE_CALCULATE")).size(), 2u);
}

// An employee with neither a salary nor a leave balance is a valid case that yields zeros, not an
// error.
TEST_F(LeaveAllowanceStoreTest, WithoutBalanceOrWageTheAllowanceIsZero) {
    const qint64 other = addEmployee(QStringLiteral("E002"), QStringLiteral("김영희"));
    const LeaveAllowanceCalcResult r =
        store->previewLeaveAllowance(QStringLiteral("2025-06-30"), other);
    EXPECT_DOUBLE_EQ(r.remaining, 0);
    EXPECT_EQ(r.dailyWage, 0);
    EXPECT_EQ(r.amount, 0);
}

// Only the length and the digits of the year are exercised here. A bare "2025" is accepted, "202"
// is too short and gets a readable refusal, and "ab25" is long enough but not a number, which
// surfaces as a FormatError.
TEST_F(LeaveAllowanceStoreTest, ReadsTheYearFromTheFirstFourCharactersOfTheAsOfDate) {
    EXPECT_EQ(store
                  ->calculateLeaveAllowance(QStringLiteral("2025"), employee, std::nullopt,
                                            LeaveAllowanceKind::yearEnd, std::nullopt, std::nullopt)
                  .year,
              2025);
    EXPECT_EQ(refusal([&] { store->previewLeaveAllowance(QStringLiteral("202"), employee); }),
              QStringLiteral("기준일을 YYYY-MM-DD로 입력하세요."));
    EXPECT_THROW(store->previewLeaveAllowance(QStringLiteral("ab25-12-31"), employee), FormatError);
    EXPECT_THROW(store->calculateLeaveAllowance(QStringLiteral("ab25-12-31"), employee,
                                                std::nullopt, LeaveAllowanceKind::yearEnd,
                                                std::nullopt, std::nullopt),
                 FormatError);
    // The one row comes from the accepted "2025" call; the malformed dates stored nothing.
    EXPECT_EQ(count(QStringLiteral("leave_allowance_settlements")), 1);
}

// An hourly worker's days are priced at the rate times one day's contractual hours.
TEST_F(LeaveAllowanceStoreTest, AnHourlyPartTimersAllowanceFollowsTheRateAndTheProfile) {
    const qint64 partTimer = addEmployee(QStringLiteral("E002"), QStringLiteral("김영희"));
    // Starts from a monthly term with a base salary of 0 and turns it into an hourly one, so an
    // allowance above 0 can only come from the hourly rate.
    SalaryTerm term = testsupport::monthlyTerm(partTimer, QStringLiteral("2020-01-01"), 0);
    term.payCycle = QStringLiteral("HOURLY");
    term.hourlyRate = 10'030;
    store->vault().replaceCurrentSalary(term);
    ops().ensurePayProfiles();
    // The profile is read, changed in two fields and written back, so its remaining fields keep
    // the values they had. 24 hours over 4 days make a contractual day of 6 hours, the factor
    // behind the daily wage below.
    PayProfile profile = ops().payProfile(partTimer);
    profile.weeklyHours = 24;
    profile.weeklyDays = 4;
    ops().upsertPayProfile(profile);
    setAnnualLeave(partTimer, 2025, 9, 2.5, 0, 0);

    const LeaveAllowanceSettlement s =
        store->calculateLeaveAllowance(QStringLiteral("2025-12-31"), partTimer, std::nullopt,
                                       LeaveAllowanceKind::yearEnd, std::nullopt, std::nullopt);
    // The days of a shorter week are its own working days: 10,030 x 24 / 4 hours (it was
    // 48,144 at 24 / 5 hours, which paid 6.5 days of 6 hours as 31.2 hours).
    EXPECT_EQ(s.result.dailyWage, 60'180);
    EXPECT_EQ(s.result.amount, 391'170);  // x 6.5 days
    store->confirmLeaveAllowance(s.id);
    // The 2.5 days already used plus the 6.5 days paid out make 9, the whole grant.
    EXPECT_DOUBLE_EQ(annualUsedDays(partTimer, 2025), 9);
}

// Confirming books the remaining days as used, so an allowance of 0 won for them is refused.
TEST_F(LeaveAllowanceStoreTest, AnAllowanceOfNothingForRemainingDaysIsNotConfirmed) {
    // This employee gets a balance but no salary, which is how days remain (15 - 3 = 12) while
    // their price is 0.
    const qint64 unpaid = addEmployee(QStringLiteral("E003"), QStringLiteral("박철수"));
    setAnnualLeave(unpaid, 2025, 15, 3, 0, 0);
    const LeaveAllowanceSettlement s =
        store->calculateLeaveAllowance(QStringLiteral("2025-12-31"), unpaid, std::nullopt,
                                       LeaveAllowanceKind::yearEnd, std::nullopt, std::nullopt);
    ASSERT_DOUBLE_EQ(s.result.remaining, 12);
    ASSERT_EQ(s.result.amount, 0);
    EXPECT_EQ(refusal([&] { store->confirmLeaveAllowance(s.id); }),
              QStringLiteral("남은 연차가 있는데 연차수당이 0원입니다. 임금 계약을 확인하고 다시 "
                             "계산하세요."));
    // The refusal happens without a trace: the used days stay at 3, the status is unchanged and no
    // confirmation is audited.
    EXPECT_DOUBLE_EQ(annualUsedDays(unpaid, 2025), 3);
    EXPECT_EQ(ops().leaveAllowanceById(s.id)->status, QStringLiteral("CALCULATED"));
    EXPECT_TRUE(auditRows(QStringLiteral("LEAVE_ALLOWANCE_CONFIRM")).empty());

    // Nothing left to pay is no refusal: zero days for zero won.
    const LeaveAllowanceSettlement none = store->calculateLeaveAllowance(
        QStringLiteral("2025-12-31"), unpaid, s.id, LeaveAllowanceKind::yearEnd, std::nullopt, 0.0);
    // The typed 0.0 is not the same as passing no value, which would bring back the 12 days from
    // the balance. With 0 days left, the amount of 0 is consistent and the confirmation goes
    // through, booking nothing.
    store->confirmLeaveAllowance(none.id);
    EXPECT_EQ(ops().leaveAllowanceById(none.id)->status, QStringLiteral("CONFIRMED"));
    EXPECT_DOUBLE_EQ(annualUsedDays(unpaid, 2025), 3);
}

// Once confirmed, a settlement can't be recalculated by either route. Naming its id together with
// another date and kind doesn't get past the lock, and the stored amount stays as it was.
TEST_F(LeaveAllowanceStoreTest, CalculationRefusals) {
    EXPECT_EQ(refusal([&] {
                  store->calculateLeaveAllowance(QStringLiteral("2025-12-31"), 999, std::nullopt,
                                                 LeaveAllowanceKind::yearEnd, std::nullopt,
                                                 std::nullopt);
              }),
              QStringLiteral("사원을 찾을 수 없습니다."));
    const LeaveAllowanceSettlement s = confirmed();
    const QString locked = QStringLiteral("이미 확정된 연차수당입니다.");
    // By key and by id alike.
    EXPECT_EQ(refusal([&] { calculate(); }), locked);
    EXPECT_EQ(refusal([&] {
                  store->calculateLeaveAllowance(QStringLiteral("2025-06-30"), employee, s.id,
                                                 LeaveAllowanceKind::resignation, std::nullopt,
                                                 std::nullopt);
              }),
              locked);
    EXPECT_EQ(ops().leaveAllowanceById(s.id)->result.amount, 717'705);
    // The single row is the calculation made inside confirmed(); the refused attempts are not
    // audited.
    EXPECT_EQ(auditRows(QStringLiteral("LEAVE_ALLOWANCE_CALCULATE")).size(), 1u);
}

TEST_F(LeaveAllowanceStoreTest, ConfirmingBooksTheRemainingDaysOnceAndOnlyOnce) {
    const LeaveAllowanceSettlement s = confirmed(3.5);
    EXPECT_EQ(s.status, QStringLiteral("CONFIRMED"));
    EXPECT_TRUE(s.confirmedAt.has_value());
    EXPECT_EQ(s.result.amount, 334'929);
    // Confirming adds the settlement's own remaining days, here the typed 3.5, to the 2 used days:
    // 5.5. The 0.5 expired days are not part of this figure, although the calculation counts them.
    EXPECT_DOUBLE_EQ(annualUsedDays(employee, 2025), 5.5);
    ASSERT_EQ(auditRows(QStringLiteral("LEAVE_ALLOWANCE_CONFIRM")).size(), 1u);

    // A repeated confirmation has to be refused rather than repeated, since booking again would
    // raise the used days from 5.5 to 9.
    EXPECT_EQ(refusal([&] { store->confirmLeaveAllowance(s.id); }),
              QStringLiteral("이미 확정된 연차수당입니다."));
    EXPECT_DOUBLE_EQ(annualUsedDays(employee, 2025), 5.5);
    EXPECT_EQ(auditRows(QStringLiteral("LEAVE_ALLOWANCE_CONFIRM")).size(), 1u);
    EXPECT_EQ(ops().leaveAllowanceById(s.id)->confirmedAt, s.confirmedAt);

    // The table holds a single settlement, so the next id names nothing.
    EXPECT_EQ(refusal([&] { store->confirmLeaveAllowance(s.id + 1); }),
              QStringLiteral("연차수당 대상을 찾을 수 없습니다."));
}

TEST_F(LeaveAllowanceStoreTest, AFailedConfirmationLeavesBalanceAndSettlementAsTheyWere) {
    const LeaveAllowanceSettlement s = calculate();
    // Both snapshots are taken after the calculation and before the failure is set up, so any
    // difference later can only come from the confirmation.
    const QStringList balances = tableContents(QStringLiteral("leave_balances"));
    const QStringList settlements = tableContents(QStringLiteral("leave_allowance_settlements"));

    // The days are booked first, so a failure at the audit row must take them back.
    failWrites(QStringLiteral("no_audit"), QStringLiteral("BEFORE INSERT ON audit_logs"));
    // Any exception will do, because the error is raised by the database and its type is not what
    // matters here.
    EXPECT_ANY_THROW(store->confirmLeaveAllowance(s.id));
    EXPECT_EQ(tableContents(QStringLiteral("leave_balances")), balances);
    EXPECT_EQ(tableContents(QStringLiteral("leave_allowance_settlements")), settlements);
    stopFailing(QStringLiteral("no_audit"));

    // The retry books the days exactly once.
    store->confirmLeaveAllowance(s.id);
    // 9.5 days in total. Had the failed attempt left its booking behind, the figure would be 17.
    EXPECT_DOUBLE_EQ(annualUsedDays(employee, 2025), 2 + 7.5);
}

TEST_F(LeaveAllowanceStoreTest, PostingAddsOneAllowanceLineAndRefreshesTheStatutoryLines) {
    const qint64 payroll = decemberPayroll();
    const LeaveAllowanceSettlement s = confirmed();
    store->postLeaveAllowanceToPayroll(period, s.id);

    const std::vector<PayrollItem> items = ops().payrollItems(payroll);
    // The lines are tallied in one pass, and the deductions are summed from the stored items. The
    // payroll total is then compared with its own lines, so no statutory rates have to be repeated
    // here.
    int annual = 0;
    int statutory = 0;
    qint64 deductions = 0;
    for (const PayrollItem &item : items) {
        if (item.typeCode == QLatin1String(PayLineCode::annualLeave)) {
            ++annual;
            EXPECT_EQ(item.itemKind, QStringLiteral("ALLOWANCE"));
            EXPECT_EQ(item.typeName, QStringLiteral("연차수당"));
            EXPECT_EQ(item.amount, 717'705);
            EXPECT_TRUE(item.isManual);
        }
        if (std::find(PayLineCode::statutory.begin(), PayLineCode::statutory.end(),
                      item.typeCode) != PayLineCode::statutory.end()) {
            ++statutory;
        }
        if (item.itemKind == QLatin1String(PayLineKind::deduction)) deductions += item.amount;
        // The stale one-won statutory lines are gone.
        if (item.typeCode == QLatin1String(PayLineCode::np)) EXPECT_GT(item.amount, 1);
    }
    EXPECT_EQ(annual, 1);
    // Pins the number of lines whose code is in PayLineCode::statutory. decemberPayroll supplied
    // two statutory deductions, so the refresh has to add the missing ones as well as correct
    // those two.
    EXPECT_EQ(statutory, 12);
    const Payroll after = *ops().payrollById(payroll);
    // The 3,000,000 base plus the 717,705 allowance makes 3,717,705 gross, which shows that the
    // header totals are rewritten together with the lines.
    EXPECT_EQ(after.grossPay, 3'000'000 + 717'705);
    EXPECT_EQ(after.totalDeduction, deductions);
    EXPECT_EQ(after.netPay, after.grossPay - after.totalDeduction);
    EXPECT_TRUE(ops().settlements().hasAnnualLeaveLine(payroll));

    // Being posted is recorded by payrollId and postedAt, not by a status of its own: the status
    // stays CONFIRMED, and the amount and confirmation time are left alone.
    const LeaveAllowanceSettlement posted = *ops().leaveAllowanceById(s.id);
    EXPECT_EQ(posted.payrollId, payroll);
    EXPECT_TRUE(posted.postedAt.has_value());
    EXPECT_EQ(posted.status, QStringLiteral("CONFIRMED"));
    EXPECT_EQ(posted.result.amount, s.result.amount);
    EXPECT_EQ(posted.confirmedAt, s.confirmedAt);
    const SqlRows audit = auditRows(QStringLiteral("LEAVE_ALLOWANCE_POST"));
    ASSERT_EQ(audit.size(), 1u);
    // The detail names the pay month that received the line, while the entity id is that of the
    // settlement, not of the payroll.
    EXPECT_EQ(asString(audit[0]["detail"]), QStringLiteral("2025-12"));
    EXPECT_EQ(asInt(audit[0]["entity_id"]), s.id);

    // A second post changes nothing.
    const QStringList contents = payrollContents(payroll);
    EXPECT_EQ(refusal([&] { store->postLeaveAllowanceToPayroll(period, s.id); }),
              QStringLiteral("이미 급여에 넣은 연차수당입니다."));
    EXPECT_EQ(payrollContents(payroll), contents);
    EXPECT_EQ(auditRows(QStringLiteral("LEAVE_ALLOWANCE_POST")).size(), 1u);
}

TEST_F(LeaveAllowanceStoreTest, ASettlementCanBePostedAgainOnlyAfterItsLineWasRemoved) {
    const qint64 payroll = decemberPayroll();
    const LeaveAllowanceSettlement s = confirmed();
    store->postLeaveAllowanceToPayroll(period, s.id);
    // Deleting the line is all it takes to allow another posting; the settlement itself is neither
    // recalculated nor confirmed again.
    for (const PayrollItem &item : ops().payrollItems(payroll)) {
        if (item.typeCode == QLatin1String(PayLineCode::annualLeave))
            ops().payroll().deletePayrollItem(item.id);
    }
    store->postLeaveAllowanceToPayroll(period, s.id);
    qint64 lines = 0;
    for (const PayrollItem &item : ops().payrollItems(payroll)) {
        // Adds the comparison result as 0 or 1, which counts the matching lines.
        lines += item.typeCode == QLatin1String(PayLineCode::annualLeave);
    }
    EXPECT_EQ(lines, 1);
}

// The obstacles are cleared one by one: an unknown settlement, then an unconfirmed one, then
// problems with the month, and finally an allowance line that is already there.
TEST_F(LeaveAllowanceStoreTest, PostingRefusalsInTheirOrder) {
    const qint64 payroll = decemberPayroll();
    const LeaveAllowanceSettlement open = calculate();
    // The confirmed month is given a payroll for this employee, so that a missing payroll can't be
    // the reason for its refusal. October is the reverse: open for editing, but without a payroll.
    const qint64 lockedMonth = addPeriod(2025, 11, QStringLiteral("CONFIRMED"));
    addPayroll(lockedMonth, employee, 3'000'000);
    const qint64 emptyMonth = addPeriod(2025, 10);
    const QStringList contents = payrollContents(payroll);

    EXPECT_EQ(refusal([&] { store->postLeaveAllowanceToPayroll(period, open.id + 50); }),
              QStringLiteral("연차수당 대상을 찾을 수 없습니다."));
    EXPECT_EQ(refusal([&] { store->postLeaveAllowanceToPayroll(period, open.id); }),
              QStringLiteral("확정된 연차수당만 급여에 넣을 수 있습니다."));
    store->confirmLeaveAllowance(open.id);
    // From here on the settlement is confirmed, which leaves the month as the only thing wrong in
    // each case. The first id is far beyond the three periods created above.
    const struct {
        qint64 periodId;
        const char *sentence;
    } cases[] = {
        {period + 99, "급여월을 찾을 수 없습니다."},
        {lockedMonth, "확정된 급여월은 읽기 전용입니다."},
        {emptyMonth, "그달 급여를 먼저 계산하세요."},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(refusal([&] { store->postLeaveAllowanceToPayroll(c.periodId, open.id); }),
                  QString::fromUtf8(c.sentence));
    }
    // An annual leave line entered by other means blocks posting too, though this settlement was
    // never posted; otherwise the month would carry the allowance twice.
    addLine(payroll, PayLineKind::allowance, PayLineCode::annualLeave, 100'000, true);
    EXPECT_EQ(refusal([&] { store->postLeaveAllowanceToPayroll(period, open.id); }),
              QStringLiteral("그달 급여에 연차수당이 이미 있습니다."));

    EXPECT_FALSE(ops().leaveAllowanceById(open.id)->payrollId.has_value());
    EXPECT_EQ(auditRows(QStringLiteral("LEAVE_ALLOWANCE_POST")).size(), 0u);
}

TEST_F(LeaveAllowanceStoreTest, AFailedPostingLeavesThePayrollAndTheSettlementAsTheyWere) {
    const qint64 payroll = decemberPayroll();
    // Confirming updates the settlement and writes an audit row, the same writes that are made to
    // fail below, so it has to be finished before the first failure is set up.
    const LeaveAllowanceSettlement s = confirmed();
    const QStringList payrollBefore = payrollContents(payroll);
    const QStringList settlementBefore =
        tableContents(QStringLiteral("leave_allowance_settlements"));
    const qint64 auditBefore = count(QStringLiteral("audit_logs"));

    // The line and the statutory refresh are written before the settlement's posting mark.
    const QString failures[] = {
        QStringLiteral("BEFORE UPDATE ON leave_allowance_settlements"),
        QStringLiteral("BEFORE INSERT ON audit_logs"),
    };
    // Each round starts from the state that the previous round proved unchanged. The failure is
    // lifted before the next one is set up under the same name, and SCOPED_TRACE tells which of
    // the two broke.
    for (const QString &when : failures) {
        SCOPED_TRACE(when.toStdString());
        failWrites(QStringLiteral("broken"), when);
        EXPECT_ANY_THROW(store->postLeaveAllowanceToPayroll(period, s.id));
        stopFailing(QStringLiteral("broken"));
        EXPECT_EQ(payrollContents(payroll), payrollBefore);
        EXPECT_EQ(tableContents(QStringLiteral("leave_allowance_settlements")), settlementBefore);
        EXPECT_EQ(count(QStringLiteral("audit_logs")), auditBefore);
    }

    // Nothing half-done stands in the way of the retry.
    store->postLeaveAllowanceToPayroll(period, s.id);
    EXPECT_EQ(ops().leaveAllowanceById(s.id)->payrollId, payroll);
}

}  // namespace
