/*
 * Exercises the payroll side of the operations store on a database file: pay months, the payrolls
 * in them, the lines of each payroll, and the labour cost figures drawn from all three. Cases are
 * laid down mostly by plain SQL through the fixture, then read or changed through the store and
 * checked through its readers or the raw rows. A payroll stores its totals beside its lines, so
 * the two can disagree until refreshPayrollTotals sums the lines, and several tests use that gap
 * to see which of the two a reader takes.
 */
#include "db/db_utils.h"
#include "payroll_store_fixture.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

namespace {

// The kind decides where a line counts: allowances make up the gross, deductions lower the net,
// and employer shares are stored on the payroll but enter neither total.
const QString kAllowance = QStringLiteral("ALLOWANCE");
const QString kDeduction = QStringLiteral("DEDUCTION");
const QString kEmployer = QStringLiteral("EMPLOYER");

// Gives each test one department and two employees. The first one added has the higher number,
// E002, so a list sorted by employee number differs from one in insertion order.
class PayrollStore : public PayrollStoreTest {
protected:
    void SetUp() override {
        // The base has to run first: it opens the file and adds the position that addEmployee
        // uses.
        PayrollStoreTest::SetUp();
        dept = addDepartment(QStringLiteral("개발팀"));
        kim = addEmployee(QStringLiteral("E002"), QStringLiteral("김철수"), dept);
        lee = addEmployee(QStringLiteral("E001"), QStringLiteral("이영희"), dept);
    }

    // Reduces the lines to their codes in the order read, so a single comparison checks both which
    // lines are there and how they are sorted.
    std::vector<QString> codesOf(const std::vector<PayrollItem> &items) {
        std::vector<QString> codes;
        for (const PayrollItem &item : items) codes.push_back(item.typeCode);
        return codes;
    }

    // Gives the stored row itself, so a check does not lean on the store's own reader. The id must
    // exist, since the result is unwrapped without a test.
    SqlRow payrollRow(qint64 id) {
        return *conn->queryOne(QStringLiteral("SELECT * FROM payrolls WHERE id = ?"), {id});
    }

    qint64 dept = 0;
    qint64 kim = 0;
    qint64 lee = 0;
};

// ---- Pay months --------------------------------------------------------------------------------

TEST_F(PayrollStore, PayMonthsListNewestFirstWithHeadCountAndNetTotal) {
    // The months go in as March 2025, December 2024, January 2025, so the expected order matches
    // neither the ids nor the month number alone, which would put December first.
    const qint64 march = addPeriod(2025, 3);
    const qint64 december = addPeriod(2024, 12);
    const qint64 january = addPeriod(2025, 1);
    addPayroll(march, kim, 3'000'000, 400'000);
    addPayroll(march, lee, 2'000'000, 2'500'000);  // a negative net counts as it is

    const auto periods = ops->payrollPeriods();
    ASSERT_EQ(periods.size(), 3u);
    EXPECT_EQ(periods[0].id, march);
    EXPECT_EQ(periods[1].id, january);
    EXPECT_EQ(periods[2].id, december);
    EXPECT_EQ(periods[0].employeeCount, 2);
    // The second payroll has a net of 2,000,000 - 2,500,000 = -500,000, so the month comes to
    // 2,100,000; cutting negatives at zero would give 2,600,000.
    EXPECT_EQ(periods[0].netTotal, 2'600'000 - 500'000);
    // A month without payrolls still lists, with zeros.
    EXPECT_EQ(periods[1].employeeCount, 0);
    EXPECT_EQ(periods[1].netTotal, 0);

    // The lookup by year and month has to carry the same head count as the list, not just the
    // columns of the month's own row.
    const auto byKey = ops->payrollPeriodByYearMonth(2025, 3);
    ASSERT_TRUE(byKey.has_value());
    EXPECT_EQ(byKey->id, march);
    EXPECT_EQ(byKey->employeeCount, 2);
    EXPECT_FALSE(ops->payrollPeriodByYearMonth(2025, 2).has_value());
    EXPECT_FALSE(ops->payrollPeriodById(9999).has_value());
}

TEST_F(PayrollStore, ANewPayMonthIsCalculatedAndNotClosed) {
    // The insert takes neither a status nor a closing time; a new month starts as CALCULATED with
    // no closing time.
    const qint64 id = ops->payroll().insertPayrollPeriod(
        2025, 4, QStringLiteral("2025-04-01"), QStringLiteral("2025-04-30"),
        QStringLiteral("2025-05-10"), QStringLiteral("2025-04 정기급여"));
    const auto period = ops->payrollPeriodById(id);
    ASSERT_TRUE(period.has_value());
    EXPECT_EQ(period->year, 2025);
    EXPECT_EQ(period->month, 4);
    EXPECT_EQ(period->periodStart, QStringLiteral("2025-04-01"));
    EXPECT_EQ(period->periodEnd, QStringLiteral("2025-04-30"));
    EXPECT_EQ(period->payDate, QStringLiteral("2025-05-10"));
    EXPECT_EQ(period->status, QStringLiteral("CALCULATED"));
    EXPECT_FALSE(period->closedAt.has_value());
    EXPECT_EQ(period->note, QStringLiteral("2025-04 정기급여"));
    // No creation time is passed in, so a filled column shows that one is stamped on insert.
    EXPECT_FALSE(asString((*conn->queryOne(
                              QStringLiteral("SELECT created_at FROM payroll_periods WHERE id = ?"),
                              {id}))["created_at"])
                     .isEmpty());

    // A note that was left out has to come back as no value, not as an empty string.
    const qint64 bare = ops->payroll().insertPayrollPeriod(
        2025, 5, QStringLiteral("2025-05-01"), QStringLiteral("2025-05-31"),
        QStringLiteral("2025-06-10"), std::nullopt);
    EXPECT_FALSE(ops->payrollPeriodById(bare)->note.has_value());
}

// The limits sit in the table's own constraints, and the store does not translate their errors, so
// a caller has to be ready for SqliteError itself.
TEST_F(PayrollStore, TheDatabaseRefusalsOfPayMonthsAndLinesPassOnUnchanged) {
    const qint64 march = addPeriod(2025, 3);
    const qint64 payroll = addPayroll(march, kim);
    auto insertMonth = [&](int year, int month) {
        ops->payroll().insertPayrollPeriod(year, month, QStringLiteral("a"), QStringLiteral("b"),
                                           QStringLiteral("c"), std::nullopt);
    };
    EXPECT_THROW(insertMonth(2025, 3), SqliteError);   // one row per year and month
    EXPECT_THROW(insertMonth(2025, 13), SqliteError);  // month outside 1 to 12
    EXPECT_THROW(ops->updatePeriodStatus(march, QStringLiteral("DONE")), SqliteError);
    // The payroll exists here, so it is the kind that is refused: BONUS is none of the three known
    // ones. The next insert turns this round, with a good kind and a payroll that does not exist.
    EXPECT_THROW(ops->payroll().insertPayrollItem(payroll, QStringLiteral("BONUS"),
                                                  QStringLiteral("X"), QStringLiteral("x"), 1),
                 SqliteError);
    EXPECT_THROW(ops->payroll().insertPayrollItem(9999, kAllowance, QStringLiteral("X"),
                                                  QStringLiteral("x"), 1),
                 SqliteError);  // foreign keys are on
    // One manual and one automatic line stand before a batch whose second entry has a bad kind.
    // Afterwards only ADJ is left: OLD is deleted, and the valid BASE is not stored either. A
    // caller that needs all or nothing has to wrap the replacement in a transaction.
    addLine(payroll, kAllowance, QStringLiteral("ADJ"), 5, true);
    addLine(payroll, kAllowance, QStringLiteral("OLD"), 6);
    EXPECT_THROW(ops->replaceAutoPayrollItems(
                     payroll, {{kAllowance, QStringLiteral("BASE"), QStringLiteral("기본급"), 1},
                               {QStringLiteral("?"), QStringLiteral("X"), QStringLiteral("x"), 2}}),
                 SqliteError);
    // No transaction: the old automatic lines are already gone when the new ones are refused.
    EXPECT_EQ(codesOf(ops->payrollItems(payroll)), std::vector<QString>{QStringLiteral("ADJ")});
    // An update of an id that matches nothing is silent.
    EXPECT_NO_THROW(ops->updatePeriodStatus(9999, QStringLiteral("PAID")));
}

TEST_F(PayrollStore, StatusChangesSetOrClearTheClosingTime) {
    const qint64 id = addPeriod(2025, 3);
    ops->updatePeriodStatus(id, QStringLiteral("PAID"), QStringLiteral("2025-04-10T09:00:00.000"));
    auto period = ops->payrollPeriodById(id);
    EXPECT_EQ(period->status, QStringLiteral("PAID"));
    EXPECT_EQ(period->closedAt, QStringLiteral("2025-04-10T09:00:00.000"));

    // Leaving out the closing time does not mean keeping it: the stored one is cleared, as
    // reopening a month requires.
    ops->updatePeriodStatus(id, QStringLiteral("OPEN"));
    period = ops->payrollPeriodById(id);
    EXPECT_EQ(period->status, QStringLiteral("OPEN"));
    EXPECT_FALSE(period->closedAt.has_value());
}

TEST_F(PayrollStore, ConfirmedPaidAndLockedMonthsReadAsReadOnly) {
    struct Case {
        const char *status;
        bool locked;
    };
    const Case cases[] = {{"OPEN", false},
                          {"CALCULATED", false},
                          {"CONFIRMED", true},
                          {"PAID", true},
                          {"LOCKED", true}};
    // A year and month can occur only once, so each case takes the next month. The gross is 1,000
    // times the month, so reading the wrong month would show as a wrong amount.
    int month = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        const qint64 id = addPeriod(2025, month, QString::fromLatin1(c.status));
        addPayroll(id, kim, 1'000 * month, 0, QStringLiteral("DRAFT"));
        EXPECT_EQ(ops->payrollPeriodById(id)->isLocked(), c.locked);
        // The pair holds the gross first and then whether the month is locked. Each payroll here
        // is a DRAFT, so the second value can only come from the month.
        const auto gross = ops->payrollGrossForMonth(kim, 2025, month);
        ASSERT_TRUE(gross.has_value());
        EXPECT_EQ(gross->first, 1'000 * month);
        EXPECT_EQ(gross->second, c.locked);
        ++month;
    }
    // The month lock follows the month's status, not the payroll's.
    EXPECT_FALSE(ops->payrollGrossForMonth(lee, 2025, 3).has_value());
    // This employee has a payroll in March 2025 but none in 2024; the answer is no value, which a
    // caller can tell from a gross of 0.
    EXPECT_FALSE(ops->payrollGrossForMonth(kim, 2024, 3).has_value());
}

TEST_F(PayrollStore, ConfirmingAndUnconfirmingMoveTheMonthAndEveryPayrollTogether) {
    const qint64 march = addPeriod(2025, 3);
    const qint64 april = addPeriod(2025, 4);
    const qint64 a = addPayroll(march, kim);
    const qint64 b = addPayroll(march, lee);
    const qint64 other = addPayroll(april, kim);
    // Signs a pay month by plain SQL. The month and the role vary between calls, since those
    // decide which signatures survive unconfirming; the image and hash play no part.
    auto sign = [&](qint64 periodId, const char *role) {
        conn->exec(QStringLiteral("INSERT INTO electronic_signatures (document_type, "
                                  "document_id, document_key, signer_role, signer_name, "
                                  "image_png, content_hash, signed_at) VALUES ('PAYROLL_PERIOD', "
                                  "?, '', ?, '승인자', x'89', 'h', '2025-04-01')"),
                   {periodId, role});
    };

    ops->confirmPeriodPayrolls(march);
    const auto confirmed = ops->payrollPeriodById(march);
    EXPECT_EQ(confirmed->status, QStringLiteral("CONFIRMED"));
    // Has to stop the test on failure, because the closing time is dereferenced in the loop below.
    ASSERT_TRUE(confirmed->closedAt.has_value());
    for (qint64 id : {a, b}) {
        const SqlRow row = payrollRow(id);
        EXPECT_EQ(asString(row["status"]), QStringLiteral("CONFIRMED"));
        // Each payroll carries exactly the closing time of its month, so one reading of the clock
        // has to serve both tables; two readings could differ by a moment.
        EXPECT_EQ(asString(row["confirmed_at"]), *confirmed->closedAt);
    }
    // The same employee's April payroll stays a draft, so confirming is bound to the month and
    // does not follow the employee.
    EXPECT_EQ(asString(payrollRow(other)["status"]), QStringLiteral("DRAFT"));

    // The three signatures differ from the one to be removed in one respect at most: the right
    // month and role, the right month with another role, and another month with the right role.
    // Only the first may go.
    sign(march, "APPROVER");
    sign(march, "UNCONFIRM");
    sign(april, "APPROVER");
    ops->unconfirmPeriodPayrolls(march);
    const auto reopened = ops->payrollPeriodById(march);
    // The month returns to CALCULATED, the status it was added with, and not to OPEN, while its
    // payrolls go back to DRAFT.
    EXPECT_EQ(reopened->status, QStringLiteral("CALCULATED"));
    EXPECT_FALSE(reopened->closedAt.has_value());
    for (qint64 id : {a, b}) {
        const SqlRow row = payrollRow(id);
        EXPECT_EQ(asString(row["status"]), QStringLiteral("DRAFT"));
        EXPECT_TRUE(row["confirmed_at"].isNull());
    }
    // Only the month's approval goes; the reason for reopening and other months stay signed.
    const auto signatures = conn->query(QStringLiteral(
        "SELECT document_id, signer_role FROM electronic_signatures ORDER BY document_id, "
        "signer_role"));
    ASSERT_EQ(signatures.size(), 2u);
    EXPECT_EQ(asInt(signatures[0]["document_id"]), march);
    EXPECT_EQ(asString(signatures[0]["signer_role"]), QStringLiteral("UNCONFIRM"));
    EXPECT_EQ(asInt(signatures[1]["document_id"]), april);
    EXPECT_EQ(asString(signatures[1]["signer_role"]), QStringLiteral("APPROVER"));
}

// ---- Payrolls ----------------------------------------------------------------------------------

TEST_F(PayrollStore, PayrollsCarryJoinedNamesAndListByEmployeeNumber) {
    const qint64 march = addPeriod(2025, 3);
    const qint64 april = addPeriod(2025, 4);
    const qint64 kimPayroll = addPayroll(march, kim, 3'000'000, 300'000);
    const qint64 leePayroll = addPayroll(march, lee, 2'000'000, 200'000);
    // A payroll in another month, so a list that ignored the period would have three entries
    // instead of two.
    addPayroll(april, kim);
    // addPayroll does not set these columns. The three day counts all differ, so a mix-up between
    // them would show, and their halves would be lost if they were read as whole numbers.
    conn->exec(QStringLiteral("UPDATE payrolls SET work_days = 20.5, paid_leave_days = 1.5, "
                              "unpaid_leave_days = 0.5, overtime_minutes = 90, confirmed_at = "
                              "'x' WHERE id = ?"),
               {kimPayroll});

    const auto list = ops->payrollsForPeriod(march);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, leePayroll);  // E001 before E002
    EXPECT_EQ(list[1].id, kimPayroll);

    const auto payroll = ops->payrollById(kimPayroll);
    ASSERT_TRUE(payroll.has_value());
    EXPECT_EQ(payroll->payrollPeriodId, march);
    EXPECT_EQ(payroll->employeeId, kim);
    EXPECT_DOUBLE_EQ(payroll->workDays, 20.5);
    EXPECT_DOUBLE_EQ(payroll->paidLeaveDays, 1.5);
    EXPECT_DOUBLE_EQ(payroll->unpaidLeaveDays, 0.5);
    EXPECT_EQ(payroll->overtimeMinutes, 90);
    EXPECT_EQ(payroll->grossPay, 3'000'000);
    EXPECT_EQ(payroll->totalDeduction, 300'000);
    EXPECT_EQ(payroll->netPay, 2'700'000);
    EXPECT_EQ(payroll->status, QStringLiteral("DRAFT"));
    // None of these three was given to addPayroll; they come from the rows of the employee and the
    // department.
    EXPECT_EQ(payroll->employeeNo, QStringLiteral("E002"));
    EXPECT_EQ(payroll->employeeName, QStringLiteral("김철수"));
    EXPECT_EQ(payroll->departmentName, QStringLiteral("개발팀"));

    EXPECT_EQ(ops->payroll().payrollForEmployeeInPeriod(lee, march)->id, leePayroll);
    // The employee has a payroll in March, and April has a payroll of someone else, so both halves
    // of the key have to match.
    EXPECT_FALSE(ops->payroll().payrollForEmployeeInPeriod(lee, april).has_value());
    EXPECT_FALSE(ops->payrollById(9999).has_value());
}

TEST_F(PayrollStore, WorkStatsAreWrittenOnTheOnePayroll) {
    const qint64 march = addPeriod(2025, 3);
    const qint64 a = addPayroll(march, kim);
    const qint64 b = addPayroll(march, lee);
    // The whole calculation result is passed in, but only its work figures are filled and checked
    // here; lines are stored separately, through replaceAutoPayrollItems.
    PayrollCalcResult stats;
    stats.workDays = 19.0;
    stats.paidLeaveDays = 2.0;
    stats.unpaidLeaveDays = 1.5;
    stats.overtimeMinutes = 125;
    stats.workMinutes = 9240;
    stats.nightMinutes = 95;
    stats.holidayWorkMinutes = 600;
    ops->updatePayrollWorkStats(a, stats);
    const auto payroll = ops->payrollById(a);
    EXPECT_DOUBLE_EQ(payroll->workDays, 19.0);
    EXPECT_DOUBLE_EQ(payroll->paidLeaveDays, 2.0);
    EXPECT_DOUBLE_EQ(payroll->unpaidLeaveDays, 1.5);
    EXPECT_EQ(payroll->overtimeMinutes, 125);
    EXPECT_EQ(payroll->workMinutes, 9240);
    EXPECT_EQ(payroll->nightMinutes, 95);
    // The calculation's holidayWorkMinutes goes by the name holidayMinutes on the payroll.
    EXPECT_EQ(payroll->holidayMinutes, 600);
    // The other payroll of the same month keeps its zero, so the update goes by payroll and not by
    // period.
    EXPECT_DOUBLE_EQ(ops->payrollById(b)->workDays, 0.0);
}

TEST_F(PayrollStore, TotalsAreRecomputedFromTheLines) {
    struct Line {
        // A reference to one of the constants at the top, which outlive the cases. A string made
        // on the spot would be gone by the time the loop reads it.
        const QString &kind;
        qint64 amount;
    };
    struct Case {
        const char *name;
        std::vector<Line> lines;
        qint64 gross;
        qint64 deduction;
    };
    // Gross is the sum of the allowances and deduction the sum of the deductions. In the last case
    // that is 2,500,000 + 200,000 = 2,700,000 and 112,500 + 20,000 = 132,500, with the employer's
    // 112,500 in neither. The case before it ends at a net of -200,000, which is not cut at zero.
    const std::vector<Case> cases{
        {"no lines", {}, 0, 0},
        {"employer lines only", {{kEmployer, 90'000}, {kEmployer, 30'000}}, 0, 0},
        {"deductions above earnings",
         {{kAllowance, 600'000}, {kAllowance, 400'000}, {kDeduction, 1'200'000}},
         1'000'000,
         1'200'000},
        {"all three kinds",
         {{kAllowance, 2'500'000},
          {kDeduction, 112'500},
          {kEmployer, 112'500},
          {kAllowance, 200'000},
          {kDeduction, 20'000}},
         2'700'000,
         132'500},
    };
    const qint64 march = addPeriod(2025, 3);
    // The stored gross of 5 disagrees on purpose with the line of 777 added next. A refresh that
    // reached beyond its one payroll would turn the 5 into 777.
    const qint64 bystander = addPayroll(march, lee, 5, 1);
    addLine(bystander, kAllowance, QStringLiteral("BASE"), 777);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the payroll of the previous case, so each case starts with a single one for this
        // employee; the bystander belongs to the other employee and stays.
        conn->exec(QStringLiteral("DELETE FROM payrolls WHERE employee_id = ?"), {kim});
        // Stale totals, so a refresh that changed nothing would show.
        const qint64 payroll = addPayroll(march, kim, 123, 45);
        for (const Line &line : c.lines)
            addLine(payroll, line.kind, QStringLiteral("L"), line.amount);
        // Adding lines by SQL leaves the stored totals at 123 and 45, so any change seen below is
        // the work of this call.
        ops->payroll().refreshPayrollTotals(payroll);
        const SqlRow row = payrollRow(payroll);
        EXPECT_EQ(asInt(row["gross_pay"]), c.gross);
        EXPECT_EQ(asInt(row["total_deduction"]), c.deduction);
        EXPECT_EQ(asInt(row["net_pay"]), c.gross - c.deduction);
    }
    EXPECT_EQ(asInt(payrollRow(bystander)["gross_pay"]), 5);
}

TEST_F(PayrollStore, DeletingAMonthsPayrollsTakesTheirLinesAndKeepsTheMonth) {
    const qint64 march = addPeriod(2025, 3);
    const qint64 april = addPeriod(2025, 4);
    const qint64 a = addPayroll(march, kim);
    addLine(a, kAllowance, QStringLiteral("BASE"), 1);
    addLine(addPayroll(march, lee), kDeduction, QStringLiteral("NP"), 2);
    const qint64 kept = addPayroll(april, kim);
    addLine(kept, kAllowance, QStringLiteral("BASE"), 3);

    // The call names only the month, yet the lines have to go with their payrolls, or they would
    // point at rows that no longer exist.
    ops->payroll().deletePayrollsForPeriod(march);
    EXPECT_TRUE(ops->payrollsForPeriod(march).empty());
    EXPECT_TRUE(ops->payrollPeriodById(march).has_value());
    // These counts cover the whole tables, so the one row left in each is the April payroll and
    // its line; an orphaned March line would make the second count higher.
    EXPECT_EQ(rows(QStringLiteral("payrolls")), 1);
    EXPECT_EQ(rows(QStringLiteral("payroll_items")), 1);
    EXPECT_EQ(ops->payrollItems(kept).size(), 1u);
}

// ---- Pay lines ---------------------------------------------------------------------------------

TEST_F(PayrollStore, LinesListByKindThenInsertionOrder) {
    const qint64 payroll = addPayroll(addPeriod(2025, 3), kim);
    ops->payroll().insertPayrollItem(payroll, kEmployer, QStringLiteral("NP_ER"),
                                     QStringLiteral("국민연금(회사)"), 10);
    ops->payroll().insertPayrollItem(payroll, kDeduction, QStringLiteral("NP"),
                                     QStringLiteral("국민연금"), 20);
    ops->payroll().insertPayrollItem(payroll, kAllowance, QStringLiteral("BASE"),
                                     QStringLiteral("기본급"), 30);
    ops->payroll().insertPayrollItem(payroll, kDeduction, QStringLiteral("HI"),
                                     QStringLiteral("건강보험"), 40);
    // The trailing flag marks a line as entered by hand. The four calls above leave it out, which
    // has to store them as automatic.
    ops->payroll().insertPayrollItem(payroll, kAllowance, QStringLiteral("ADJ"),
                                     QStringLiteral("조정"), 50, true);

    const auto items = ops->payrollItems(payroll);
    // ADJ went in last but lists second, because the kind outranks the insertion order:
    // allowances, then deductions, then employer shares. Within the deductions NP stays ahead of
    // HI, as inserted.
    EXPECT_EQ(codesOf(items), (std::vector<QString>{QStringLiteral("BASE"), QStringLiteral("ADJ"),
                                                    QStringLiteral("NP"), QStringLiteral("HI"),
                                                    QStringLiteral("NP_ER")}));
    EXPECT_EQ(items[0].payrollId, payroll);
    EXPECT_EQ(items[0].itemKind, kAllowance);
    EXPECT_EQ(items[0].typeName, QStringLiteral("기본급"));
    EXPECT_EQ(items[0].amount, 30);
    EXPECT_FALSE(items[0].isManual);
    EXPECT_TRUE(items[1].isManual);
}

TEST_F(PayrollStore, ReplacingAutomaticLinesKeepsManualAndEditedLines) {
    const qint64 march = addPeriod(2025, 3);
    const qint64 payroll = addPayroll(march, kim);
    const qint64 other = addPayroll(march, lee);
    addLine(payroll, kAllowance, QStringLiteral("BASE"), 2'000'000);
    // Starts as an automatic line. Changing its amount through the store below marks it manual,
    // and that mark is what saves it from the replacement.
    const qint64 edited = addLine(payroll, kAllowance, QStringLiteral("MEAL"), 200'000);
    addLine(payroll, kAllowance, QStringLiteral("ADJ"), 50'000, true);
    addLine(payroll, kDeduction, QStringLiteral("NP"), 90'000);
    addLine(other, kAllowance, QStringLiteral("BASE"), 1'000'000);

    ops->updatePayrollItemAmount(edited, 150'000);
    // The new set has no MEAL, so the edited line can only survive by being kept. BASE and NP
    // return with new amounts, and OT is new.
    ops->replaceAutoPayrollItems(
        payroll, {{kAllowance, QStringLiteral("BASE"), QStringLiteral("기본급"), 2'100'000},
                  {kAllowance, QStringLiteral("OT"), QStringLiteral("연장수당"), 0},
                  {kDeduction, QStringLiteral("NP"), QStringLiteral("국민연금"), 94'500}});

    auto items = ops->payrollItems(payroll);
    ASSERT_EQ(items.size(), 5u);
    // MEAL and ADJ keep their older ids and so come ahead of the freshly inserted BASE and OT; NP
    // follows as a deduction. A recalculation therefore moves automatic allowances behind the
    // manual ones.
    EXPECT_EQ(codesOf(items), (std::vector<QString>{QStringLiteral("MEAL"), QStringLiteral("ADJ"),
                                                    QStringLiteral("BASE"), QStringLiteral("OT"),
                                                    QStringLiteral("NP")}));
    EXPECT_EQ(items[0].amount, 150'000);
    EXPECT_TRUE(items[0].isManual);
    EXPECT_EQ(items[2].amount, 2'100'000);
    EXPECT_FALSE(items[2].isManual);
    EXPECT_EQ(items[3].amount, 0);  // lines of 0 won are stored too
    EXPECT_EQ(items[4].typeName, QStringLiteral("국민연금"));

    // An empty list leaves the manual lines alone; other payrolls are never touched.
    ops->replaceAutoPayrollItems(payroll, {});
    EXPECT_EQ(codesOf(ops->payrollItems(payroll)),
              (std::vector<QString>{QStringLiteral("MEAL"), QStringLiteral("ADJ")}));
    EXPECT_EQ(ops->payrollItems(other).size(), 1u);

    // The manual mark protects a line from replacement only; deleting it by id still works.
    ops->payroll().deletePayrollItem(edited);
    EXPECT_EQ(codesOf(ops->payrollItems(payroll)), std::vector<QString>{QStringLiteral("ADJ")});
}

TEST_F(PayrollStore, AMonthsWorthOfLinesIsStoredWholeAndInListOrder) {
    const qint64 payroll = addPayroll(addPeriod(2025, 3), kim);
    std::vector<PayrollLineDraft> lines;
    for (int i = 0; i < 150; ++i) {
        lines.push_back({i % 2 ? kAllowance : kDeduction, QStringLiteral("C%1").arg(i),
                         QStringLiteral("항목 %1").arg(i), i * 10});
    }
    ops->replaceAutoPayrollItems(payroll, lines);
    // This reader keeps the order in which lines were stored, whereas payrollItems sorts by kind
    // first, so only this one can be compared with the list place by place.
    const auto byPayroll = ops->payrollItemsByPeriod(ops->payrollById(payroll)->payrollPeriodId);
    const std::vector<PayrollItem> &stored = byPayroll.at(payroll);
    ASSERT_EQ(stored.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored[i].itemKind, lines[i].kind);
        EXPECT_EQ(stored[i].typeCode, lines[i].code);
        EXPECT_EQ(stored[i].typeName, lines[i].name);
        EXPECT_EQ(stored[i].amount, lines[i].amount);
        EXPECT_FALSE(stored[i].isManual);
    }
}

TEST_F(PayrollStore, TheLinesOfAMonthComeGroupedByPayrollInOneRead) {
    const qint64 march = addPeriod(2025, 3);
    const qint64 april = addPeriod(2025, 4);
    const qint64 a = addPayroll(march, kim);
    const qint64 b = addPayroll(march, lee);
    const qint64 empty =
        addPayroll(march, addEmployee(QStringLiteral("E003"), QStringLiteral("박"), dept));
    const qint64 elsewhere = addPayroll(april, kim);
    // The lines of the two payrolls are interleaved, so grouping cannot rely on the lines of one
    // payroll being stored side by side. The employer line also goes in before the allowance, to
    // tell line order from kind order.
    const qint64 a1 = addLine(a, kEmployer, QStringLiteral("WC"), 1);
    const qint64 b1 = addLine(b, kAllowance, QStringLiteral("BASE"), 2);
    const qint64 a2 = addLine(a, kAllowance, QStringLiteral("BASE"), 3);
    addLine(elsewhere, kAllowance, QStringLiteral("BASE"), 4);

    const auto byPayroll = ops->payrollItemsByPeriod(march);
    // Two of the four payrolls have an entry: the one without lines and the one in April are
    // absent.
    ASSERT_EQ(byPayroll.size(), 2u);
    // A payroll without lines gets no entry, not an empty list, so a caller has to check for the
    // key before using at(), which throws when it is missing.
    EXPECT_EQ(byPayroll.count(empty), 0u);
    ASSERT_EQ(byPayroll.at(a).size(), 2u);
    EXPECT_EQ(byPayroll.at(a)[0].id, a1);  // line order, not kind order
    EXPECT_EQ(byPayroll.at(a)[1].id, a2);
    ASSERT_EQ(byPayroll.at(b).size(), 1u);
    EXPECT_EQ(byPayroll.at(b)[0].id, b1);
    EXPECT_EQ(byPayroll.at(b)[0].payrollId, b);
    EXPECT_EQ(byPayroll.at(b)[0].amount, 2);
}

// ---- Labour cost -------------------------------------------------------------------------------

// Two payrolls of several lines each: a sum of payroll amounts across a join to the lines would
// count each payroll once per line.
class LaborCost : public PayrollStore {
protected:
    void SetUp() override {
        PayrollStore::SetUp();
        // The months of 2025 go in as March, April, January, so the ascending list expected later
        // is not insertion order. Their statuses all differ, and none of them keeps a month out of
        // the figures.
        march = addPeriod(2025, 3, QStringLiteral("CONFIRMED"));
        addPeriod(2025, 4, QStringLiteral("OPEN"));
        const qint64 january = addPeriod(2025, 1, QStringLiteral("CALCULATED"));
        // The same month number one year earlier: a filter on the month alone would mix its
        // 9,000,000 into March 2025.
        const qint64 lastYear = addPeriod(2024, 3, QStringLiteral("PAID"));

        // The stored totals agree with the lines below: 2,800,000 + 300,000 = 3,100,000 of
        // allowances, and the six deductions from NP to LIT add up to 420,000. Employer lines stay
        // outside both.
        kimPayroll = addPayroll(march, kim, 3'100'000, 420'000);
        conn->exec(QStringLiteral("UPDATE payrolls SET work_days = 21 WHERE id = ?"), {kimPayroll});
        addLine(kimPayroll, kAllowance, QStringLiteral("BASE"), 2'800'000);
        addLine(kimPayroll, kAllowance, QStringLiteral("OT"), 300'000);
        addLine(kimPayroll, kDeduction, QStringLiteral("NP"), 139'500);
        addLine(kimPayroll, kDeduction, QStringLiteral("HI"), 109'900);
        addLine(kimPayroll, kDeduction, QStringLiteral("LTC"), 14'230);
        addLine(kimPayroll, kDeduction, QStringLiteral("EI"), 27'900);
        addLine(kimPayroll, kDeduction, QStringLiteral("IT"), 117'000);
        addLine(kimPayroll, kDeduction, QStringLiteral("LIT"), 11'470);
        addLine(kimPayroll, kEmployer, QStringLiteral("NP_ER"), 139'500);
        addLine(kimPayroll, kEmployer, QStringLiteral("EI_STAB"), 7'750);
        addLine(kimPayroll, kEmployer, QStringLiteral("WC"), 21'700);
        // A statutory code under another kind counts by code, but not as an employee share.
        addLine(kimPayroll, kEmployer, QStringLiteral("NP"), 5);

        // Agrees with its lines as well: 1,800,000 + 150,000 + 50,000 of allowances, and 90,000 +
        // 18,000 + 92,000 of deductions.
        leePayroll = addPayroll(march, lee, 2'000'000, 200'000);
        addLine(leePayroll, kAllowance, QStringLiteral("BASE"), 1'800'000);
        addLine(leePayroll, kAllowance, QStringLiteral("WH"), 150'000);
        addLine(leePayroll, kAllowance, QStringLiteral("NIGHT"), 50'000);
        addLine(leePayroll, kDeduction, QStringLiteral("NP"), 90'000);
        addLine(leePayroll, kDeduction, QStringLiteral("EI"), 18'000);
        // A deduction that is no insurance: it belongs to the deduction total but must not turn up
        // in the insurance sums.
        addLine(leePayroll, kDeduction, QStringLiteral("ADJ"), 92'000);
        addLine(leePayroll, kEmployer, QStringLiteral("HI_ER"), 70'900);

        // A third payroll with no lines at all, and lines in other months.
        noLines = addPayroll(
            march, addEmployee(QStringLiteral("E003"), QStringLiteral("박민수"), dept), 500'000, 0);
        addLine(addPayroll(january, kim, 1'000, 100), kDeduction, QStringLiteral("NP"), 100);
        addLine(addPayroll(lastYear, kim, 9'000'000, 0), kDeduction, QStringLiteral("NP"), 999);
    }

    qint64 march = 0;
    qint64 kimPayroll = 0;
    qint64 leePayroll = 0;
    qint64 noLines = 0;
};

TEST_F(LaborCost, MonthlyTotalsEqualTheHandSums) {
    const auto months = ops->laborCostMonths(2025);
    // April is listed although it has no payrolls, since the rows come from the pay months
    // themselves.
    ASSERT_EQ(months.size(), 3u);
    EXPECT_EQ(months[0].month, 1);
    EXPECT_EQ(months[1].month, 3);
    EXPECT_EQ(months[2].month, 4);

    const LaborCostPeriod &m = months[1];
    EXPECT_EQ(m.year, 2025);
    EXPECT_EQ(m.employeeCount, 3);
    // The 500,000 belongs to a payroll without lines, so the gross has to come from the stored
    // totals. Summed across a join to the lines, the first payroll would count once for each of
    // its 12 lines, as 37,200,000.
    EXPECT_EQ(m.grossPay, 3'100'000 + 2'000'000 + 500'000);
    EXPECT_EQ(m.totalDeduction, 420'000 + 200'000);
    EXPECT_EQ(m.netPay, 2'680'000 + 1'800'000 + 500'000);
    // Takes the four insurance codes under deductions only: 291,530 + 108,000 = 399,530. Income
    // taxes, ADJ and the 5 won booked as an employer line stay out. The np figure below goes by
    // code alone and does include the 5, giving 229,505, so the per-code figures need not add up
    // to this one.
    EXPECT_EQ(m.fourInsurance, 139'500 + 109'900 + 14'230 + 27'900 + 90'000 + 18'000);
    EXPECT_EQ(m.np, 139'500 + 5 + 90'000);
    EXPECT_EQ(m.hi, 109'900);
    EXPECT_EQ(m.ltc, 14'230);
    EXPECT_EQ(m.ei, 27'900 + 18'000);
    // Goes by kind and not by code: every employer line counts, the 5 won under NP included, which
    // makes 239,855.
    EXPECT_EQ(m.employerInsurance, 139'500 + 7'750 + 21'700 + 5 + 70'900);
    EXPECT_EQ(m.wc, 21'700);

    // A drafted month counts like a confirmed one; a month without payrolls is all zeros.
    EXPECT_EQ(months[0].employeeCount, 1);
    EXPECT_EQ(months[0].grossPay, 1'000);
    EXPECT_EQ(months[0].np, 100);
    // With no payrolls to sum, the figures have to read as 0 and the month still has to carry its
    // year.
    const LaborCostPeriod &empty = months[2];
    EXPECT_EQ(empty.year, 2025);
    EXPECT_EQ(empty.employeeCount, 0);
    EXPECT_EQ(empty.grossPay, 0);
    EXPECT_EQ(empty.netPay, 0);
    EXPECT_EQ(empty.fourInsurance, 0);
    EXPECT_EQ(empty.employerInsurance, 0);

    // A year without pay months gives an empty list, not rows of zeros.
    EXPECT_TRUE(ops->laborCostMonths(2023).empty());
}

TEST_F(LaborCost, EmployeeRowsSumEachPayrollsOwnLines) {
    const auto rows = ops->laborCostEmployees(2025, 3);
    ASSERT_EQ(rows.size(), 3u);
    // Sorted by employee number, so the employee added second comes first.
    EXPECT_EQ(rows[0].employeeNo, QStringLiteral("E001"));
    EXPECT_EQ(rows[1].employeeNo, QStringLiteral("E002"));
    EXPECT_EQ(rows[2].employeeNo, QStringLiteral("E003"));

    const LaborCostEmployeeRow &k = rows[1];
    EXPECT_EQ(k.employeeName, QStringLiteral("김철수"));
    EXPECT_EQ(k.departmentName, QStringLiteral("개발팀"));
    // Taken once from the payroll; repeated for each of its 12 lines it would come to 252.
    EXPECT_DOUBLE_EQ(k.workDays, 21.0);
    EXPECT_EQ(k.grossPay, 3'100'000);
    EXPECT_EQ(k.totalDeduction, 420'000);
    EXPECT_EQ(k.netPay, 2'680'000);
    EXPECT_EQ(k.basePay, 2'800'000);
    EXPECT_EQ(k.overtime, 300'000);
    // Each pay column is picked out by line code, and a code with no line gives 0. This payroll
    // has no WH or NIGHT line; the other employee's has both.
    EXPECT_EQ(k.weeklyHoliday, 0);
    EXPECT_EQ(k.night, 0);
    EXPECT_EQ(k.np, 139'500 + 5);  // by code, of any kind
    EXPECT_EQ(k.hi, 109'900);
    EXPECT_EQ(k.ltc, 14'230);
    EXPECT_EQ(k.ei, 27'900);
    EXPECT_EQ(k.it, 117'000);
    EXPECT_EQ(k.lit, 11'470);
    EXPECT_EQ(k.npEr, 139'500);
    // The employer lines of this payroll are NP_ER, EI_STAB, WC and the odd NP, so the other three
    // employer columns stay at 0 and do not borrow from the deductions of similar code.
    EXPECT_EQ(k.hiEr, 0);
    EXPECT_EQ(k.ltcEr, 0);
    EXPECT_EQ(k.eiEr, 0);
    EXPECT_EQ(k.eiStab, 7'750);
    EXPECT_EQ(k.wc, 21'700);

    const LaborCostEmployeeRow &l = rows[0];
    EXPECT_EQ(l.grossPay, 2'000'000);
    EXPECT_EQ(l.basePay, 1'800'000);
    EXPECT_EQ(l.weeklyHoliday, 150'000);
    EXPECT_EQ(l.night, 50'000);
    EXPECT_EQ(l.np, 90'000);
    EXPECT_EQ(l.ei, 18'000);
    EXPECT_EQ(l.hiEr, 70'900);

    const LaborCostEmployeeRow &p = rows[2];
    // A payroll without lines keeps its row and its stored gross, while the columns drawn from
    // lines are 0. A join that demanded a line would drop the employee.
    EXPECT_EQ(p.grossPay, 500'000);
    EXPECT_EQ(p.basePay, 0);
    EXPECT_EQ(p.wc, 0);

    // April exists but has no payrolls, so there are no employee rows, whereas laborCostMonths
    // still lists the month with zeros.
    EXPECT_EQ(ops->laborCostEmployees(2025, 4).size(), 0u);
    ASSERT_EQ(ops->laborCostEmployees(2024, 3).size(), 1u);
    EXPECT_EQ(ops->laborCostEmployees(2024, 3)[0].np, 999);
}

}  // namespace
