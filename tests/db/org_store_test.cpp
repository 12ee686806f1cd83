/*
 * Runs the storage of employees, departments, positions, employment types, the company profile,
 * careers and certificates against a real SQLite file. Employees are written through ops and the
 * other records through org, and a case may read with either, as both see the same data. Raw SQL
 * plants unusual states and inspects single columns. SetUp has already stored department HQ and
 * position STAFF, so counts and orderings include them. Refusals come in two kinds: SqliteError
 * when the database rejects a row, and StateError when a check stops a cycle of departments.
 */
#include "org_store_fixture.h"

#include "db/db_utils.h"
#include "services/payroll/work_time.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QStringList>

#include <vector>

namespace {

// Keeps the order of the list, so one comparison checks both who is included and how they are
// sorted.
QStringList numbersOf(const std::vector<Employee> &list) {
    QStringList numbers;
    for (const Employee &e : list) numbers << e.employeeNo;
    return numbers;
}

// Encodes a real image at run time, so a test can decode the stored bytes again. The buffer holds
// a pointer to bytes, which must therefore be declared first in order to be destroyed last.
QByteArray sealPng() {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

// ---- Employees --------------------------------------------------------------------------------

class EmployeeListTest : public OrgStoreTest {
protected:
    // The base SetUp must run first, because add() needs its connection, department and position.
    // The rows go in out of number order, so insertion order cannot pass for the expected sorting.
    void SetUp() override {
        OrgStoreTest::SetUp();
        add("E003", "RESIGNED", "Park Jisu", "회계");
        add("E001", "LEAVE", "Kim Minsu", "개발 리드");
        add("E004", "ACTIVE", "이영희", "영업");
        // Has no job title, and the search must still find it by name: in SQL, a null in one
        // column does not spoil an OR when another column matches.
        add("E002", "ACTIVE", "kimberly Lee", std::nullopt);
    }
    // The literals hold Korean text in UTF-8, which a Latin-1 conversion would garble.
    void add(const char *no, const char *status, const char *name,
             std::optional<QString> jobTitle) {
        Employee e = employee(QString::fromUtf8(no), QString::fromUtf8(name));
        e.employmentStatus = QString::fromUtf8(status);
        e.jobTitle = std::move(jobTitle);
        addEmployee(e);
    }
};

TEST_F(EmployeeListTest, DefaultsListEveryoneActiveFirstThenByNumber) {
    const auto list = ops->employees();
    // The two ACTIVE rows lead although E001 has the lowest number; E001 and E003 then follow by
    // number.
    EXPECT_EQ(numbersOf(list), QStringList({"E002", "E004", "E001", "E003"}));
    ASSERT_FALSE(list.empty());
    // An employee is saved with ids only, so these names are looked up in the other tables. The
    // fixture built them from the code plus a suffix.
    EXPECT_EQ(list[0].departmentName, QStringLiteral("HQ팀"));
    EXPECT_EQ(list[0].positionName, QStringLiteral("STAFF직"));
}

TEST_F(EmployeeListTest, QueryAndStatusFilter) {
    struct Case {
        const char *query;
        const char *status;
        QStringList expected;
    };
    // The query is trimmed, so three blanks match everyone, and is then sought anywhere in the
    // number, name or job title. The status must match as well: "kim" finds E002 and E001, and
    // ACTIVE leaves E002. "ALL" switches the status filter off. In "E00_" the underscore stands
    // for any one character, so it finds all four numbers.
    const std::vector<Case> cases = {
        {"   ", "ALL", {"E002", "E004", "E001", "E003"}},
        {"KIM", "ALL", {"E002", "E001"}},  // ASCII letters in any case
        {"  kim ", "ACTIVE", {"E002"}},    // both conditions hold
        {"e00", "RESIGNED", {"E003"}},     // employee numbers
        {"개발", "ALL", {"E001"}},         // job titles
        {"영", "ALL", {"E004"}},           // names and job titles alike
        {"", "LEAVE", {"E001"}},
        {"", "active", {}},                                 // the status is matched exactly
        {"E00_", "ALL", {"E002", "E004", "E001", "E003"}},  // typed wildcards act as such
        {"nobody", "ALL", {}},
    };
    for (const Case &c : cases) {
        // Names the failing pair, which the single shared assertion could not tell.
        SCOPED_TRACE(QStringLiteral("%1 / %2")
                         .arg(QString::fromUtf8(c.query), QString::fromUtf8(c.status))
                         .toStdString());
        EXPECT_EQ(
            numbersOf(ops->employees(QString::fromUtf8(c.query), QString::fromUtf8(c.status))),
            c.expected);
    }
}

TEST_F(OrgStoreTest, EmployeeRoundTripsEveryField) {
    // Fills the optional fields and moves type and status off the fixture's values, so a column
    // forgotten in the insert or the read shows up as a difference.
    Employee e = employee(QStringLiteral("E100"), QStringLiteral("홍길동"));
    e.nameEn = QStringLiteral("Gildong Hong");
    e.probationEndDate = QStringLiteral("2020-06-01");
    e.resignDate = QStringLiteral("2024-12-31");
    e.employmentType = QStringLiteral("CONTRACT");
    e.employmentStatus = QStringLiteral("RESIGNED");
    e.jobTitle = QStringLiteral("설계");
    e.workLocation = QStringLiteral("본사");
    e.weeklyWorkHours = 37.5;
    e.memo = QStringLiteral("메모");
    e.isActive = false;
    e.id = 999;  // ignored by an insert
    const qint64 id = addEmployee(e);
    ASSERT_NE(id, 999);

    const auto stored = ops->employeeById(id);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->id, id);
    EXPECT_EQ(stored->employeeNo, e.employeeNo);
    EXPECT_EQ(stored->name, e.name);
    EXPECT_EQ(stored->nameEn, e.nameEn);
    EXPECT_EQ(stored->departmentId, deptId);
    EXPECT_EQ(stored->positionId, posId);
    EXPECT_EQ(stored->hireDate, e.hireDate);
    EXPECT_EQ(stored->probationEndDate, e.probationEndDate);
    EXPECT_EQ(stored->resignDate, e.resignDate);
    EXPECT_EQ(stored->employmentType, e.employmentType);
    EXPECT_EQ(stored->employmentStatus, e.employmentStatus);
    EXPECT_EQ(stored->jobTitle, e.jobTitle);
    EXPECT_EQ(stored->workLocation, e.workLocation);
    EXPECT_DOUBLE_EQ(stored->weeklyWorkHours, 37.5);
    EXPECT_EQ(stored->memo, e.memo);
    EXPECT_FALSE(stored->isActive);

    // An unknown id gives an empty result instead of an exception.
    EXPECT_FALSE(ops->employeeById(id + 1).has_value());
}

TEST_F(OrgStoreTest, InsertWritesOneJoiningRowUpdateWritesNone) {
    Employee e = employee(QStringLiteral("E1"));
    e.hireDate = QStringLiteral("2023-07-10");
    const qint64 id = addEmployee(e);

    // Read without a WHERE clause, so a stray history row for anyone would also break the count.
    const auto history = conn->query(QStringLiteral("SELECT * FROM employee_status_history"));
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(asInt(history[0]["employee_id"]), id);
    EXPECT_EQ(asString(history[0]["status"]), QStringLiteral("ACTIVE"));
    // The joining row starts on the hire date, not on the day of the insert.
    EXPECT_EQ(asString(history[0]["effective_date"]), QStringLiteral("2023-07-10"));
    EXPECT_EQ(asString(history[0]["reason"]), QStringLiteral("입사"));
    EXPECT_TRUE(history[0]["end_date"].isNull());

    // Must be read before the next statement overwrites it. The last check of the test uses it to
    // show that the insert filled the column.
    const QString createdAt = asString(
        conn->queryOne(QStringLiteral("SELECT created_at FROM employees WHERE id = ?"), {id})
            ->at(0));
    // Marks both times: 'kept' has to survive the update and 'old' has to be replaced.
    conn->exec(QStringLiteral("UPDATE employees SET created_at = 'kept', updated_at = 'old'"));

    // Starts from the stored employee, so that only the fields set below differ.
    Employee changed = *ops->employeeById(id);
    changed.employmentStatus = QStringLiteral("RESIGNED");
    changed.resignDate = QStringLiteral("2025-01-31");
    changed.name = QStringLiteral("새 이름");
    changed.jobTitle.reset();
    changed.weeklyWorkHours = 20.0;
    ops->updateEmployee(changed);

    // The status went from ACTIVE to RESIGNED, yet no history row was added. Code that needs the
    // change recorded cannot rely on updateEmployee for it.
    EXPECT_EQ(count(QStringLiteral("employee_status_history")), 1);
    const auto stored = ops->employeeById(id);
    EXPECT_EQ(stored->employmentStatus, QStringLiteral("RESIGNED"));
    EXPECT_EQ(stored->resignDate, QStringLiteral("2025-01-31"));
    EXPECT_EQ(stored->name, QStringLiteral("새 이름"));
    EXPECT_FALSE(stored->jobTitle.has_value());
    EXPECT_DOUBLE_EQ(stored->weeklyWorkHours, 20.0);
    const auto stamps = conn->queryOne(
        QStringLiteral("SELECT created_at, updated_at FROM employees WHERE id = ?"), {id});
    EXPECT_EQ(asString((*stamps)["created_at"]), QStringLiteral("kept"));
    EXPECT_NE(asString((*stamps)["updated_at"]), QStringLiteral("old"));
    EXPECT_FALSE(createdAt.isEmpty());
}

TEST_F(OrgStoreTest, UpdateOfUnknownEmployeeChangesNothing) {
    const qint64 id = addEmployee(employee(QStringLiteral("E1"), QStringLiteral("그대로")));
    Employee ghost = employee(QStringLiteral("E9"), QStringLiteral("유령"));
    // Only one employee exists, so this id matches no row. The update must then pass quietly and
    // must not turn into an insert.
    ghost.id = id + 50;
    ops->updateEmployee(ghost);
    const auto list = ops->employees();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, QStringLiteral("그대로"));
}

TEST_F(OrgStoreTest, DatabaseRefusalsPassOnAndStoreNothing) {
    addEmployee(employee(QStringLiteral("E1")));
    EXPECT_THROW(addEmployee(employee(QStringLiteral("E1"))), SqliteError);  // unique number
    Employee badStatus = employee(QStringLiteral("E2"));
    // The database itself refuses this status, so the error is an SqliteError and not a
    // StateError.
    badStatus.employmentStatus = QStringLiteral("RETIRED");
    EXPECT_THROW(addEmployee(badStatus), SqliteError);
    Employee badDept = employee(QStringLiteral("E3"));
    // No department has this id. The refusal depends on foreign key enforcement, which SQLite by
    // default leaves off until a connection turns it on.
    badDept.departmentId = 777;
    EXPECT_THROW(addEmployee(badDept), SqliteError);
    EXPECT_EQ(count(QStringLiteral("employees")), 1);
    // A successful insert writes an employee and a history row. One of each at the end shows that
    // the three failed inserts left neither half behind.
    EXPECT_EQ(count(QStringLiteral("employee_status_history")), 1);
}

TEST_F(OrgStoreTest, WeeklyHoursOfNoNumberReadForty) {
    const qint64 id = addEmployee(employee(QStringLiteral("E1")));
    // SQLite keeps text that does not look like a number as text, even in a numeric column, so the
    // reader really meets a value it cannot use and falls back to 40.
    conn->exec(QStringLiteral("UPDATE employees SET weekly_work_hours = 'x' WHERE id = ?"), {id});
    EXPECT_DOUBLE_EQ(ops->employeeById(id)->weeklyWorkHours, 40.0);
}

TEST_F(OrgStoreTest, PayrollPopulationOfMarch2026) {
    struct Hire {
        const char *no;
        const char *hire;
        std::optional<QString> resign;
        const char *status;
    };
    // Someone belongs to the month when hired by its last day and not resigned before its first,
    // both days included: a hire on 03-31 and a resignation on 03-01 count, while 04-01 and 02-28
    // do not. Status matters in one way only: LEAVE keeps E out, but RESIGNED does not keep F out,
    // because the resignation takes effect in May.
    const std::vector<Hire> hires = {
        {"A-last-day-hire", "2026-03-31", std::nullopt, "ACTIVE"},
        {"B-resigned-first-day", "2019-01-02", QStringLiteral("2026-03-01"), "RESIGNED"},
        {"C-resigned-february", "2019-01-02", QStringLiteral("2026-02-28"), "RESIGNED"},
        {"D-hired-april", "2026-04-01", std::nullopt, "ACTIVE"},
        {"E-on-leave", "2019-01-02", std::nullopt, "LEAVE"},
        {"F-resigned-later", "2019-01-02", QStringLiteral("2026-05-15"), "RESIGNED"},
    };
    for (const Hire &h : hires) {
        Employee e = employee(QString::fromUtf8(h.no));
        e.hireDate = QString::fromUtf8(h.hire);
        e.resignDate = h.resign;
        e.employmentStatus = QString::fromUtf8(h.status);
        addEmployee(e);
    }
    // The numbers begin with A to F, so the expected result also fixes the order by number.
    EXPECT_EQ(numbersOf(ops->employeesEmployedDuring(QStringLiteral("2026-03-01"),
                                                     QStringLiteral("2026-03-31"))),
              QStringList({"A-last-day-hire", "B-resigned-first-day", "F-resigned-later"}));
}

// ---- Departments, positions, employment types -------------------------------------------------

TEST_F(OrgStoreTest, DepartmentsAndPositionsFilterAndOrder) {
    // The sort orders are A -5, OFF -1, HQ 0, T 0 and Z 1, saved in a different sequence. In the
    // tie HQ comes first; it is the older row and also first by code. By default inactive
    // departments are hidden, and with false OFF appears at its sorted place, not at the end.
    const qint64 late = addDepartment(QStringLiteral("Z"), 1);
    const qint64 off = addDepartment(QStringLiteral("OFF"), -1, false);
    const qint64 first = addDepartment(QStringLiteral("A"), -5);
    const qint64 tie = addDepartment(QStringLiteral("T"), 0);  // same order as the fixture's
    std::vector<qint64> ids;
    for (const Department &d : ops->departments()) ids.push_back(d.id);
    EXPECT_EQ(ids, (std::vector<qint64>{first, deptId, tie, late}));
    ids.clear();
    for (const Department &d : ops->departments(false)) ids.push_back(d.id);
    EXPECT_EQ(ids, (std::vector<qint64>{first, off, deptId, tie, late}));

    // Positions ascend by grade level: CEO 1, STAFF 5, OLD 9. A lower level is therefore listed
    // earlier.
    const qint64 senior = addPosition(QStringLiteral("CEO"), 1);
    const qint64 retired = addPosition(QStringLiteral("OLD"), 9, false);
    ids.clear();
    for (const Position &p : ops->positions()) ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<qint64>{senior, posId}));
    ids.clear();
    for (const Position &p : ops->positions(false)) ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<qint64>{senior, posId, retired}));
}

TEST_F(OrgStoreTest, DepartmentSaveInsertsUpdatesAndIgnoresUnknownIds) {
    const qint64 managerId = addEmployee(employee(QStringLiteral("M1")));
    Department child;
    child.code = QStringLiteral("DEV");
    child.name = QStringLiteral("개발팀");
    child.parentId = deptId;
    child.managerEmployeeId = managerId;
    child.sortOrder = 3;
    child.isActive = true;
    // Saving without an id inserts and returns the new id. Keeping it in child is what makes the
    // next save an update.
    child.id = org->saveDepartment(child);
    ASSERT_GT(child.id, deptId);

    // Asks for inactive departments too, because the child is switched off later. It returns a
    // copy, as the list being searched is gone once the loop ends.
    auto find = [this](qint64 id) {
        for (const Department &d : ops->departments(false)) {
            if (d.id == id) return std::optional<Department>(d);
        }
        return std::optional<Department>();
    };
    auto stored = find(child.id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->parentId, deptId);
    EXPECT_EQ(stored->managerEmployeeId, managerId);
    EXPECT_EQ(stored->sortOrder, 3);

    // An update has to clear links as well as set them: both must read back empty, not with their
    // former ids.
    child.code = QStringLiteral("RND");
    child.parentId.reset();
    child.managerEmployeeId.reset();
    child.isActive = false;
    EXPECT_EQ(org->saveDepartment(child), child.id);
    stored = find(child.id);
    EXPECT_EQ(stored->code, QStringLiteral("RND"));
    EXPECT_FALSE(stored->parentId.has_value());
    EXPECT_FALSE(stored->managerEmployeeId.has_value());
    EXPECT_FALSE(stored->isActive);

    // A save with an unknown id counts as an update that matches nothing: it returns the given id
    // and adds no row. The returned id is therefore no proof that anything was stored. The new
    // code keeps the unique rule out of play.
    Department ghost = child;
    ghost.id = child.id + 100;
    ghost.code = QStringLiteral("GHOST");
    EXPECT_EQ(org->saveDepartment(ghost), ghost.id);
    EXPECT_EQ(count(QStringLiteral("departments")), 2);
    EXPECT_FALSE(find(ghost.id));
}

TEST_F(OrgStoreTest, ADepartmentCannotBecomeItsOwnAncestor) {
    // HQ (the fixture's) > DEV > WEB
    Department dev{.code = QStringLiteral("DEV"),
                   .name = QStringLiteral("개발팀"),
                   .parentId = deptId,
                   .isActive = true};
    // The new id must be written back before WEB can name it as its parent.
    dev.id = org->saveDepartment(dev);
    Department web{.code = QStringLiteral("WEB"),
                   .name = QStringLiteral("웹팀"),
                   .parentId = dev.id,
                   .isActive = true};
    web.id = org->saveDepartment(web);
    // Gives an empty result both for a department without a parent and for an unknown id, so it
    // tells something only about stored departments.
    auto parentOf = [this](qint64 id) {
        for (const Department &d : ops->departments(false)) {
            if (d.id == id) return d.parentId;
        }
        return std::optional<qint64>();
    };
    const QString refusal =
        QStringLiteral("상위부서로 자기 자신이나 그 하위부서를 고를 수 없습니다.");
    // The first parent is DEV itself, which comparing two ids would catch. The second is WEB,
    // whose own parent is DEV, so the check has to follow the chain of parents upwards.
    for (const qint64 badParent : {dev.id, web.id}) {
        // A fresh copy on each pass, so dev keeps its valid parent for the later steps.
        Department moved = dev;
        moved.parentId = badParent;
        try {
            org->saveDepartment(moved);
            ADD_FAILURE() << "cycle through " << badParent << " was saved";
        } catch (const StateError &error) {
            EXPECT_EQ(error.message(), refusal);
        }
        // The refusal must come before anything is written, so the stored parent is still HQ.
        EXPECT_EQ(parentOf(dev.id), deptId);
    }
    // Putting HQ under WEB would close a loop through three levels: WEB is under DEV, and DEV is
    // under HQ.
    Department top{.id = deptId,
                   .code = QStringLiteral("HQ"),
                   .name = QStringLiteral("본사"),
                   .parentId = web.id,
                   .isActive = true};
    EXPECT_THROW(org->saveDepartment(top), StateError);
    EXPECT_FALSE(parentOf(deptId).has_value());

    // Moving under a sibling branch or to the top stays allowed.
    Department sales{
        .code = QStringLiteral("SALES"), .name = QStringLiteral("영업팀"), .isActive = true};
    sales.id = org->saveDepartment(sales);
    web.parentId = sales.id;
    org->saveDepartment(web);
    EXPECT_EQ(parentOf(web.id), sales.id);
    // The same move was refused above. It is allowed now because WEB has left DEV for SALES, so
    // the check must look at the tree as stored at this moment. The result is SALES > WEB > DEV.
    dev.parentId = web.id;
    org->saveDepartment(dev);
    EXPECT_EQ(parentOf(dev.id), web.id);
}

TEST_F(OrgStoreTest, CatalogueCodeUsedElsewhereFailsAndStoresNothing) {
    // SetUp has taken both codes, HQ and STAFF. The names here are new and no id is set, so each
    // save is an insert in which only the code collides.
    Department d;
    d.code = QStringLiteral("HQ");
    d.name = QStringLiteral("둘째 본사");
    EXPECT_THROW(org->saveDepartment(d), SqliteError);
    EXPECT_EQ(count(QStringLiteral("departments")), 1);

    Position p;
    p.code = QStringLiteral("STAFF");
    p.name = QStringLiteral("사원");
    EXPECT_THROW(org->savePosition(p), SqliteError);
    EXPECT_EQ(count(QStringLiteral("positions")), 1);
}

TEST_F(OrgStoreTest, PositionUpdateRewritesItsColumns) {
    // The fixture's position is the only row, so front() is the same position before and after the
    // update.
    Position p = ops->positions().front();
    p.code = QStringLiteral("JUNIOR");
    p.name = QStringLiteral("주임");
    p.gradeLevel = 4;
    EXPECT_EQ(org->savePosition(p), posId);
    const Position stored = ops->positions().front();
    EXPECT_EQ(stored.code, QStringLiteral("JUNIOR"));
    EXPECT_EQ(stored.name, QStringLiteral("주임"));
    EXPECT_EQ(stored.gradeLevel, 4);
    EXPECT_TRUE(stored.isActive);
}

TEST_F(OrgStoreTest, EmploymentTypesSaveFilterAndOrder) {
    EmploymentType regular;
    regular.code = QStringLiteral("REGULAR");
    regular.name = QStringLiteral("정규직");
    regular.description = QStringLiteral("기간의 정함이 없음");
    regular.sortOrder = 2;
    regular.isActive = true;
    regular.id = org->saveEmploymentType(regular);

    EmploymentType daily;
    daily.code = QStringLiteral("DAILY");
    daily.name = QStringLiteral("일용직");
    daily.sortOrder = 1;
    daily.isActive = true;
    daily.id = org->saveEmploymentType(daily);

    auto list = org->employmentTypes();
    // A count of two also shows that a new file brings no employment types of its own. DAILY was
    // saved last but has sort order 1, so it comes first.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].code, QStringLiteral("DAILY"));
    // A description that was never set reads back as absent, not as empty text.
    EXPECT_FALSE(list[0].description.has_value());
    EXPECT_EQ(list[1].description, regular.description);

    daily.isActive = false;
    daily.name = QStringLiteral("일용");
    daily.description = QStringLiteral("하루 단위");
    EXPECT_EQ(org->saveEmploymentType(daily), daily.id);
    // The update made DAILY inactive, so the default list drops it. Asking with false brings it
    // back in first place, as its sort order did not change.
    list = org->employmentTypes();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, regular.id);
    list = org->employmentTypes(false);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, QStringLiteral("일용"));
    EXPECT_EQ(list[0].description, QStringLiteral("하루 단위"));
    EXPECT_FALSE(list[0].isActive);
}

// ---- Company profile --------------------------------------------------------------------------

TEST_F(OrgStoreTest, CompanyWithoutRowIsThePlaceholder) {
    // The placeholder is made up while reading. The row count at the end shows that reading does
    // not store it.
    const CompanyProfile c = org->company();
    EXPECT_EQ(c.name, QStringLiteral("Dorvik"));
    EXPECT_EQ(c.nameEn, QStringLiteral("Dorvik"));
    EXPECT_EQ(c.issuerDept, QStringLiteral("인사팀"));
    EXPECT_TRUE(c.representative.isEmpty());
    EXPECT_TRUE(c.businessType.isEmpty());
    EXPECT_TRUE(c.businessItem.isEmpty());
    EXPECT_FALSE(c.sealPng.has_value());
    EXPECT_EQ(count(QStringLiteral("company_profile")), 0);
}

TEST_F(OrgStoreTest, CompanySaveReplacesTheWholeRow) {
    CompanyProfile c;
    c.name = QStringLiteral("주식회사 도르빅");
    c.nameEn = QStringLiteral("Dorvik Inc.");
    c.businessNo = QStringLiteral("123-45-67890");
    c.address = QStringLiteral("서울특별시 중구 세종대로 1");
    c.phone = QStringLiteral("02-123-4567");
    c.issuerDept = QStringLiteral("경영지원팀");
    c.issuerName = QStringLiteral("김인사");
    c.representative = QStringLiteral("박대표");
    c.businessType = QStringLiteral("서비스");
    c.businessItem = QStringLiteral("소프트웨어");
    c.sealPng = sealPng();
    org->saveCompany(c);

    CompanyProfile stored = org->company();
    EXPECT_EQ(stored.name, c.name);
    EXPECT_EQ(stored.nameEn, c.nameEn);
    EXPECT_EQ(stored.businessNo, c.businessNo);
    EXPECT_EQ(stored.address, c.address);
    EXPECT_EQ(stored.phone, c.phone);
    EXPECT_EQ(stored.issuerDept, c.issuerDept);
    EXPECT_EQ(stored.issuerName, c.issuerName);
    EXPECT_EQ(stored.representative, c.representative);
    EXPECT_EQ(stored.businessType, c.businessType);
    EXPECT_EQ(stored.businessItem, c.businessItem);
    ASSERT_TRUE(stored.sealPng.has_value());
    // The bytes must come back unaltered; decoding them afterwards confirms that they still form
    // an image.
    EXPECT_EQ(*stored.sealPng, *c.sealPng);
    EXPECT_FALSE(QImage::fromData(*stored.sealPng, "PNG").isNull());

    // Nothing of the stored row survives a second save, the seal included.
    CompanyProfile second;
    second.name = QStringLiteral("새 회사");
    org->saveCompany(second);
    stored = org->company();
    EXPECT_EQ(count(QStringLiteral("company_profile")), 1);
    EXPECT_EQ(stored.name, QStringLiteral("새 회사"));
    // Empty and not the placeholder name, so a save stores an unset field as empty text. The
    // fallbacks are for a missing row or a null column.
    EXPECT_TRUE(stored.nameEn.isEmpty());
    EXPECT_TRUE(stored.representative.isEmpty());
    EXPECT_TRUE(stored.issuerDept.isEmpty());
    EXPECT_FALSE(stored.sealPng.has_value());
}

TEST_F(OrgStoreTest, CompanyColumnsLeftNullReadTheirFallbacks) {
    // Columns not listed here stay null, a state that differs from the empty text a save leaves.
    // English name and issuing department then take their defaults, and the other text fields read
    // as empty.
    conn->exec(QStringLiteral("INSERT INTO company_profile (id, name, seal_png, updated_at) "
                              "VALUES (1, '회사', ?, 'now')"),
               {QByteArray("")});
    CompanyProfile c = org->company();
    EXPECT_EQ(c.name, QStringLiteral("회사"));
    EXPECT_EQ(c.nameEn, QStringLiteral("Dorvik"));
    EXPECT_EQ(c.issuerDept, QStringLiteral("인사팀"));
    EXPECT_TRUE(c.businessNo.isEmpty());
    EXPECT_TRUE(c.issuerName.isEmpty());
    EXPECT_FALSE(c.sealPng.has_value());  // an empty blob is no seal

    // Text in the seal column is treated as no seal. This is milder than for signature images,
    // where the same state throws a StateError.
    conn->exec(QStringLiteral("UPDATE company_profile SET seal_png = 'text'"));
    EXPECT_FALSE(org->company().sealPng.has_value());
}

// ---- Careers and certificates -----------------------------------------------------------------

TEST_F(OrgStoreTest, CareersRoundTripByStartDate) {
    const qint64 me = addEmployee(employee(QStringLiteral("E1")));
    const qint64 other = addEmployee(employee(QStringLiteral("E2")));
    // The later job is saved first, so insertion order cannot pass for the order by start date.
    CareerEntry later;
    later.employeeId = me;
    later.orgName = QStringLiteral("나중 회사");
    later.startDate = QStringLiteral("2018-05-01");
    later.endDate = QStringLiteral("2019-12-31");
    later.departmentName = QStringLiteral("기획부");
    later.positionName = QStringLiteral("대리");
    later.jobDescription = QStringLiteral("기획");
    later.note = QStringLiteral("비고");
    later.id = org->saveCareer(later);
    // Fills in only the employee, organisation and start date, so the remaining fields have to
    // read back as absent.
    CareerEntry earlier;
    earlier.employeeId = me;
    earlier.orgName = QStringLiteral("첫 회사");
    earlier.startDate = QStringLiteral("2015-03-02");
    earlier.id = org->saveCareer(earlier);
    CareerEntry theirs = earlier;
    // The copy carries the id of the entry above. Without this reset the save would update that
    // entry and add nothing for the other employee.
    theirs.id = 0;
    theirs.employeeId = other;
    org->saveCareer(theirs);

    auto mine = org->careers(me);
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0].id, earlier.id);
    EXPECT_FALSE(mine[0].endDate.has_value());
    EXPECT_FALSE(mine[0].note.has_value());
    EXPECT_EQ(mine[1].departmentName, later.departmentName);
    EXPECT_EQ(mine[1].positionName, later.positionName);
    EXPECT_EQ(mine[1].jobDescription, later.jobDescription);
    EXPECT_EQ(mine[1].endDate, later.endDate);
    EXPECT_EQ(mine[1].note, later.note);

    // An update never moves the entry to another employee.
    later.employeeId = other;
    later.orgName = QStringLiteral("고친 회사");
    later.note.reset();
    // The save is not refused: the new name and the cleared note are stored, and only the change
    // of employee is ignored.
    EXPECT_EQ(org->saveCareer(later), later.id);
    mine = org->careers(me);
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[1].orgName, QStringLiteral("고친 회사"));
    EXPECT_FALSE(mine[1].note.has_value());
    EXPECT_EQ(org->careers(other).size(), 1u);

    // Deleting an unknown id does nothing. Three rows remain, two of this employee and one of the
    // other.
    org->deleteCareer(later.id + 100);
    EXPECT_EQ(count(QStringLiteral("career_history")), 3);
    org->deleteCareer(earlier.id);
    mine = org->careers(me);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].id, later.id);
}

TEST_F(OrgStoreTest, CertificatesAreNumberedPerDay) {
    const qint64 me = addEmployee(employee(QStringLiteral("E7"), QStringLiteral("최증명")));
    // The expected numbers hold while this date and the one used when issuing are the same day.
    const QString today = WorkTime::today();
    // Document numbers carry the date without hyphens, so 2026-03-31 becomes 20260331.
    const QString stamp = QString(today).remove(QLatin1Char('-'));
    // Yesterday's certificate does not count towards today's numbers.
    conn->exec(QStringLiteral("INSERT INTO certificates (employee_id, cert_type, issued_date, "
                              "doc_no, created_at) VALUES (?, 'CAREER', '2000-01-01', "
                              "'CERT-20000101-001', 'then')"),
               {me});
    CompanyProfile company;
    company.issuerDept = QStringLiteral("총무팀");
    company.issuerName = QStringLiteral("발급자");

    // The blanks show that the two texts are treated differently: the purpose is kept as typed,
    // while the recipient is trimmed, and a recipient of blanks alone is stored as null.
    const qint64 first =
        org->issueCertificate(me, QStringLiteral("EMPLOYMENT"), QStringLiteral(" 은행 제출용 "),
                              QStringLiteral("   "), company);
    const qint64 second = org->issueCertificate(me, QStringLiteral("RESIGNATION"), QString(),
                                                QStringLiteral("  국민은행 "), company);

    const auto list = org->certificates();
    ASSERT_EQ(list.size(), 3u);
    // The newest comes first: the second of today, then the first, then the old one.
    EXPECT_EQ(list[0].id, second);
    EXPECT_EQ(list[1].id, first);
    EXPECT_EQ(list[0].docNo, QStringLiteral("CERT-") + stamp + QStringLiteral("-002"));
    EXPECT_EQ(list[1].docNo, QStringLiteral("CERT-") + stamp + QStringLiteral("-001"));
    EXPECT_EQ(list[1].issuedDate, today);
    EXPECT_EQ(list[1].certType, QStringLiteral("EMPLOYMENT"));
    EXPECT_EQ(list[1].purpose, QStringLiteral(" 은행 제출용 "));  // stored as given
    EXPECT_FALSE(list[1].submitTo.has_value());
    EXPECT_EQ(list[0].submitTo, QStringLiteral("국민은행"));
    EXPECT_EQ(list[0].employeeName, QStringLiteral("최증명"));
    EXPECT_EQ(list[0].employeeNo, QStringLiteral("E7"));

    // The issuer is copied from the profile passed in. No company row was saved in this test, so
    // these values cannot come from the table.
    const auto row = conn->queryOne(
        QStringLiteral("SELECT issuer_dept, issuer_name, submit_to FROM certificates WHERE id = ?"),
        {first});
    EXPECT_EQ(asString((*row)["issuer_dept"]), QStringLiteral("총무팀"));
    EXPECT_EQ(asString((*row)["issuer_name"]), QStringLiteral("발급자"));
    EXPECT_TRUE((*row)["submit_to"].isNull());
}

TEST_F(OrgStoreTest, CertificateCounterKeepsThreeDigitsAtLeast) {
    const qint64 me = addEmployee(employee(QStringLiteral("E1")));
    // These rows have no document number, so the next one must come from counting the certificates
    // issued today: 11 + 1 = 12, padded to "012". Taking the highest number in use would find
    // none.
    for (int i = 0; i < 11; ++i) {
        conn->exec(QStringLiteral("INSERT INTO certificates (employee_id, cert_type, "
                                  "issued_date, created_at) VALUES (?, 'CAREER', ?, 'now')"),
                   {me, WorkTime::today()});
    }
    const qint64 id =
        org->issueCertificate(me, QStringLiteral("CAREER"), QString(), QString(), org->company());
    // Relies on the newest-first order to pick out the certificate just issued.
    EXPECT_TRUE(org->certificates().front().docNo->endsWith(QStringLiteral("-012")));
    EXPECT_EQ(org->certificates().front().id, id);

    // The database refuses this certificate type. The count stays at 12, eleven planted and one
    // issued, so the failed call stored nothing.
    EXPECT_THROW(
        org->issueCertificate(me, QStringLiteral("PAYSLIP"), QString(), QString(), org->company()),
        SqliteError);
    EXPECT_EQ(count(QStringLiteral("certificates")), 12);
}

TEST_F(OrgStoreTest, CertificateOfMissingEmployeeIsNotListed) {
    const qint64 me = addEmployee(employee(QStringLiteral("E1")));
    org->issueCertificate(me, QStringLiteral("CAREER"), QString(), QString(), org->company());
    conn->exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    conn->exec(QStringLiteral("DELETE FROM employees"));
    // The list shows each employee's name and number, so a certificate without its employee drops
    // out instead of appearing with blanks.
    EXPECT_TRUE(org->certificates().empty());
}
