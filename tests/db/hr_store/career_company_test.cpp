/*
 * Checks the career row that the store itself gives each employee, and how the company name in it
 * follows the saved company profile. The tests change employees or the company, call restart() to
 * close and reopen the store on the same folder and keys, and then compare careersOf() with the
 * expected rows. Sample employees are checked beside hired ones, because their careers must keep
 * the sample company's name.
 */
#include "db/db_utils.h"
#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/org_repository.h"
#include "db/sample_seed.h"
#include "db/sqlite_connection.h"
#include "support/memory_protected_store.h"
#include "support/store_kit.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The careers the start gives every employee, over a store closed and opened again as the
// program is.
class CareerCompanyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is chosen here and not in start(), so that a restart finds the data written
        // before it.
        documents = testsupport::freshDir(QStringLiteral("careercompany"));
        start();
        department =
            testsupport::insertDepartment(db(), QStringLiteral("T-DEV"), QStringLiteral("개발팀"));
        position =
            testsupport::insertPosition(db(), QStringLiteral("T-STAFF"), QStringLiteral("사원"));
    }
    void start() {
        // The new store is built before the assignment destroys the old one, which is why
        // restart() closes the old one first.
        store = std::make_unique<HrStore>(keys, documents);
        store->open();
    }
    void restart() {
        store->close();
        start();
    }
    SqliteConnection &db() { return store->ops().db(); }

    qint64 hire(const QString &number) {
        return testsupport::insertEmployee(db(), {.employeeNo = number,
                                                  .name = QStringLiteral("사원 ") + number,
                                                  .departmentId = department,
                                                  .positionId = position,
                                                  .hireDate = QStringLiteral("2024-03-04")});
    }
    void nameCompany(const QString &name) {
        // Starts from the stored profile so that saving changes the name and keeps the other
        // fields.
        CompanyProfile company = store->org().company();
        company.name = name;
        store->org().saveCompany(company);
    }
    // The employee's careers as "company|note", by start date.
    QStringList careersOf(qint64 employeeId) {
        QStringList rows;
        for (const CareerEntry &career : store->org().careers(employeeId))
            rows << career.orgName + QLatin1Char('|') + career.note.value_or(QString());
        return rows;
    }
    // Finds a row only once the sample data has been made visible.
    qint64 sampleEmployee() {
        return scalarInt(db(), QStringLiteral("SELECT id FROM employees WHERE employee_no = ?"),
                         {SampleSeed::sampleEmployeeNumbers().front()});
    }

    // Declared ahead of the store, so it is destroyed after it.
    MemoryProtectedStore keys;
    QString documents;
    std::unique_ptr<HrStore> store;
    qint64 department = 0;
    qint64 position = 0;
};

const QStringList kAtHanbit{QStringLiteral("한빛소프트|현 직장")};
const QStringList kAtPlaceholder{QStringLiteral("Dorvik|현 직장")};

TEST_F(CareerCompanyTest, TheSeededCareerNamesTheCompanyAsSaved) {
    nameCompany(QStringLiteral("한빛소프트"));
    const qint64 kim = hire(QStringLiteral("E001"));
    restart();
    EXPECT_EQ(careersOf(kim), kAtHanbit);

    // The sample company's people work at the sample company.
    store->ops().db().exec(QStringLiteral("DELETE FROM career_history"));
    // Making the sample data visible seeds careers without a reopen, so the row just deleted for
    // the hired employee comes back too.
    store->setSampleDataVisible(true);
    EXPECT_EQ(careersOf(kim), kAtHanbit);
    EXPECT_EQ(careersOf(sampleEmployee()), kAtPlaceholder);
}

TEST_F(CareerCompanyTest, PlaceholderCareersTakeTheCompanysNameOnceItIsSaved) {
    const qint64 kim = hire(QStringLiteral("E001"));
    store->setSampleDataVisible(true);
    restart();
    // Seeded before the company had a name of its own.
    ASSERT_EQ(careersOf(kim), kAtPlaceholder);
    // What the clerk wrote stays, the placeholder's name included.
    CareerEntry earlier;
    // This row shares the placeholder's company name but not its note or start date. A rename that
    // went by the company name alone would change it as well.
    earlier.employeeId = kim;
    earlier.orgName = QStringLiteral("Dorvik");
    earlier.startDate = QStringLiteral("2020-01-02");
    earlier.note = QStringLiteral("전 직장");
    store->org().saveCareer(earlier);
    restart();
    const QString earlierRow = QStringLiteral("Dorvik|전 직장");
    // The row from 2020 comes first because careers are listed by start date.
    EXPECT_EQ(careersOf(kim), QStringList{earlierRow} + kAtPlaceholder);

    nameCompany(QStringLiteral("한빛소프트"));
    restart();
    EXPECT_EQ(careersOf(kim), QStringList{earlierRow} + kAtHanbit);
    EXPECT_EQ(careersOf(sampleEmployee()), kAtPlaceholder);

    // Once: a later name of the company leaves the row as it now is.
    nameCompany(QStringLiteral("한빛테크"));
    // The seeded row no longer carries the placeholder name, so this reopen has nothing to replace
    // in it.
    restart();
    EXPECT_EQ(careersOf(kim), QStringList{earlierRow} + kAtHanbit);
}

}  // namespace
