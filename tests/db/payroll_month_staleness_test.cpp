/*
 * Checks when a calculated pay month counts as stale, meaning that records its calculation reads
 * have changed since. The fixture closes and calculates March 2025 for two paid employees, and the
 * parameterized tests then apply one input change per case. Each change must turn the month stale
 * and block its confirmation until the month is calculated again. The plain tests at the end cover
 * the other side: edits to the figures themselves, changes dated after the month end, and months
 * without a calculation leave the answer at not stale.
 */
#include "payroll_month_fixture.h"

#include "support/record_builders.h"
#include "support/refusals.h"
#include "support/store_kit.h"

#include <functional>

namespace {

// Declared ahead because InputChange takes the fixture in its function type, while the fixture
// names InputChange as its parameter type.
class PayrollStalenessTest;

const char kStaleRefusal[] = "계산한 뒤 바뀐 기록이 있어 확정할 수 없습니다. 「급여 계산」으로 "
                             "다시 계산한 뒤 확정하세요.";

// One case: a name that becomes part of the test name, a change to apply after the calculation,
// and the sentence a confirmation must then be refused with. A case that gives only the first two
// expects the stale sentence.
struct InputChange {
    const char *name;
    std::function<void(PayrollStalenessTest &)> change;
    // What confirming the month then meets.
    const char *refusal = kStaleRefusal;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InputChange. It makes a failure show the case's name.
void PrintTo(const InputChange &c, std::ostream *out) { *out << c.name; }

// The case lambdas are written outside the class and cannot reach protected members, so the
// using-declarations make public the helpers they call. A new case that needs another helper needs
// it listed here too.
class PayrollStalenessTest : public PayrollMonthTest,
                             public ::testing::WithParamInterface<InputChange> {
public:
    // For the cases' changes.
    using PayrollMonthTest::addAttendance;
    using PayrollMonthTest::addPaidEmployee;
    using PayrollMonthTest::db;
    using PayrollMonthTest::giveSalary;
    using PayrollMonthTest::ops;
    using testsupport::StoreFixture::store;

    void SetUp() override {
        PayrollMonthTest::SetUp();
        kim = addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김가람"), 3000000);
        lee = addPaidEmployee(QStringLiteral("E002"), QStringLiteral("이나래"), 2400000);
        closeMonth(2025, 3);
        periodId = store->generatePayroll(2025, 3).id;
    }

    bool stale() { return store->payrollFiguresStale(periodId); }
    qint64 payrollOf(qint64 employeeId) { return payrollIdOf(periodId, employeeId); }
    // Returns an id, not a number of rows: count hands back the value the query selects, here the
    // lowest id with the wanted paid flag.
    qint64 leaveType(bool paid) {
        return count(QStringLiteral("SELECT id FROM leave_types WHERE is_paid = ? ORDER BY id "
                                    "LIMIT 1"),
                     {paid ? 1 : 0});
    }
    // Writes a one-day leave directly as approved, with the same date as start and end, so no
    // request or approval step runs in between.
    void approvedLeave(qint64 employeeId, bool paid, const QString &date) {
        db().exec(QStringLiteral("INSERT INTO leave_requests (employee_id, leave_type_id, "
                                 "start_date, end_date, days, status, requested_at) "
                                 "VALUES (?, ?, ?, ?, 1, 'APPROVED', '2025-03-01')"),
                  {employeeId, leaveType(paid), date, date});
    }

    qint64 kim = 0;
    qint64 lee = 0;
    qint64 periodId = 0;
};

// Each change is made to what the month's calculation reads, after the calculation.
TEST_P(PayrollStalenessTest, AChangedInputMakesTheMonthStaleUntilItIsCalculatedAgain) {
    // Without this starting point, a month that was stale from the outset would pass the next
    // expectation for the wrong reason.
    ASSERT_FALSE(stale());
    GetParam().change(*this);
    EXPECT_TRUE(stale());
    store->generatePayroll(2025, 3);
    EXPECT_FALSE(stale());
}

// Confirming would make the old figures the month's for good.
TEST_P(PayrollStalenessTest, AMonthBehindItsRecordsIsConfirmedOnlyOnceCalculatedAgain) {
    GetParam().change(*this);
    // The refusal must also leave the status at CALCULATED, otherwise the recalculation and second
    // confirmation below would not start from an unconfirmed month.
    EXPECT_REFUSED(store->confirmPayroll(periodId), StateError, GetParam().refusal);
    EXPECT_EQ(ops().payrollPeriodById(periodId)->status, QStringLiteral("CALCULATED"));
    store->generatePayroll(2025, 3);
    store->confirmPayroll(periodId);
    EXPECT_EQ(ops().payrollPeriodById(periodId)->status, QStringLiteral("CONFIRMED"));
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PayrollStalenessTest,
    ::testing::Values(
        InputChange{"WageRaised", [](PayrollStalenessTest &t) { t.giveSalary(t.kim, 3200000); }},
        InputChange{"RaisedFromMidMonth",
                    [](PayrollStalenessTest &t) {
                        // The new wage starts on the 16th, not the 1st, so a term that covers only
                        // part of the month has to be noticed as well.
                        t.store->vault().replaceCurrentSalary(
                            testsupport::monthlyTerm(t.lee, QStringLiteral("2025-03-16"), 2500000));
                    }},
        InputChange{"OvertimeRecorded",
                    [](PayrollStalenessTest &t) {
                        // The same minutes dated 2 April leave the month current in a later test;
                        // here the date inside March makes the difference.
                        t.addAttendance(t.kim, QStringLiteral("2025-03-12"), 600, 120);
                    }},
        InputChange{"AbsenceRecorded",
                    [](PayrollStalenessTest &t) {
                        // The row carries no minutes at all, so its presence and ABSENT status
                        // alone must make the month stale.
                        t.db().exec(QStringLiteral(
                                        "INSERT INTO attendance_records (employee_id, work_date, "
                                        "work_minutes, overtime_minutes, status) "
                                        "VALUES (?, '2025-03-13', 0, 0, 'ABSENT')"),
                                    {t.lee});
                    }},
        InputChange{"UnpaidLeaveApproved",
                    [](PayrollStalenessTest &t) {
                        t.approvedLeave(t.lee, false, QStringLiteral("2025-03-14"));
                    }},
        InputChange{"FixedAllowanceGiven",
                    [](PayrollStalenessTest &t) {
                        // The allowance type is saved first, in the operations database, and the
                        // employee's amount then refers to it by the code POS in the vault.
                        AllowanceType position;
                        position.code = QStringLiteral("POS");
                        position.name = QStringLiteral("직책수당");
                        position.isFixed = true;
                        position.isTaxable = true;
                        position.isActive = true;
                        t.ops().saveAllowanceType(position);
                        t.store->vault().replaceFixedAllowances(
                            t.kim, {FixedAllowanceAmount{QStringLiteral("POS"), 200000}});
                    }},
        InputChange{"InsuranceSwitchedOff",
                    [](PayrollStalenessTest &t) {
                        // The profile is read, changed in one flag and written back, so that flag
                        // is the only difference from what was calculated.
                        PayProfile profile = t.ops().payProfile(t.kim);
                        profile.deductEi = false;
                        t.ops().upsertPayProfile(profile);
                    }},
        InputChange{"RatesChanged",
                    [](PayrollStalenessTest &t) {
                        PayrollRates rates = t.ops().payrollRates();
                        rates.employmentRate = 0.01;
                        t.ops().savePayrollRates(rates);
                    }},
        InputChange{"HiredInTheMonth",
                    [](PayrollStalenessTest &t) {
                        // Hired on the 17th, the new employee belongs to March but has no payroll
                        // in it. That finding is reported ahead of the stale figures, hence the
                        // different sentence; calculating again clears it.
                        t.addPaidEmployee(QStringLiteral("E003"), QStringLiteral("박다온"), 2800000,
                                          QStringLiteral("2025-03-17"));
                    },
                    // The readiness names whom the calculation left out.
                    "계좌·기본급이 없는 사원이 있어 확정할 수 없습니다. 박다온: 급여 계산에 "
                    "없습니다. 기본급·시급을 확인하세요."},
        InputChange{"HolidayAdded",
                    [](PayrollStalenessTest &t) {
                        // 19 March 2025 is a Wednesday, so the holiday falls on an ordinary
                        // weekday.
                        t.store->work().saveHoliday(Holiday{0, QStringLiteral("2025-03-19"),
                                                            QStringLiteral("임시공휴일"), true});
                    }}),
    [](const ::testing::TestParamInfo<InputChange> &info) { return std::string(info.param.name); });

using PayrollFiguresTest = PayrollStalenessTest;

// What the operator does to the figures themselves is no change of the inputs.
TEST_F(PayrollFiguresTest, LinesChangedByHandAndThePayCardsRecalculationLeaveTheMonthCurrent) {
    // The suite name is an alias of the parameterized fixture, but tests written with TEST_F have
    // no parameter, so GetParam must not be called in them.
    const qint64 payroll = payrollOf(kim);
    // Sets the base pay line to 3,100,000 by hand while the wage on record stays at 3,000,000. The
    // figure now differs from its input, yet no input has changed.
    store->savePayrollItemAmount(
        lineId(payroll, QStringLiteral("ALLOWANCE"), QStringLiteral("BASE")), 3100000);
    EXPECT_FALSE(stale());
    store->addPayrollAdjustment({.payrollId = payrollOf(lee),
                                 .kind = QStringLiteral("DEDUCTION"),
                                 .name = QStringLiteral("가불"),
                                 .amount = 100000});
    EXPECT_FALSE(stale());
    store->recalculateEmployeePayroll(payroll);
    EXPECT_FALSE(stale());
    store->recalculateEmployeePayroll(payrollOf(lee));
    EXPECT_FALSE(stale());
    // Regenerated with the hand-set lines kept.
    store->generatePayroll(2025, 3);
    EXPECT_FALSE(stale());

    // Even then a changed input shows, for the payroll with hand-set lines too.
    PayrollRates rates = ops().payrollRates();
    // The rates are an input of the calculation, so this must be noticed although hand-set lines
    // have been kept.
    rates.pensionRate = 0.05;
    ops().savePayrollRates(rates);
    EXPECT_TRUE(stale());
}

TEST_F(PayrollFiguresTest, ChangesAfterTheMonthEndLeaveItCurrent) {
    // Every date in this test is 1 April or later. The wage, attendance, leave and hiring changes
    // mirror cases above that make March stale when dated inside it.
    store->vault().replaceCurrentSalary(
        testsupport::monthlyTerm(kim, QStringLiteral("2025-04-01"), 3500000));
    addAttendance(lee, QStringLiteral("2025-04-02"), 600, 120);
    approvedLeave(kim, false, QStringLiteral("2025-04-03"));
    addPaidEmployee(QStringLiteral("E003"), QStringLiteral("박다온"), 2800000,
                    QStringLiteral("2025-04-01"));
    EXPECT_FALSE(stale());
}

// A calculation now would be refused: the figures cannot be current.
TEST_F(PayrollFiguresTest, AWageTermThatNoLongerCoversTheMonthEndMakesItStale) {
    // Moves the start of the wage term past 31 March directly in the vault, leaving this employee
    // without a wage for the month end. The question must still be answered with true instead of
    // failing.
    store->vault().db().exec(
        QStringLiteral("UPDATE pii_salary_terms SET effective_from = '2025-04-01' "
                       "WHERE employee_id = ?"),
        {lee});
    EXPECT_TRUE(stale());
}

TEST_F(PayrollFiguresTest, AMonthNeverCalculatedIsNotStale) {
    // The period row exists but holds no figures, so there is nothing that could have fallen
    // behind.
    const qint64 april = testsupport::insertPayMonth(db(), 2025, 4, QStringLiteral("OPEN"));
    EXPECT_FALSE(store->payrollFiguresStale(april));
}

TEST_F(PayrollFiguresTest, AnUnknownMonthIsNotStale) {
    // An id without a period gives false, not an error.
    EXPECT_FALSE(store->payrollFiguresStale(987654));
}

}  // namespace
