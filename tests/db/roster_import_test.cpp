/*
 * Feeds pasted employee lists, with cells split by tabs or commas, to importRoster and checks what
 * lands in the operations and vault databases. Lines are handled in order and stored one by one: a
 * failing line stops the run, the lines before it stay and those after it are not stored. The
 * exception type tells the cause: FormatError for an empty or malformed cell, StateError for an
 * unknown department or position code, SqliteError for a refusal by the database. A run that
 * reaches its end writes one audit row, a stopped run none.
 */
#include "employee_store_fixture.h"

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

namespace {

class RosterImportTest : public EmployeeStoreTest {
protected:
    // Searches the full employee list; the tests also use the empty result as proof that a line
    // was not stored.
    std::optional<Employee> byNumber(const QString &employeeNo) {
        for (const Employee &e : store->ops().employees()) {
            if (e.employeeNo == employeeNo) return e;
        }
        return std::nullopt;
    }
    // Keeps the order in which employees() returns the rows, so comparing the whole list catches
    // extra, missing and reordered employees alike.
    QStringList employeeNumbers() {
        QStringList numbers;
        for (const Employee &e : store->ops().employees()) numbers << e.employeeNo;
        return numbers;
    }
    qint64 annualBalances(qint64 employeeId, int year) {
        // Matches only ANNUAL rows with zero granted and zero used days, so 1 means exactly one
        // untouched balance for that year; a row with days already on it would not be counted.
        return count(opsDb(),
                     QStringLiteral("SELECT COUNT(*) FROM leave_balances b JOIN leave_types t "
                                    "ON t.id = b.leave_type_id WHERE b.employee_id = ? AND "
                                    "b.year = ? AND t.code = 'ANNUAL' AND b.granted_days = 0 "
                                    "AND b.used_days = 0"),
                     {employeeId, year});
    }
};

TEST_F(RosterImportTest, ImportsOnlyTheFullDataLinesOfPastedText) {
    // Three of these lines are data. The blank line, the one of spaces and E104 with its five
    // cells are skipped without an error. The two employee_no lines have six cells, so the cell
    // count alone would let them through; they are dropped as headings by their first cell, in
    // either letter case and even at the end of the text.
    const QString text =
        QStringLiteral("사번\t이름\t부서\t직위\t고용형태\t입사일\t직무\r\n"
                       "E101\t김하나\tHQ\tSTAFF\tREGULAR\t2025-03-02\t대리\r\n"
                       "\r\n"
                       "   \r\n"
                       "E102, 이둘 ,HQ,STAFF,,2025-04-01\r\n"
                       "E103\t박셋\tHQ\tSTAFF\tPART_TIME\t2024-01-10\t\textra\tmore\r\n"
                       "E104\t다섯칸\tHQ\tSTAFF\tREGULAR\r\n"
                       "employee_no,name,dept,pos,type,hire\n"
                       "EMPLOYEE_NO,name,dept,pos,type,hire");
    EXPECT_EQ(store->importRoster(text), 3);
    EXPECT_EQ(employeeNumbers(), (QStringList{"E101", "E102", "E103"}));

    const Employee e1 = *byNumber(QStringLiteral("E101"));
    EXPECT_EQ(e1.name, QStringLiteral("김하나"));
    EXPECT_EQ(e1.departmentId, deptId);
    EXPECT_EQ(e1.positionId, posId);
    EXPECT_EQ(e1.hireDate, QStringLiteral("2025-03-02"));
    EXPECT_EQ(e1.employmentType, QStringLiteral("REGULAR"));
    EXPECT_EQ(e1.employmentStatus, QStringLiteral("ACTIVE"));
    EXPECT_EQ(e1.jobTitle, QStringLiteral("대리"));
    EXPECT_EQ(e1.workLocation, QStringLiteral("서울 본사"));
    EXPECT_DOUBLE_EQ(e1.weeklyWorkHours, 40.0);
    EXPECT_TRUE(e1.isActive);
    EXPECT_FALSE(e1.nameEn || e1.probationEndDate || e1.resignDate || e1.memo);

    // Six cells: no job title; an empty fifth cell is a regular employee.
    const Employee e2 = *byNumber(QStringLiteral("E102"));
    // The spaces around the name in the comma-separated line are trimmed away.
    EXPECT_EQ(e2.name, QStringLiteral("이둘"));
    EXPECT_EQ(e2.employmentType, QStringLiteral("REGULAR"));
    EXPECT_EQ(e2.jobTitle, std::nullopt);

    // An empty seventh cell is no job title; cells after it are ignored.
    const Employee e3 = *byNumber(QStringLiteral("E103"));
    EXPECT_EQ(e3.jobTitle, std::nullopt);
    const PayProfile partTime = store->ops().payProfile(e3.id);
    EXPECT_DOUBLE_EQ(partTime.weeklyHours, 15.0);
    // 15 hours a week reach the four insurances; income tax by the table.
    EXPECT_TRUE(partTime.deductNp && partTime.deductHi && partTime.deductLtc && partTime.deductEi);
    EXPECT_EQ(partTime.taxType, QStringLiteral("EARNED"));
    EXPECT_EQ(count(opsDb(), QStringLiteral("SELECT COUNT(*) FROM pay_profiles")), 3);

    for (const Employee &e : {e1, e2, e3}) {
        SCOPED_TRACE(e.employeeNo.toStdString());
        const auto identity = store->vault().identity(e.id);
        ASSERT_TRUE(identity);
        EXPECT_EQ(identity->nationality, QStringLiteral("KR"));
        EXPECT_FALSE(identity->nationalId || identity->gender || identity->birthDate);
        ASSERT_TRUE(store->vault().contact(e.id));
        EXPECT_FALSE(store->vault().contact(e.id)->mobile);
        EXPECT_EQ(count(opsDb(),
                        QStringLiteral("SELECT COUNT(*) FROM employee_status_history "
                                       "WHERE employee_id = ?"),
                        {e.id}),
                  1);
    }
    // The balance year follows the hire date: E103, hired on 2024-01-10, gets its row for 2024,
    // the other two for 2025.
    EXPECT_EQ(annualBalances(e1.id, 2025), 1);
    EXPECT_EQ(annualBalances(e2.id, 2025), 1);
    EXPECT_EQ(annualBalances(e3.id, 2024), 1);
    // One audit row covers the whole import and counts stored employees, not lines of text.
    EXPECT_EQ(auditRows(), QStringList{QStringLiteral("EMPLOYEE_IMPORT|employee|-|3 rows")});
}

TEST_F(RosterImportTest, ABadLineStopsTheImportAtItsLineAndNamesIt) {
    // Each bad line is pasted second, between two good ones, hence the 2 in every message. The
    // last two dates show that both shape and calendar count: 2025-1-02 lacks a digit, while
    // 2025-02-30 has the right shape but is no real day.
    const struct {
        QString line;
        QString message;
    } cases[] = {
        {QStringLiteral(" ,갑,HQ,STAFF,REGULAR,2025-01-02"),
         QStringLiteral("2번째 줄의 사번이 비어 있습니다.")},
        {QStringLiteral("B2,  ,HQ,STAFF,REGULAR,2025-01-02"),
         QStringLiteral("2번째 줄의 이름이 비어 있습니다.")},
        {QStringLiteral("B3,병,HQ,STAFF,REGULAR,미정"),
         QStringLiteral("2번째 줄의 입사일이 YYYY-MM-DD 형식의 날짜가 아닙니다: \"미정\".")},
        {QStringLiteral("B4,정,HQ,STAFF,REGULAR,2025-1-02"),
         QStringLiteral("2번째 줄의 입사일이 YYYY-MM-DD 형식의 날짜가 아닙니다: \"2025-1-02\".")},
        {QStringLiteral("B5,무,HQ,STAFF,REGULAR,2025-02-30"),
         QStringLiteral("2번째 줄의 입사일이 YYYY-MM-DD 형식의 날짜가 아닙니다: \"2025-02-30\".")},
    };
    int kept = 0;
    for (const auto &c : cases) {
        // The database is kept between cases, so each first line needs a fresh number, K1 to K5; a
        // repeated one would be refused as a duplicate before the bad line was reached.
        const QString first = QStringLiteral("K%1,앞줄,HQ,STAFF,REGULAR,2025-01-02").arg(++kept);
        try {
            store->importRoster(first + QStringLiteral("\n") + c.line +
                                QStringLiteral("\nZ9,뒷줄,HQ,STAFF,,2025-01-02"));
            // ADD_FAILURE records the miss and lets the remaining cases run.
            ADD_FAILURE() << c.line.toStdString();
        } catch (const FormatError &e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // The lines before stay, the bad line and those after it are not stored, no audit row.
    EXPECT_EQ(employeeNumbers(), (QStringList{"K1", "K2", "K3", "K4", "K5"}));
    EXPECT_EQ(
        count(opsDb(),
              QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE action = 'EMPLOYEE_IMPORT'")),
        0);
}

TEST_F(RosterImportTest, ALeadingByteOrderMarkDoesNotHideTheHeadingLine) {
    // With the mark left in place the first cell would not equal 사번, and the six-cell heading
    // would be taken for a data line.
    EXPECT_EQ(store->importRoster(QStringLiteral("\uFEFF사번,이름,부서,직위,고용형태,입사일\r\n"
                                                 "A2,을,HQ,STAFF,REGULAR,2026-03-01\r\n")),
              1);
    EXPECT_EQ(employeeNumbers(), QStringList{"A2"});
    EXPECT_EQ(annualBalances(byNumber(QStringLiteral("A2"))->id, 2026), 1);
}

TEST_F(RosterImportTest, PastedTextIsStoredAsDataNeverAsSql) {
    // The quote would end the string literal if the name were pasted into a statement, so reading
    // it back unchanged shows that it was bound as a value.
    const QString name = QStringLiteral("x'); DROP TABLE employees; --");
    EXPECT_EQ(store->importRoster(QStringLiteral("Q1\t") + name +
                                  QStringLiteral("\tHQ\tSTAFF\tREGULAR\t2025-01-01\t\"o'k\"")),
              1);
    const Employee e = *byNumber(QStringLiteral("Q1"));
    EXPECT_EQ(e.name, name);
    // Double quotes around a cell are kept as part of the text, not stripped as CSV quoting.
    EXPECT_EQ(e.jobTitle, QStringLiteral("\"o'k\""));
}

TEST_F(RosterImportTest, UnknownCodeStopsAtItsLineKeepingTheLinesBefore) {
    struct Case {
        const char *line;
        QString message;
    };
    // The third case shows that codes are matched by exact letter case: hq does not find HQ.
    const std::vector<Case> cases{
        {"E2\t을\tXX\tSTAFF\tREGULAR\t2025-01-01",
         QStringLiteral("부서/직위 코드를 찾을 수 없습니다: XX / STAFF (3번째 줄)")},
        {"E2\t을\tHQ\tBOSS\tREGULAR\t2025-01-01",
         QStringLiteral("부서/직위 코드를 찾을 수 없습니다: HQ / BOSS (3번째 줄)")},
        {"E2\t을\thq\tSTAFF\tREGULAR\t2025-01-01",
         QStringLiteral("부서/직위 코드를 찾을 수 없습니다: hq / STAFF (3번째 줄)")},
    };
    int round = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const QString first = QStringLiteral("K%1").arg(++round);
        // The empty second line is skipped but still counted, so the bad line is reported as the
        // third, where the user sees it in the pasted text.
        const QString text = first + QStringLiteral("\t갑\tHQ\tSTAFF\tREGULAR\t2025-01-01\n\n") +
                             QString::fromUtf8(c.line) +
                             QStringLiteral("\nE3\t병\tHQ\tSTAFF\tREGULAR\t2025-01-01");
        try {
            store->importRoster(text);
            FAIL() << "no error";
        } catch (const StateError &e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_TRUE(byNumber(first));
        // E2 and E3 appear in every round, which works only because neither is ever stored.
        EXPECT_FALSE(byNumber(QStringLiteral("E2")));
        EXPECT_FALSE(byNumber(QStringLiteral("E3")));
    }
    // A stopped import writes no audit row.
    EXPECT_EQ(count(opsDb(), QStringLiteral("SELECT COUNT(*) FROM audit_logs")), 0);
}

TEST_F(RosterImportTest, DatabaseRefusalNamesTheLineAndKeepsTheLinesBefore) {
    try {
        // The third line repeats D1. The raw refusal is reworded with line and employee number,
        // yet fault() must still say duplicate for callers that branch on it.
        store->importRoster(QStringLiteral("D1,갑,HQ,STAFF,REGULAR,2025-01-01\n"
                                           "D2,을,HQ,STAFF,REGULAR,2025-01-01\n"
                                           "D1,병,HQ,STAFF,REGULAR,2025-01-01\n"
                                           "D4,정,HQ,STAFF,REGULAR,2025-01-01"));
        FAIL() << "no error";
    } catch (const SqliteError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("3번째 줄을 등록할 수 없습니다: 사번 D1은 이미 "
                                              "있습니다."));
        EXPECT_EQ(e.fault(), DatabaseFault::duplicate);
    }
    EXPECT_EQ(employeeNumbers(), (QStringList{"D1", "D2"}));
    // The first D1 keeps its name, so a repeated number is refused and does not overwrite the
    // employee.
    EXPECT_EQ(byNumber(QStringLiteral("D1"))->name, QStringLiteral("갑"));
    // Two identities for two employees: the refused line leaves no row behind in the vault.
    EXPECT_EQ(count(vaultDb(), QStringLiteral("SELECT COUNT(*) FROM pii_identities")), 2);
    EXPECT_EQ(count(opsDb(), QStringLiteral("SELECT COUNT(*) FROM audit_logs")), 0);
}

TEST_F(RosterImportTest, LineWhoseVaultRowsFailIsNotHalfImported) {
    // V1 goes in before the trigger exists and gives every table below a baseline of one row.
    EXPECT_EQ(store->importRoster(QStringLiteral("V1,갑,HQ,STAFF,REGULAR,2025-01-01")), 1);
    // Refusing the contact insert makes a line fail in the vault, which is a separate database
    // from the one holding the employee row.
    vaultDb().exec(QStringLiteral("CREATE TRIGGER refuse_contact BEFORE INSERT ON pii_contacts "
                                  "BEGIN SELECT RAISE(ABORT, 'contact refused'); END"));
    EXPECT_THROW(store->importRoster(QStringLiteral("V2,을,HQ,STAFF,REGULAR,2025-01-01")),
                 SqliteError);
    // Every count stays at V1's single row, so the failure also undid V2's identity and its rows
    // in the operations database. The one audit row is from the first import.
    EXPECT_EQ(employeeNumbers(), QStringList{"V1"});
    EXPECT_EQ(count(opsDb(), QStringLiteral("SELECT COUNT(*) FROM employee_status_history")), 1);
    EXPECT_EQ(count(opsDb(), QStringLiteral("SELECT COUNT(*) FROM pay_profiles")), 1);
    EXPECT_EQ(count(opsDb(), QStringLiteral("SELECT COUNT(*) FROM leave_balances")), 1);
    EXPECT_EQ(count(vaultDb(), QStringLiteral("SELECT COUNT(*) FROM pii_identities")), 1);
    EXPECT_EQ(count(opsDb(), QStringLiteral("SELECT COUNT(*) FROM audit_logs")), 1);
}

TEST_F(RosterImportTest, TextWithoutDataLinesImportsNothing) {
    EXPECT_EQ(store->importRoster(QStringLiteral("사번,이름,부서,직위,고용형태,입사일\n\n")), 0);
    EXPECT_TRUE(employeeNumbers().isEmpty());
    // An import that finds no data still counts as finished and is audited with 0 rows, unlike one
    // stopped by an error.
    EXPECT_EQ(auditRows(), QStringList{QStringLiteral("EMPLOYEE_IMPORT|employee|-|0 rows")});
}

}  // namespace
