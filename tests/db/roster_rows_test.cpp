/*
 * Checks two listings that the store builds from employee records: roster rows, with filters, type
 * names and optional personal data, and social-insurance rows, which report hires and losses of
 * coverage within a date range. Each of the two fixtures has its own add helper that writes one
 * employee and returns the id. The test then calls the store and reduces the rows to short
 * strings, so that one list comparison covers both content and order. Employees are often added
 * out of the expected order, which shows that the sorting is the store's work and not insertion
 * order.
 */
#include "employee_store_fixture.h"

#include "db/ops_database.h"
#include "db/org_repository.h"
#include "db/vault_database.h"

#include <gtest/gtest.h>

namespace {

// Adds a second department and a second position beside deptId and posId of the base fixture, so a
// filter on either has rows to leave out. The same add helper also fills the vault, which the
// personal-data test needs.
class RosterRowsTest : public EmployeeStoreTest {
protected:
    void SetUp() override {
        // The base step has to run first, because the lines below already use store.
        EmployeeStoreTest::SetUp();
        Department sales;
        sales.code = QStringLiteral("SALES");
        sales.name = QStringLiteral("영업");
        sales.isActive = true;
        salesId = store->org().saveDepartment(sales);
        Position lead;
        lead.code = QStringLiteral("LEAD");
        lead.name = QStringLiteral("팀장");
        lead.gradeLevel = 30;
        lead.isActive = true;
        leadId = store->org().savePosition(lead);
    }

    // The hire date is fixed, as no test here looks at it. Identity and contact go to the vault
    // under the id that addEmployee returned, so the employee must be stored first. Their values
    // are built from the number, which lets a test predict them: E01 gets "id-E01" and "m-E01".
    qint64 add(const QString &no, const QString &status, const QString &type, qint64 dept,
               qint64 pos) {
        Employee e = employee(no, QStringLiteral("2020-03-02"), type);
        e.employmentStatus = status;
        e.departmentId = dept;
        e.positionId = pos;
        const qint64 id = addEmployee(e);
        PiiIdentity identity;
        identity.employeeId = id;
        identity.nationality = QStringLiteral("KR");
        identity.nationalId = QStringLiteral("id-") + no;
        store->vault().upsertIdentity(identity);
        PiiContact contact;
        contact.employeeId = id;
        contact.mobile = QStringLiteral("m-") + no;
        store->vault().upsertContact(contact);
        return id;
    }

    // Keeps the order and any duplicates of the rows, so comparing the result with a list also
    // checks sorting and that no employee appears twice.
    static QStringList numbers(const std::vector<RosterRow> &rows) {
        QStringList list;
        for (const RosterRow &r : rows) list << r.employee.employeeNo;
        return list;
    }

    // Both stay 0 until SetUp has saved the records; GoogleTest creates a new fixture object for
    // each test, so no id carries over.
    qint64 salesId = 0;
    qint64 leadId = 0;
};

// Four employees are added from E04 down to E01. The expected lists put active ones first, then
// leave, then resigned, with numbers ascending among the active: E01, E03, E02, E04.
TEST_F(RosterRowsTest, FiltersByStatusDepartmentPositionAndType) {
    add(QStringLiteral("E04"), QStringLiteral("RESIGNED"), QStringLiteral("REGULAR"), deptId,
        posId);
    add(QStringLiteral("E03"), QStringLiteral("ACTIVE"), QStringLiteral("PART_TIME"), salesId,
        posId);
    add(QStringLiteral("E02"), QStringLiteral("LEAVE"), QStringLiteral("REGULAR"), salesId, leadId);
    add(QStringLiteral("E01"), QStringLiteral("ACTIVE"), QStringLiteral("REGULAR"), deptId, leadId);

    // An empty optional leaves the department or position open, and "ALL" does the same for status
    // and type. The label in what appears in the failure message through SCOPED_TRACE.
    struct Case {
        const char *what;
        std::optional<qint64> dept;
        std::optional<qint64> pos;
        QString status;
        QString type;
        QStringList expected;
    };
    // The cases first use one filter at a time, then combine them, where a row has to pass all of
    // them. In the last case E04 is resigned but belongs to the other department, so nothing is
    // left.
    const std::vector<Case> cases{
        {"everyone", {}, {}, "ALL", "ALL", {"E01", "E03", "E02", "E04"}},
        {"active", {}, {}, "ACTIVE", "ALL", {"E01", "E03"}},
        {"department", salesId, {}, "ALL", "ALL", {"E03", "E02"}},
        {"position", {}, leadId, "ALL", "ALL", {"E01", "E02"}},
        {"type", {}, {}, "ALL", "REGULAR", {"E01", "E02", "E04"}},
        {"all together", salesId, leadId, "LEAVE", "REGULAR", {"E02"}},
        {"none match", salesId, {}, "RESIGNED", "ALL", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(numbers(store->rosterRows(false, c.dept, c.pos, c.status, c.type)), c.expected);
    }
}

// The flag decides whether vault data is attached, and a missing vault row must give an empty
// optional, not an error or a dropped employee.
TEST_F(RosterRowsTest, PersonalDataOnlyWhenAskedFor) {
    const qint64 id = add(QStringLiteral("E01"), QStringLiteral("ACTIVE"),
                          QStringLiteral("REGULAR"), deptId, posId);
    const std::vector<RosterRow> without = store->rosterRows(false);
    ASSERT_EQ(without.size(), 1u);
    EXPECT_FALSE(without[0].identity);
    EXPECT_FALSE(without[0].contact);

    const std::vector<RosterRow> with = store->rosterRows(true);
    ASSERT_EQ(with.size(), 1u);
    // A fatal check, because the lines below dereference both optionals.
    ASSERT_TRUE(with[0].identity && with[0].contact);
    EXPECT_EQ(with[0].identity->employeeId, id);
    EXPECT_EQ(with[0].identity->nationalId, QStringLiteral("id-E01"));
    EXPECT_EQ(with[0].contact->mobile, QStringLiteral("m-E01"));

    // Without vault rows the row holds none even when asked for.
    addEmployee(employee(QStringLiteral("E02")));
    // E01 has an identity, so this holds only if index 1 is E02, added last and without vault
    // rows.
    EXPECT_FALSE(store->rosterRows(true)[1].identity);
}

// Covers three codes: an active type, one switched off but still stored, and "ODD", which the test
// never saves as a type. The employee with the unknown code still gets a row, just without a type
// name.
TEST_F(RosterRowsTest, TypeNamesIncludeInactiveTypesAndNotUnknownCodes) {
    EmploymentType retired;
    retired.code = QStringLiteral("RETIRED_TYPE");
    retired.name = QStringLiteral("폐지된 형태");
    retired.isActive = false;
    store->org().saveEmploymentType(retired);
    add(QStringLiteral("E01"), QStringLiteral("ACTIVE"), QStringLiteral("REGULAR"), deptId, posId);
    add(QStringLiteral("E02"), QStringLiteral("ACTIVE"), QStringLiteral("RETIRED_TYPE"), deptId,
        posId);
    add(QStringLiteral("E03"), QStringLiteral("ACTIVE"), QStringLiteral("ODD"), deptId, posId);

    const std::vector<RosterRow> rows = store->rosterRows(false);
    ASSERT_EQ(rows.size(), 3u);
    QString regularName;
    // The name is looked up in the store so that the test doesn't depend on its wording. If
    // REGULAR were missing, regularName would stay a null string, which still differs from an
    // empty optional, so the check below couldn't pass by accident.
    for (const EmploymentType &t : store->org().employmentTypes(false)) {
        if (t.code == QLatin1String("REGULAR")) regularName = t.name;
    }
    EXPECT_EQ(rows[0].employmentTypeName, regularName);
    EXPECT_EQ(rows[1].employmentTypeName, QStringLiteral("폐지된 형태"));
    EXPECT_EQ(rows[2].employmentTypeName, std::nullopt);
}

// ---- Social-insurance roster ------------------------------------------------------------------

class InsuranceRosterTest : public EmployeeStoreTest {
protected:
    // A resignation date also sets the status to RESIGNED, so the two agree. Pay profiles are
    // ensured after the employee is stored, since the insurance rows carry profile values.
    qint64 add(const QString &no, const QString &hire, const std::optional<QString> &resign) {
        Employee e = employee(no, hire);
        e.resignDate = resign;
        if (resign) e.employmentStatus = QStringLiteral("RESIGNED");
        const qint64 id = addEmployee(e);
        store->ops().ensurePayProfiles();
        return id;
    }
    // The three-argument arg() fills its places in one pass, so a percent sign inside a value
    // would not be taken for another place.
    static QStringList lines(const std::vector<InsuranceRosterRow> &rows) {
        QStringList list;
        for (const InsuranceRosterRow &r : rows) {
            list << QStringLiteral("%1 %2 %3").arg(r.eventDate, r.event, r.employeeNo);
        }
        return list;
    }
};

// A resignation of the range is listed, its loss of coverage dated the day after the last
// working day (was the resignation day itself).
TEST_F(InsuranceRosterTest, HiresAndResignationsOfTheRangeByDateThenNumber) {
    // The dates sit on and around the edges of March. E005 joins and leaves inside it and gives
    // two rows, E004 does so on a single day, and E002 joins on the first day. E006 joins the day
    // before and leaves the day after, so March shows neither event.
    add(QStringLiteral("E005"), QStringLiteral("2025-03-10"), QStringLiteral("2025-03-20"));
    add(QStringLiteral("E001"), QStringLiteral("2025-03-10"), std::nullopt);
    add(QStringLiteral("E003"), QStringLiteral("2024-01-02"), QStringLiteral("2025-03-31"));
    add(QStringLiteral("E004"), QStringLiteral("2025-03-15"), QStringLiteral("2025-03-15"));
    add(QStringLiteral("E002"), QStringLiteral("2025-03-01"), std::nullopt);
    add(QStringLiteral("E006"), QStringLiteral("2025-02-28"), QStringLiteral("2025-04-01"));
    add(QStringLiteral("E007"), QStringLiteral("2023-05-02"), QStringLiteral("2025-02-28"));
    add(QStringLiteral("E008"), QStringLiteral("2023-05-02"), QStringLiteral("2024-12-31"));

    // The resignation date decides whether a loss is listed, not the date printed. E003 leaves on
    // 03-31 and appears with 04-01, while E007 left on 02-28 and is absent although its loss falls
    // on 03-01. On 03-10, E001 precedes E005 despite being added later.
    EXPECT_EQ(
        lines(store->insuranceRoster(QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"))),
        (QStringList{"2025-03-01 취득 E002", "2025-03-10 취득 E001", "2025-03-10 취득 E005",
                     "2025-03-15 취득 E004", "2025-03-16 상실 E004", "2025-03-21 상실 E005",
                     "2025-04-01 상실 E003"}));
    // The February range picks up E007 with a loss date of 03-01, the next day in a year without
    // 29 February.
    EXPECT_EQ(
        lines(store->insuranceRoster(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28"))),
        (QStringList{"2025-02-28 취득 E006", "2025-03-01 상실 E007"}));
    // The day after 31 December rolls into the next year.
    EXPECT_EQ(
        lines(store->insuranceRoster(QStringLiteral("2024-12-01"), QStringLiteral("2024-12-31"))),
        (QStringList{"2025-01-01 상실 E008"}));
    EXPECT_TRUE(
        store->insuranceRoster(QStringLiteral("2025-05-01"), QStringLiteral("2025-05-31")).empty());
}

TEST_F(InsuranceRosterTest, RowsCarryTheDepartmentAndThePayProfile) {
    const qint64 id = add(QStringLiteral("E001"), QStringLiteral("2025-03-10"), std::nullopt);
    // Starts from the stored profile, so the flags not touched here keep their values. Switching
    // off two of the four deductions shows whether a row mixes them up: np and ltc must be false,
    // hi and ei still true.
    PayProfile profile = store->ops().payProfile(id);
    profile.deductNp = false;
    profile.deductLtc = false;
    profile.taxType = QStringLiteral("NONE");
    store->ops().upsertPayProfile(profile);

    const std::vector<InsuranceRosterRow> rows =
        store->insuranceRoster(QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].employeeName, QStringLiteral("사원 E001"));
    EXPECT_EQ(rows[0].departmentName, store->ops().departments().front().name);
    EXPECT_FALSE(rows[0].np);
    EXPECT_TRUE(rows[0].hi);
    EXPECT_FALSE(rows[0].ltc);
    EXPECT_TRUE(rows[0].ei);
    EXPECT_EQ(rows[0].taxType, QStringLiteral("NONE"));
}

}  // namespace
