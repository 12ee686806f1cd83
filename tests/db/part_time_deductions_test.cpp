#include "employee_store_fixture.h"

#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "support/record_builders.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

// The four insurance switches and the income-tax type of a profile, as one text ("1101 EARNED").
QString deductionsOf(const PayProfile &p) {
    const auto bit = [](bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); };
    return QString(bit(p.deductNp)) + bit(p.deductHi) + bit(p.deductLtc) + bit(p.deductEi) +
           QLatin1Char(' ') + p.taxType;
}

// Employees saved as the form saves them: the typed week goes with the employee.
class PartTimeDeductionsTest : public EmployeeStoreTest {
protected:
    qint64 hire(const QString &no, const QString &type, double weeklyHours, double weeklyDays = 4) {
        PayProfileChanges week;
        week.weeklyHours = weeklyHours;
        week.weeklyDays = weeklyDays;
        return store->saveEmployee(
            employee(no, QStringLiteral("2026-03-02"), type), testsupport::koreanIdentity(),
            PiiContact{}, testsupport::kookminAccount(0, QStringLiteral("110-") + no, no),
            testsupport::hourlyTerm(0, QStringLiteral("2026-03-02"), 10320), {}, week);
    }

    // The form saved again with another week (and type, when given).
    void retype(qint64 id, double weeklyHours, const QString &type = QString()) {
        Employee e = *store->ops().employeeById(id);
        if (!type.isEmpty()) e.employmentType = type;
        PayProfileChanges week;
        week.weeklyHours = weeklyHours;
        week.weeklyDays = store->ops().payProfile(id).weeklyDays;
        store->saveEmployee(e, testsupport::koreanIdentity(id), PiiContact{},
                            testsupport::kookminAccount(id, QStringLiteral("110-1"), e.name),
                            testsupport::hourlyTerm(0, QStringLiteral("2026-03-02"), 10320), {},
                            week);
    }

    // One choice in 보험설정, as the screen hands it over.
    void setByHand(qint64 id, void (*change)(PayProfile &)) {
        PayProfile p = store->ops().payProfile(id);
        change(p);
        store->ops().profiles().saveEditedProfile(p);
    }

    QString deductions(qint64 id) const { return deductionsOf(store->ops().payProfile(id)); }
};

TEST_F(PartTimeDeductionsTest, ANewProfileDeductsWhatTheWeeklyHoursCallFor) {
    const struct {
        const char *type;
        double hours;
        const char *deductions;  // pension, health, care, employment; income tax
    } cases[] = {
        {"PART_TIME", 20, "1111 EARNED"},    // 87 hours a month
        {"PART_TIME", 15, "1111 EARNED"},    // 60 hours a month: the threshold itself
        {"PART_TIME", 14.5, "0001 EARNED"},  // below it: employment insurance only
        {"SHORT_TIME", 30, "1111 EARNED"},  {"SHORT_TIME", 10, "0001 EARNED"},
        {"DAILY", 20, "0001 NONE"},      // day workers keep their own defaults
        {"REGULAR", 10, "1111 EARNED"},  // so does every other type
        {"CONTRACT", 40, "1111 EARNED"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2").arg(QString::fromLatin1(c.type)).arg(c.hours).toStdString());
        const qint64 id =
            hire(QStringLiteral("P%1").arg(++n), QString::fromLatin1(c.type), c.hours);
        EXPECT_EQ(deductions(id), QString::fromLatin1(c.deductions));
        EXPECT_DOUBLE_EQ(store->ops().payProfile(id).weeklyHours, c.hours);
    }
}

TEST_F(PartTimeDeductionsTest, HoursChangedOnTheFormMoveTheDefaultsButNotWhatWasSetByHand) {
    const qint64 plain = hire(QStringLiteral("P1"), QStringLiteral("PART_TIME"), 20);
    const qint64 handSet = hire(QStringLiteral("P2"), QStringLiteral("PART_TIME"), 20);
    // A worker past the pension age: the clerk turns pension off; and employment insurance.
    setByHand(handSet, [](PayProfile &p) { p.deductNp = false; });
    setByHand(handSet, [](PayProfile &p) { p.deductEi = false; });
    ASSERT_EQ(deductions(handSet), QStringLiteral("0110 EARNED"));

    const struct {
        double hours;
        const char *plain;
        const char *handSet;
    } steps[] = {
        {10, "0001 EARNED", "0000 EARNED"},  // below 15: employment insurance stays as it is
        {12, "0001 EARNED", "0000 EARNED"},
        {25, "1111 EARNED", "0110 EARNED"},  // pension and employment insurance stay off
        {25, "1111 EARNED", "0110 EARNED"},  // the same week again changes nothing
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.hours);
        retype(plain, s.hours);
        retype(handSet, s.hours);
        EXPECT_EQ(deductions(plain), QString::fromLatin1(s.plain));
        EXPECT_EQ(deductions(handSet), QString::fromLatin1(s.handSet));
        EXPECT_DOUBLE_EQ(store->ops().payProfile(plain).weeklyHours, s.hours);
    }

    // A tax type chosen by hand stays across the week too.
    setByHand(plain, [](PayProfile &p) { p.taxType = QStringLiteral("BUSINESS"); });
    retype(plain, 12);
    EXPECT_EQ(deductions(plain), QStringLiteral("0001 BUSINESS"));
}

TEST_F(PartTimeDeductionsTest, AWeekChangedInTheInsuranceSettingsMovesTheSwitchesNotSetByHand) {
    const qint64 id = hire(QStringLiteral("P1"), QStringLiteral("PART_TIME"), 20);
    setByHand(id, [](PayProfile &p) { p.deductHi = false; });
    setByHand(id, [](PayProfile &p) { p.weeklyHours = 10; });
    EXPECT_EQ(deductions(id), QStringLiteral("0001 EARNED"));
    // Health insurance was set by hand, so the threshold does not turn it on again.
    setByHand(id, [](PayProfile &p) { p.weeklyHours = 20; });
    EXPECT_EQ(deductions(id), QStringLiteral("1011 EARNED"));
    // A switch changed on its own is the clerk's choice and nothing else moves.
    setByHand(id, [](PayProfile &p) { p.deductLtc = false; });
    EXPECT_EQ(deductions(id), QStringLiteral("1001 EARNED"));
}

TEST_F(PartTimeDeductionsTest, AChangeOfTypeBringsTheDefaultsOfTheNewType) {
    const qint64 id = hire(QStringLiteral("E1"), QStringLiteral("REGULAR"), 12);
    ASSERT_EQ(deductions(id), QStringLiteral("1111 EARNED"));
    retype(id, 12, QStringLiteral("PART_TIME"));
    EXPECT_EQ(deductions(id), QStringLiteral("0001 EARNED"));
    // Back to a type the rule does not cover: the switches stay as the clerk sees them.
    retype(id, 12, QStringLiteral("REGULAR"));
    EXPECT_EQ(deductions(id), QStringLiteral("0001 EARNED"));
}

// Profiles written by earlier versions (pension, health and care off, no income tax) stay as
// they are until the week changes; a form saved with the same week leaves them too.
TEST_F(PartTimeDeductionsTest, AnOlderProfileIsNotRewrittenUntilTheWeekChanges) {
    const qint64 id = hire(QStringLiteral("P1"), QStringLiteral("PART_TIME"), 20);
    opsDb().exec(QStringLiteral("UPDATE pay_profiles SET deduct_np = 0, deduct_hi = 0, "
                                "deduct_ltc = 0, tax_type = 'NONE' WHERE employee_id = ?"),
                 {id});
    store->ops().ensurePayProfiles();
    retype(id, 20);
    EXPECT_EQ(deductions(id), QStringLiteral("0001 NONE"));
    retype(id, 22);
    EXPECT_EQ(deductions(id), QStringLiteral("1111 EARNED"));
}

// The readiness list before confirmation names the part-timer whose typed hours call for
// deductions the profile does not take; it never blocks.
TEST_F(PartTimeDeductionsTest, TheReadinessListNamesAPartTimerLeftWithoutDeductions) {
    const qint64 stuck = hire(QStringLiteral("P1"), QStringLiteral("PART_TIME"), 20);
    const qint64 noTax = hire(QStringLiteral("P2"), QStringLiteral("SHORT_TIME"), 17.5);
    const qint64 fine = hire(QStringLiteral("P3"), QStringLiteral("PART_TIME"), 20);
    const qint64 few = hire(QStringLiteral("P4"), QStringLiteral("PART_TIME"), 14);
    const qint64 regular = hire(QStringLiteral("P5"), QStringLiteral("REGULAR"), 40, 5);
    const qint64 daily = hire(QStringLiteral("P6"), QStringLiteral("DAILY"), 20);
    // As an earlier version left it: 15 hours' defaults of old, then 20 hours typed.
    opsDb().exec(QStringLiteral("UPDATE pay_profiles SET deduct_np = 0, deduct_hi = 0, "
                                "deduct_ltc = 0, tax_type = 'NONE' WHERE employee_id = ?"),
                 {stuck});
    setByHand(noTax, [](PayProfile &p) { p.taxType = QStringLiteral("NONE"); });
    setByHand(regular, [](PayProfile &p) { p.deductNp = false; });  // past the pension age
    ASSERT_EQ(deductions(few), QStringLiteral("0001 EARNED"));
    ASSERT_EQ(deductions(daily), QStringLiteral("0001 NONE"));
    Q_UNUSED(fine);

    store->setAttendanceMonthLocked(2026, 4, true);
    const PayrollPeriod april = store->generatePayroll(2026, 4);
    QStringList notes;
    for (const PayrollReadinessIssue &issue : store->payrollReadiness(april.id)) {
        if (!issue.message.contains(QStringLiteral("보험설정"))) continue;
        EXPECT_FALSE(issue.blocking);
        EXPECT_FALSE(issue.zeroNet);
        notes << issue.employeeName + QStringLiteral(": ") + issue.message;
    }
    EXPECT_EQ(notes, (QStringList{
                         QStringLiteral("사원 P1: 주 소정근로 20시간(15시간 이상)인데 "
                                        "국민연금·건강보험·장기요양 공제가 꺼져 있고 소득세가 "
                                        "미공제입니다. 급여 > 보험설정을 확인하세요."),
                         QStringLiteral("사원 P2: 주 소정근로 17.5시간(15시간 이상)인데 "
                                        "소득세가 미공제입니다. 급여 > 보험설정을 확인하세요.")}));

    // Turned on in 보험설정, the note goes; the stored payroll waits for a recalculation.
    for (auto change :
         {+[](PayProfile &p) { p.deductNp = true; }, +[](PayProfile &p) { p.deductHi = true; },
          +[](PayProfile &p) { p.deductLtc = true; },
          +[](PayProfile &p) { p.taxType = QStringLiteral("EARNED"); }}) {
        setByHand(stuck, change);
    }
    notes.clear();
    for (const PayrollReadinessIssue &issue : store->payrollReadiness(april.id)) {
        if (issue.message.contains(QStringLiteral("보험설정"))) notes << issue.employeeName;
    }
    EXPECT_EQ(notes, QStringList{QStringLiteral("사원 P2")});
}

}  // namespace
