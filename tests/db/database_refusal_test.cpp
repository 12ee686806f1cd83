// The database's refusals as the user reads them: a Korean sentence that names the field or the
// cause, with SQLite's own text kept for the log only.
#include "org_store_fixture.h"

#include "db/db_utils.h"
#include "db/sqlite_refusal.h"
#include "support/temp_home.h"
#include "utils/app_error.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sqlite3.h>

#include <functional>

namespace {

// What the logging handler saw while a refusal was made.
QStringList &logged() {
    // The list is a function-local static because a Qt message handler is a plain function and
    // can't capture a variable. keepLog writes to this one list and refusalOf reads it, so it has
    // to be cleared before each measured call.
    static QStringList lines;
    return lines;
}

// While this is installed it stands in for the previous handler, so messages land in the list and
// are not passed on. The message type and context are dropped because the tests look only at the
// text.
void keepLog(QtMsgType, const QMessageLogContext &, const QString &message) {
    logged().append(message);
}

// Holds copies of the caught error and of the log lines, so a result stays valid after a later
// refusalOf call clears the shared list.
struct Refusal {
    SqliteError error;
    QStringList log;
};

// Runs `call` with the log captured and hands back the SqliteError it threw together with what was
// logged meanwhile. The list is emptied first, so lines from an earlier call can't satisfy a check
// on this one.
Refusal refusalOf(const std::function<void()> &call) {
    logged().clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    try {
        call();
    } catch (const SqliteError &e) {
        // The old handler goes back before the return, so later test output is no longer swallowed
        // by keepLog.
        qInstallMessageHandler(previous);
        return {e, logged()};
    }
    qInstallMessageHandler(previous);
    // ADD_FAILURE marks the test as failed but lets it run on. A fatal ASSERT can't be used here
    // because the function returns a value.
    ADD_FAILURE() << "not refused";
    // An error with empty text and code 0 gives the caller something to compare, so its remaining
    // checks still run and report.
    return {SqliteError(QString(), 0), {}};
}

// The user's sentences for plain statements must be Korean throughout, so one ASCII letter is
// enough to show that SQLite's English text or a column name leaked in.
bool hasLatin(const QString &text) {
    return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

using DatabaseRefusalTest = OrgStoreTest;

TEST_F(DatabaseRefusalTest, ASaveThatKnowsTheValueNamesItAndNothingIsStored) {
    addEmployee(employee(QStringLiteral("E001")));
    // The id is kept because this row is the one the update case below tries to rename to E001.
    const qint64 second = addEmployee(employee(QStringLiteral("E002")));
    // The expected refusals and the final counts of 1 rest on the fixture already holding a
    // department HQ and a position STAFF.
    Department copy;
    copy.code = QStringLiteral("HQ");
    Position staff;
    staff.code = QStringLiteral("STAFF");
    EmploymentType regular;
    regular.code = QStringLiteral("REGULAR");
    regular.name = QStringLiteral("정규직");
    org->saveEmploymentType(regular);
    // Only the name differs from the row just saved, so the second save of REGULAR collides on the
    // code alone.
    regular.name = QStringLiteral("둘째 정규직");
    Employee renamed = employee(QStringLiteral("E001"));
    // With the id of E002 and the number of E001, the update collides with a different row, not
    // with itself.
    renamed.id = second;
    // The lambdas capture by reference and run only in the loop below. The Korean particle follows
    // the sound of the value's last character: 은 after a final consonant, as in 1 (일) or R (알),
    // and 는 after a vowel, as in Q (큐) or F (에프).
    const struct {
        std::function<void()> save;
        const char *sentence;
        const char *table;
    } cases[] = {
        {[&] { addEmployee(employee(QStringLiteral("E001"))); }, "사번 E001은 이미 있습니다.",
         "employees"},
        {[&] { ops->updateEmployee(renamed); }, "사번 E001은 이미 있습니다.", "employees"},
        {[&] { org->saveDepartment(copy); }, "부서 코드 HQ는 이미 있습니다.", "departments"},
        {[&] { org->savePosition(staff); }, "직위 코드 STAFF는 이미 있습니다.", "positions"},
        {[&] { org->saveEmploymentType(regular); }, "고용형태 코드 REGULAR은 이미 있습니다.",
         "employment_types"},
    };
    // Counted after both setup employees are in, so an unchanged number later means the refused
    // insert stored nothing.
    const qint64 employees = count(QStringLiteral("employees"));
    for (const auto &c : cases) {
        const Refusal refusal = refusalOf(c.save);
        EXPECT_EQ(refusal.error.message(), QString::fromUtf8(c.sentence));
        EXPECT_EQ(refusal.error.fault(), DatabaseFault::duplicate);
        EXPECT_EQ(refusal.error.table(), QString::fromUtf8(c.table));
        // SQLite's text reaches the log, the value typed does not.
        EXPECT_TRUE(refusal.error.libraryText().startsWith("UNIQUE constraint failed"));
        EXPECT_TRUE(refusal.log.join('\n').contains(refusal.error.libraryText()));
        EXPECT_FALSE(refusal.log.join('\n').contains("E001"))
            << refusal.log.join('\n').toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("employees")), employees);
    // The refused update must leave the row with its old number, which a row count could not show.
    EXPECT_EQ(ops->employeeById(second)->employeeNo, QStringLiteral("E002"));
    EXPECT_EQ(count(QStringLiteral("departments")), 1);
    EXPECT_EQ(count(QStringLiteral("positions")), 1);
}

// These statements go straight through exec, so the sentence can name the field but not the typed
// value, unlike the saves in the test above.
TEST_F(DatabaseRefusalTest, ConstraintsOfPlainStatementsNameTheFieldInKorean) {
    // One employee is enough for the INSERT ... SELECT cases. The attendance statement reads it
    // twice through UNION ALL and so offers two rows for the same person and day, and the second
    // one collides.
    addEmployee(employee(QStringLiteral("E1")));
    // A case pairs a statement with its kind of fault and its sentence. A broken link has two
    // sentences under one fault: writing department 999 says the chosen item is gone, while
    // deleting a department still in use says other records need it.
    const struct {
        const char *sql;
        DatabaseFault fault;
        const char *sentence;
    } cases[] = {
        {"INSERT INTO departments (code, name, sort_order, is_active, created_at, updated_at) "
         "VALUES ('HQ', 'x', 0, 1, '', '')",
         DatabaseFault::duplicate, "같은 부서 코드가 이미 있습니다. 다른 부서 코드를 넣으세요."},
        {"INSERT INTO attendance_records (employee_id, work_date, status) "
         "SELECT id, '2025-01-02', 'NORMAL' FROM employees UNION ALL "
         "SELECT id, '2025-01-02', 'NORMAL' FROM employees",
         DatabaseFault::duplicate, "같은 근태 기록이 이미 있어 저장하지 못했습니다."},
        {"INSERT INTO employees (employee_no, name, department_id, position_id, hire_date, "
         "employment_type, employment_status, created_at, updated_at) "
         "SELECT 'E2', NULL, department_id, position_id, hire_date, employment_type, "
         "employment_status, '', '' FROM employees",
         DatabaseFault::missingValue, "이름이 비어 있습니다. 이름을 넣으세요."},
        {"INSERT INTO payroll_periods (year, month, period_start, period_end, pay_date, status, "
         "created_at) VALUES (2025, 13, '', '', '', 'OPEN', '')",
         DatabaseFault::invalidValue,
         "급여 달 값이 올바르지 않아 저장하지 못했습니다. 값을 "
         "확인하세요."},
        {"UPDATE employees SET department_id = 999", DatabaseFault::brokenLink,
         "고른 항목이 없어져 사원을 저장하지 못했습니다. 화면을 다시 "
         "열어 새로 고르세요."},
        {"DELETE FROM departments", DatabaseFault::brokenLink,
         "다른 기록이 아직 이 부서를 쓰고 있어 지우지 못했습니다. 그 "
         "기록을 먼저 바꾸세요."},
        {"SELECT * FROM no_such_table", DatabaseFault::schema,
         "데이터 파일의 구조가 이 프로그램과 맞지 않아 작업을 마치지 못했습니다."},
    };
    for (const auto &c : cases) {
        const Refusal refusal = refusalOf([&] { conn->exec(QString::fromUtf8(c.sql)); });
        EXPECT_EQ(refusal.error.fault(), c.fault) << c.sql;
        EXPECT_EQ(refusal.error.message(), QString::fromUtf8(c.sentence)) << c.sql;
        EXPECT_FALSE(hasLatin(refusal.error.message())) << c.sql;
        EXPECT_FALSE(refusal.error.libraryText().isEmpty());
        EXPECT_TRUE(refusal.log.join('\n').contains(refusal.error.libraryText())) << c.sql;
    }
    // Still one employee: the insert without a name left no row behind.
    EXPECT_EQ(count(QStringLiteral("employees")), 1);
}

// Each block provokes one cause and then lifts it, since the same connection is used again and a
// leftover condition would hide the next one.
TEST_F(DatabaseRefusalTest, AFullDiskAReadOnlyOrLockedFileAndADamagedOneSayWhatToDo) {
    const QString folder = testsupport::freshDir(QStringLiteral("refusals"));
    const QString path = QDir(folder).filePath(QStringLiteral("hr_ops.db"));
    // A file is needed here instead of memory, because a second connection has to lock the same
    // database later on.
    SqliteConnection db(path);
    db.exec(QStringLiteral("CREATE TABLE notes (body TEXT)"));

    // The file may not grow past its pages, as on a full disk.
    const qint64 pages = scalarInt(db, QStringLiteral("PRAGMA page_count"));
    db.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    const Refusal full = refusalOf([&] {
        // With SQLite's usual 4096-byte pages, 20000 characters need about five pages. The limit
        // was just set to the present page count, so the insert has nowhere to grow.
        db.exec(QStringLiteral("INSERT INTO notes VALUES (?)"), {QString(20000, QLatin1Char('x'))});
    });
    EXPECT_EQ(full.error.fault(), DatabaseFault::diskFull);
    EXPECT_EQ(full.error.message(), QStringLiteral("디스크 공간이 부족해 저장하지 못했습니다."));
    // The limit is raised again so the following inserts fail for their own reason and not for
    // lack of space.
    db.exec(QStringLiteral("PRAGMA max_page_count = 1000000"));

    // query_only makes SQLite refuse writes as read-only without touching file permissions, which
    // behave differently by platform and user.
    db.exec(QStringLiteral("PRAGMA query_only = ON"));
    const Refusal readOnly =
        refusalOf([&] { db.exec(QStringLiteral("INSERT INTO notes VALUES ('a')")); });
    EXPECT_EQ(readOnly.error.fault(), DatabaseFault::readOnly);
    EXPECT_EQ(readOnly.error.message(),
              QStringLiteral("데이터 파일이 읽기 전용이라 저장하지 못했습니다. 데이터 폴더와 "
                             "파일에 쓰기 권한이 있는지 확인하세요."));
    db.exec(QStringLiteral("PRAGMA query_only = OFF"));

    SqliteConnection other(path);
    // EXCLUSIVE takes the lock at once, while a plain BEGIN would wait for the first read or write
    // and lock nothing yet.
    other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    // With a timeout of 0 the insert reports the lock immediately instead of waiting for it to
    // clear.
    sqlite3_busy_timeout(db.handle(), 0);
    const Refusal locked =
        refusalOf([&] { db.exec(QStringLiteral("INSERT INTO notes VALUES ('b')")); });
    EXPECT_EQ(locked.error.fault(), DatabaseFault::busy);
    EXPECT_EQ(locked.error.message(),
              QStringLiteral("다른 프로그램이 데이터 파일을 잠그고 있어 작업을 마치지 "
                             "못했습니다. 잠시 뒤 다시 하세요."));
    other.exec(QStringLiteral("ROLLBACK"));

    const QString garbage = QDir(folder).filePath(QStringLiteral("garbage.db"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The 4096 bytes of 'z' don't begin with the header that marks an SQLite file.
    file.write(QByteArray(4096, 'z'));
    file.close();
    // Opening stands outside refusalOf because SQLite doesn't read the header until the first
    // statement needs it. The refusal is therefore expected from the query.
    SqliteConnection notADatabase(garbage);
    const Refusal damaged =
        refusalOf([&] { notADatabase.query(QStringLiteral("SELECT name FROM sqlite_master")); });
    EXPECT_EQ(damaged.error.fault(), DatabaseFault::damaged);
    EXPECT_EQ(damaged.error.message(),
              QStringLiteral("데이터 파일이 손상되었거나 이 프로그램의 데이터 파일이 아닙니다. "
                             "백업에서 복구하세요."));
    EXPECT_EQ(damaged.error.libraryText(), QStringLiteral("file is not a database"));

    // The folder "missing" was never created. SQLite can create a database file but not its parent
    // folder, so here the constructor itself is refused.
    const Refusal cannotOpen = refusalOf(
        [&] { SqliteConnection(QDir(folder).filePath(QStringLiteral("missing/hr_ops.db"))); });
    EXPECT_EQ(cannotOpen.error.fault(), DatabaseFault::cannotOpen);
    EXPECT_FALSE(hasLatin(cannotOpen.error.message()));
}

// A single space counts as an empty value. Printing it would leave a gap in the sentence, so the
// text asks for the field instead. The second check covers a filled value, with 은 after the final
// 1.
TEST(DuplicateSentence, AnEmptyValueAsksForTheField) {
    EXPECT_EQ(SqliteRefusal::duplicateSentence(u"departments", u"code", QStringLiteral(" ")),
              QStringLiteral("부서 코드를 넣으세요. 부서 코드가 빈 부서가 이미 있습니다."));
    EXPECT_EQ(SqliteRefusal::duplicateSentence(u"employment_contracts", u"contract_no",
                                               QStringLiteral("C-2025-001")),
              QStringLiteral("계약번호 C-2025-001은 이미 있습니다."));
}

}  // namespace
