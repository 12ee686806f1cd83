/*
 * Changes people and what hangs on them through the holder: employee records with their pay
 * profile, roster import, leave grants, attendance closing, signatures and the sample company.
 * Results are mostly read back from the store, past the holder's cached lists, so they show what
 * was really saved. The cached lists serve the opposite purpose: an employee added directly to the
 * store appears in them only after a reload, which tells a reload from a bare notification.
 */
#include "controller_fixture.h"

#include "db/work_repository.h"
#include "models/stored_codes.h"
#include "support/record_builders.h"
#include "utils/app_error.h"
#include "db/hr_store.h"

#include <QDate>

namespace {

// Gathers the employee form's save and the profile part it hands over, so the tests vary only the
// employee and the profile.
class PeopleChangesTest : public ControllerTest {
protected:
    // Contact and bank stay empty, and identity and salary are fixed. An employee that carries an
    // id is saved onto that record; one without an id becomes a new one.
    qint64 save(const Employee &e, const PayProfileChanges &form) {
        return controller
            ->saveEmployee(e, PiiContact{}, koreanIdentity(), BankAccount{}, monthlySalary(), {},
                           form)
            .employeeId;
    }

    // What the form hands over: the week and the family facts, never insurances or tax type.
    static PayProfileChanges formProfile(int dependents, double weeklyHours = 20) {
        PayProfileChanges p;
        p.weeklyHours = weeklyHours;
        p.weeklyDays = 4;
        // The flags are all true and the fixed counts are 1, so a fact that came back false or
        // zero would fail the comparison.
        p.taxFacts = FamilyTaxFacts{.deductSelf = true,
                                    .hasSpouse = true,
                                    .dependents = dependents,
                                    .childCount = 1,
                                    .disabledSelf = true,
                                    .disabledDependents = 1,
                                    .elderlyDependents = 1,
                                    .isSingleParent = true,
                                    .isFemaleHouseholder = true,
                                    .taxWithhold80 = true};
        return p;
    }

    // Builds the expected facts again from the same number of dependents and compares the whole
    // struct. The hours do not matter here, as only the family facts are read.
    static void expectFamilyFacts(const PayProfile &stored, int dependents) {
        EXPECT_TRUE(stored.taxFacts == *formProfile(dependents).taxFacts);
    }
};

}  // namespace

// Saves the same employee three times: new, again after settings were edited elsewhere, and once
// more with nothing for the profile. The profile is read from the database after each save.
TEST_F(PeopleChangesTest, SaveEmployeeTakesTheWeekAndFamilyFactsOfTheFormAndKeepsTheRest) {
    const qint64 id = save(testsupport::employee({.employeeNo = QStringLiteral("E001"),
                                                  .name = QStringLiteral("김하나"),
                                                  .departmentId = departmentId(),
                                                  .positionId = positionId(),
                                                  .hireDate = QStringLiteral("2024-01-02")}),
                           formProfile(2));
    EXPECT_EQ(spy->count(), 1);
    ASSERT_EQ(controller->employees().size(), 1u);
    EXPECT_EQ(controller->employees().front().id, id);
    EXPECT_EQ(controller->store().loadBundle(id).employee.name, "김하나");
    // The hours of the form reach the employee record as well as the pay profile checked below.
    EXPECT_EQ(controller->store().loadBundle(id).employee.weeklyWorkHours, 20);

    PayProfile stored = ops().payProfile(id);
    expectFamilyFacts(stored, 2);
    EXPECT_EQ(stored.weeklyHours, 20);
    EXPECT_EQ(stored.weeklyDays, 4);
    // The form says nothing about tax type or insurances, so these are the values a new profile
    // starts with.
    EXPECT_EQ(stored.taxType, "EARNED");
    EXPECT_TRUE(stored.deductNp);

    // Settings edited elsewhere survive a later save of the form.
    stored.taxType = QStringLiteral("OTHER");
    stored.deductEi = false;
    controller->savePayProfile(stored);
    // Reads the stored record so that its id goes along; the next save then updates this employee
    // instead of adding another.
    Employee again = *ops().employeeById(id);
    again.jobTitle = QStringLiteral("대리");
    // Dependents go from 2 to 4 and hours from 20 to 24, while the tax type and the switched-off
    // insurance have to stay.
    save(again, formProfile(4, 24));
    const PayProfile after = ops().payProfile(id);
    expectFamilyFacts(after, 4);
    EXPECT_EQ(after.weeklyHours, 24);
    EXPECT_EQ(after.taxType, "OTHER");
    EXPECT_FALSE(after.deductEi);
    EXPECT_TRUE(after.deductHi);

    // A save that gives no setting leaves the profile as it is.
    save(again, {});
    EXPECT_EQ(ops().payProfile(id).weeklyHours, 24);
    expectFamilyFacts(ops().payProfile(id), 4);
}

TEST_F(PeopleChangesTest, RefusedSaveChangesNoProfileAndDoesNotNotify) {
    Employee ghost = testsupport::employee({.employeeNo = QStringLiteral("E404"),
                                            .name = QStringLiteral("없는사람"),
                                            .departmentId = departmentId(),
                                            .positionId = positionId(),
                                            .hireDate = QStringLiteral("2024-01-02")});
    // The id makes this an update of a record that does not exist, and the save has to refuse it
    // before writing a profile.
    ghost.id = 404;
    EXPECT_THROW(save(ghost, formProfile(2)), StateError);
    EXPECT_EQ(count("pay_profiles"), 0);
    EXPECT_EQ(spy->count(), 0);
}

TEST_F(PeopleChangesTest, RosterImportAndLeaveGrantsReload) {
    EXPECT_EQ(
        controller->importRoster(QStringLiteral("E100, 박사원, HQ, STAFF, REGULAR, 2024-03-04\n")),
        1);
    EXPECT_EQ(spy->count(), 1);
    ASSERT_EQ(controller->employees().size(), 1u);
    const qint64 id = controller->employees().front().id;

    controller->grantAnnualLeave(id, 2025, 12.5);
    EXPECT_EQ(spy->count(), 2);
    const std::vector<LeaveBalance> balances = store().work().leaveBalances(2025, id);
    ASSERT_FALSE(balances.empty());
    // The year may hold several balances for the employee, so one match is enough. Comparing 12.5
    // exactly works because it has an exact binary form.
    bool granted = false;
    for (const LeaveBalance &b : balances) granted |= b.grantedDays == 12.5;
    EXPECT_TRUE(granted);

    // The moment is passed in, so the grant does not depend on the day the test runs.
    controller->applyStatutoryAnnualLeave(2025, QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
    EXPECT_EQ(spy->count(), 3);
}

TEST_F(PeopleChangesTest, AttendanceMonthClosingAndFill) {
    const qint64 id = addEmployee(QStringLiteral("E001"), QStringLiteral("김하나"));
    // Stands in for today, which makes the whole of March a past month whatever the real date is.
    const QDate after(2025, 4, 15);
    // Taken before the fill, so its number of missing days can be compared with the number filled.
    const AttendanceMonthGaps gaps = controller->store().attendanceMonthGaps(2025, 3, after);
    EXPECT_TRUE(gaps.blocksLock());
    EXPECT_EQ(spy->count(), 0);

    const int filled = controller->fillMissingAttendanceAsAbsent(2025, 3, after);
    EXPECT_GT(filled, 0);
    EXPECT_EQ(spy->count(), 1);
    // The employee had no attendance in March, so the records found there are exactly the filled
    // ones.
    EXPECT_EQ(store()
                  .work()
                  .attendanceInRange(QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"), id)
                  .size(),
              static_cast<std::size_t>(filled));
    EXPECT_EQ(filled, gaps.missing.size());
    EXPECT_FALSE(controller->store().attendanceMonthGaps(2025, 3, after).blocksLock());

    controller->setAttendanceMonthLocked(2025, 3, true);
    EXPECT_TRUE(store().work().isAttendanceMonthLocked(2025, 3));
    controller->setAttendanceMonthLocked(2025, 3, false);
    EXPECT_FALSE(store().work().isAttendanceMonthLocked(2025, 3));
    // One notification each for the fill, the closing and the reopening.
    EXPECT_EQ(spy->count(), 3);
}

TEST_F(ControllerTest, OwnSignatureGoesToTheFirstAccountWithoutAReload) {
    addEmployee(QStringLiteral("E001"), QStringLiteral("김하나"));
    ASSERT_EQ(count("app_users"), 0);

    // With no account yet, the first signature creates one. The second replaces the picture on
    // that same account, so the count stays at 1.
    controller->saveMySignature(QByteArray("first-png"));
    EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(count("app_users"), 1);
    EXPECT_EQ(controller->savedSignaturePng(), QByteArray("first-png"));
    // Notified, not reloaded: the employee added behind its back is not listed yet.
    EXPECT_TRUE(controller->employees().empty());

    controller->saveMySignature(QByteArray("second-png"));
    EXPECT_EQ(count("app_users"), 1);
    EXPECT_EQ(controller->savedSignaturePng(), QByteArray("second-png"));

    // The trailing underscore keeps the name apart from the keyword. Both saves leave an audit
    // row, including the one that only replaced the picture.
    int signed_ = 0;
    for (const StoredAudit &row : auditRows()) {
        if (row.action == QLatin1String("E_SIGN")) ++signed_;
    }
    EXPECT_EQ(signed_, 2);
}

TEST_F(ControllerTest, DocumentSignatureIsStoredAndReloads) {
    const qint64 id = addEmployee(QStringLiteral("E001"), QStringLiteral("김하나"));
    // The signature is found again by document type, id, signer role and document key together, so
    // the lookup below has to repeat all four.
    controller->saveElectronicSignature({.documentId = id,
                                         .documentKey = QStringLiteral("EMPLOYMENT"),
                                         .documentType = QStringLiteral("CERTIFICATE"),
                                         .png = QByteArray("png"),
                                         .signerName = QStringLiteral("발급자"),
                                         .signerRole = QStringLiteral("ISSUER")});
    EXPECT_EQ(spy->count(), 1);
    // The employee was added past the holder, so seeing it listed proves the reload.
    EXPECT_EQ(controller->employees().size(), 1u);
    EXPECT_TRUE(ops().signatureOf(QStringLiteral("CERTIFICATE"), id, QStringLiteral("ISSUER"),
                                  QStringLiteral("EMPLOYMENT")));
}

TEST_F(ControllerTest, SampleCompanyComesAndGoesWithAReload) {
    EXPECT_FALSE(controller->hasSampleData());
    controller->applySampleDataVisibility(true);
    EXPECT_TRUE(controller->hasSampleData());
    EXPECT_EQ(spy->count(), 1);
    EXPECT_FALSE(controller->employees().empty());

    controller->applySampleDataVisibility(false);
    EXPECT_FALSE(controller->hasSampleData());
    EXPECT_EQ(spy->count(), 2);
    // No other employee was added, so an empty list means the whole sample staff is gone.
    EXPECT_TRUE(controller->employees().empty());
}
