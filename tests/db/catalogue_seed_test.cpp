/*
 * Runs SampleSeed::run against a test database and checks which rows it adds, keeps, rewrites or
 * removes. Tables are read back as typed text in row id order, so one list comparison covers
 * values, order and duplicates. The first test seeds a database as it was created, and the later
 * ones first empty, fill or alter tables to steer the seeding. Several tests then seed again and
 * compare snapshots, which must match for both the rows and the id counters. The last group gives
 * accounts signatures and audit rows, seeds, and looks at what is left of them and of the session
 * actor.
 */
#include "db/db_utils.h"
#include "db/org_repository.h"
#include "db/sample_seed.h"
#include "models/mail_placeholders.h"
#include "ops_store_fixture.h"
#include "schema_probe.h"
#include "services/payroll/korean_holidays.h"

#include <gtest/gtest.h>

namespace {

// The time that seeded rows carry. It also tells them from rows written another way: in the
// emptied leave catalogue only five of the eight rows have it.
const QString kSeedAt = QStringLiteral("2019-01-01T09:00:00.000");
// A start in December: the coming year's holidays are due too.
const QDate kToday(2026, 12, 19);

class CatalogueSeedTest : public OpsStoreTest {
protected:
    // One column of a table as text, in row id order.
    QStringList column(const QString &table, const QString &name) {
        // The name goes into the SELECT unquoted, so a caller may pass an expression such as "code
        // || '|' || created_at" as well as a column. In SQLite one NULL operand makes the whole
        // concatenation NULL, so columns that may be NULL are read on their own.
        QStringList values;
        for (const SqlRow &row :
             conn->query(QStringLiteral("SELECT ") + name + QStringLiteral(" FROM ") + table +
                         QStringLiteral(" ORDER BY rowid"))) {
            values << schemaprobe::typed(row.at(0));
        }
        return values;
    }
    SqlRow onlyRow(const QString &table) {
        // queryOne hands back a single row, so the count is what catches a duplicate. It is an
        // EXPECT because the ASSERT macros cannot be used in a function that returns a value.
        EXPECT_EQ(count(table), 1) << table.toStdString();
        return *conn->queryOne(QStringLiteral("SELECT * FROM ") + table);
    }
    // The seeding must leave every row of the file as it was. The id counters are compared
    // on their own.
    QStringList storedRows() {
        QStringList rows = schemaprobe::contents(*conn);
        // Each text from contents starts with its table name, which lets a prefix pick out
        // sqlite_sequence, the table where SQLite keeps the highest id given out for AUTOINCREMENT
        // tables.
        rows.removeIf([](const QString &row) { return row.startsWith("sqlite_sequence"); });
        return rows;
    }
    QStringList idCounters() {
        QStringList rows = schemaprobe::contents(*conn);
        rows.removeIf([](const QString &row) { return !row.startsWith("sqlite_sequence"); });
        return rows;
    }
    // Call this only after a run with kToday. After a run for another date, this one could still
    // have holidays to add and the snapshots would differ for that reason alone.
    void expectSecondRunChangesNothing() {
        const QStringList before = storedRows();
        const QStringList counters = idCounters();
        SampleSeed::run(*ops, kToday);
        EXPECT_EQ(storedRows(), before);
        // A start that adds no row spends no id either: each start would otherwise leave a gap.
        EXPECT_EQ(idCounters(), counters);
    }
};

// Builds expected lists in the form column() gives for text cells: "NP11" becomes "t:NP11". It
// cannot express a NULL cell, which reads as plain "NULL", so lists holding one are written out by
// hand.
QStringList texts(std::initializer_list<const char *> values) {
    QStringList list;
    for (const char *v : values) list << QStringLiteral("t:") + QString::fromUtf8(v);
    return list;
}

TEST_F(CatalogueSeedTest, NewDatabaseReceivesEveryCatalogueExactlyOnce) {
    // Taken before the seeding, as this table is already filled by then. With created_at in the
    // text, a row deleted and added again under the same code would show up too.
    const QStringList leaveTypesBefore = column("leave_types", "code || '|' || created_at");
    // What the company read shows while no profile is stored.
    const CompanyProfile placeholder = OrgRepository(*conn).company();
    SampleSeed::run(*ops, kToday);

    // The single department is a root: it has no parent and sorts at 0.
    const SqlRow dept = onlyRow("departments");
    EXPECT_EQ(asString(dept["code"]), "HQ");
    EXPECT_EQ(asString(dept["name"]), "본사");
    EXPECT_TRUE(dept["parent_id"].isNull());
    EXPECT_EQ(asInt(dept["sort_order"]), 0);
    EXPECT_EQ(asString(dept["created_at"]), kSeedAt);
    EXPECT_EQ(asString(dept["updated_at"]), kSeedAt);
    const SqlRow position = onlyRow("positions");
    EXPECT_EQ(asString(position["code"]), "STAFF");
    EXPECT_EQ(asString(position["name"]), "사원");
    EXPECT_EQ(asInt(position["grade_level"]), 60);
    EXPECT_EQ(asString(position["updated_at"]), kSeedAt);

    // The file's creation already holds the eight built-in leave types; none is added.
    EXPECT_EQ(column("leave_types", "code || '|' || created_at"), leaveTypesBefore);
    EXPECT_EQ(leaveTypesBefore.size(), 8);

    // The expected list runs through 2026 and then 2027 in the order forYear gives, so the
    // comparison also fixes the order of insertion. The closing "|1" is is_paid.
    QStringList holidays;
    for (const int year : {2026, 2027}) {
        for (const KoreanHoliday &h : KoreanHolidays::forYear(year)) {
            holidays << QStringLiteral("t:") + h.date + QLatin1Char('|') + h.name +
                            QStringLiteral("|1");
        }
    }
    EXPECT_EQ(column("holidays", "holiday_date || '|' || name || '|' || is_paid"), holidays);

    EXPECT_EQ(column("allowance_types", "code"),
              texts({"BASE", "WH", "OT", "NIGHT", "HOLIDAY", "ANNUAL_LEAVE", "MEAL", "TRANSPORT",
                     "POSITION"}));
    // The three digits are is_taxable, is_fixed and is_active in that order. 식대011 is thus
    // untaxed, fixed and active, while 주휴수당101 is taxable, not fixed and active.
    EXPECT_EQ(column("allowance_types", "name || is_taxable || is_fixed || is_active"),
              texts({"기본급111", "주휴수당101", "연장수당101", "야간수당101", "휴일수당101",
                     "연차수당101", "식대011", "교통비111", "직책수당111"}));
    // This wording belongs to a table that was empty before the run. When allowance types are
    // already stored, the same code gets a different description, as
    // FilledCataloguesAreLeftAloneAndOnlyMissingCodesAreAdded expects.
    EXPECT_EQ(asString(conn->queryOne("SELECT description FROM allowance_types "
                                      "WHERE code = 'HOLIDAY'")
                           ->at(0)),
              "통상시급 × 1.5 × 휴일근로시간");

    // The digits are is_statutory and is_active, so all six deductions are both.
    EXPECT_EQ(column("deduction_types", "code || is_statutory || is_active"),
              texts({"NP11", "HI11", "LTC11", "EI11", "IT11", "LIT11"}));
    // 0.9448 ÷ 7.19 is about 0.1314, so a health insurance premium of 100,000 gives roughly
    // 13,140. The text keeps the fraction itself instead of a rounded percentage.
    EXPECT_EQ(asString(conn->queryOne("SELECT description FROM deduction_types "
                                      "WHERE code = 'LTC'")
                           ->at(0)),
              "건강보험료 × 0.9448% ÷ 7.19% (반올림하지 않은 전체 자릿수, 2026 고시)");
    EXPECT_EQ(storedSetting("company_name"), "Dorvik");
    EXPECT_EQ(storedSetting("schema_version"), "1");
    // One count covers both settings: a missing key or a different updated_at on either brings it
    // below 2.
    EXPECT_EQ(scalarInt(*conn,
                        "SELECT COUNT(*) FROM app_settings WHERE key IN "
                        "('company_name', 'schema_version') AND updated_at = ?",
                        {kSeedAt}),
              2);

    // With employee_id NULL the rule is tied to no single employee. From 09:00 to 18:00 is nine
    // hours, less the 60 minute break eight, and five such days make the 40 weekly hours.
    const SqlRow rule = onlyRow("work_rules");
    EXPECT_TRUE(rule["employee_id"].isNull());
    EXPECT_EQ(asString(rule["start_time"]) + asString(rule["end_time"]), "09:0018:00");
    EXPECT_EQ(asInt(rule["break_minutes"]), 60);
    EXPECT_EQ(asInt(rule["late_grace_minutes"]), 5);
    EXPECT_EQ(asDouble(rule["weekly_hours"]), 40.0);

    // The weights add up to 100: 40 + 20 + 20 + 20.
    EXPECT_EQ(
        column("evaluation_criteria",
               "code || '|' || name || '|' || weight || '|' || max_score || '|' || sort_order"),
        texts({"PERF|업무성과|40|5|1", "COLLAB|협업|20|5|2", "ATTITUDE|성실/태도|20|5|3",
               "GROWTH|성장가능성|20|5|4"}));
    EXPECT_EQ(column("employment_types", "code || '|' || sort_order"),
              texts({"REGULAR|10", "CONTRACT|20", "PART_TIME|30", "SHORT_TIME|40", "DAILY|50",
                     "FOREIGN|60", "INTERN|70"}));

    // The stored profile is what the company read showed before there was one.
    const CompanyProfile stored = OrgRepository(*conn).company();
    EXPECT_EQ(stored.name, "Dorvik");
    EXPECT_EQ(stored.nameEn, "Dorvik");
    EXPECT_EQ(stored.issuerDept, "인사팀");
    // These four fields are compared with the profile read before the run, not with literals. That
    // read has to come first, because afterwards company() would return the stored row and the
    // check would compare it with itself.
    EXPECT_EQ(stored.businessNo, placeholder.businessNo);
    EXPECT_EQ(stored.address, placeholder.address);
    EXPECT_EQ(stored.phone, placeholder.phone);
    EXPECT_EQ(stored.issuerName, placeholder.issuerName);
    const SqlRow profile = onlyRow("company_profile");
    EXPECT_EQ(asInt(profile["id"]), 1);
    EXPECT_EQ(asString(profile["representative"]), "");
    EXPECT_TRUE(profile["seal_png"].isNull());
    EXPECT_EQ(asString(profile["updated_at"]), kSeedAt);

    // No employee was inserted in this test, so the two tables filled per employee stay empty
    // while the payroll settings still get their one row.
    EXPECT_EQ(count("payroll_settings"), 1);
    EXPECT_EQ(count("career_history"), 0);
    EXPECT_EQ(count("pay_profiles"), 0);

    expectSecondRunChangesNothing();
}

TEST_F(CatalogueSeedTest, EachStartHasTheHolidaysOfItsYearAndTheNext) {
    // The cases share one database, so their order counts. The January start fills 2027 and 2028,
    // the December start finds both filled and must not double them, and the last one has only
    // 2036 left to add.
    struct Case {
        QDate today;
        int firstYear;
    };
    // A January start, a December start, and the last year of the lunar table, whose next year
    // is left to the operator without failing the start.
    for (const Case &c : {Case{QDate(2027, 1, 4), 2027}, Case{QDate(2027, 12, 19), 2027},
                          Case{QDate(2036, 12, 1), 2036}}) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        SampleSeed::run(*ops, c.today);
        // The upper bound stops at the last year of the table: a first year of 2027 checks 2027
        // and 2028, while 2036 gives min(2037, 2036) and checks 2036 alone.
        for (int year = c.firstYear; year <= std::min(c.firstYear + 1, 2036); ++year) {
            // filter() matches anywhere in the text, and the leading "t:" ties the match to the
            // start of the date.
            const QString prefix = QStringLiteral("t:%1-").arg(year);
            EXPECT_EQ(column("holidays", "holiday_date").filter(prefix).size(),
                      KoreanHolidays::forYear(year).size())
                << year;
        }
    }
    // Not even the holidays with a fixed date are stored for 2037: a year is filled whole or not
    // at all.
    EXPECT_TRUE(column("holidays", "holiday_date").filter(QStringLiteral("t:2037-")).isEmpty());

    // A day the operator deleted stays deleted: a year that holds any holiday is not filled again.
    conn->exec("DELETE FROM holidays WHERE holiday_date = '2027-05-05'");
    // Taken after the deletion. The run asks for 2027 and 2028, which both still hold holidays; a
    // seeding that looked for missing dates instead of empty years would bring 2027-05-05 back and
    // fail the comparison.
    const QStringList before = storedRows();
    SampleSeed::run(*ops, QDate(2027, 12, 19));
    EXPECT_EQ(storedRows(), before);
}

TEST_F(CatalogueSeedTest, EmptyLeaveCatalogueGetsTheBasicFiveThenTheRestOfTheBuiltIns) {
    // Removes the leave types that came with the file, so that the seeding meets an empty table
    // and takes its other path.
    conn->exec("DELETE FROM leave_types");
    SampleSeed::run(*ops, kToday);

    EXPECT_EQ(column("leave_types", "code"), texts({"ANNUAL", "SICK", "FAMILY", "UNPAID", "COMP",
                                                    "MATERNITY", "PARENTAL", "MENSTRUAL"}));
    // The table holds eight rows but only five bear the seed time; the other three were added with
    // another created_at.
    EXPECT_EQ(scalarInt(*conn, "SELECT COUNT(*) FROM leave_types WHERE created_at = ?", {kSeedAt}),
              5);
    const auto annual = conn->queryOne("SELECT * FROM leave_types WHERE code = 'ANNUAL'");
    EXPECT_TRUE(asBool((*annual)["deducts_annual"]));
    EXPECT_EQ(asDouble((*annual)["default_days"]), 15.0);
    EXPECT_FALSE(
        asBool(conn->queryOne("SELECT is_paid FROM leave_types WHERE code = 'UNPAID'")->at(0)));

    expectSecondRunChangesNothing();
}

TEST_F(CatalogueSeedTest, TheRoundedLongTermCareDescriptionOfOlderFilesIsReplaced) {
    // Both rows carry the same old text, but only LTC may change, so the replacement has to match
    // the code as well as the text. The result also stays at two rows, since a table that holds
    // any deduction type receives no further ones.
    conn->exec("INSERT INTO deduction_types (code, name, is_statutory, description) VALUES "
               "('LTC', '장기요양', 1, '건강보험료의 12.95%'), ('NP', '국민연금', 1, '건강보험료의 "
               "12.95%')");
    SampleSeed::run(*ops);
    EXPECT_EQ(column("deduction_types", "code || ':' || description"),
              texts({"LTC:건강보험료 × 0.9448% ÷ 7.19% (반올림하지 않은 전체 자릿수, 2026 고시)",
                     "NP:건강보험료의 12.95%"}));

    // A text the company wrote itself is theirs.
    conn->exec("UPDATE deduction_types SET description = '회사 기준' WHERE code = 'LTC'");
    // LTC is still the right code here, but its text is no longer the old one, so this run must
    // leave it.
    SampleSeed::run(*ops);
    EXPECT_EQ(asString(conn->queryOne("SELECT description FROM deduction_types "
                                      "WHERE code = 'LTC'")
                           ->at(0)),
              "회사 기준");
}

TEST_F(CatalogueSeedTest, FilledCataloguesAreLeftAloneAndOnlyMissingCodesAreAdded) {
    // OT is stored under an older name and without a description, to show what happens to a code
    // the seeding knows. BONUS is a code it does not know.
    conn->exec("INSERT INTO allowance_types (code, name, is_taxable, is_fixed, description) "
               "VALUES ('OT', '연장근로', 1, 0, NULL), ('BONUS', '상여', 1, 0, '분기')");
    conn->exec(
        "INSERT INTO deduction_types (code, name, is_statutory) VALUES ('UNION', '조합비', 0)");
    conn->exec("INSERT INTO holidays (holiday_date, name) VALUES ('2031-05-05', '어린이날')");
    conn->exec("INSERT INTO app_settings (key, value, updated_at) "
               "VALUES ('company_name', '한빛상사', '2024-02-02')");
    SampleSeed::run(*ops, kToday);

    // A filled table gains only WH, NIGHT, HOLIDAY and ANNUAL_LEAVE. BASE, MEAL, TRANSPORT and
    // POSITION, which a new database also gets, stay out, and OT is not added twice.
    EXPECT_EQ(column("allowance_types", "code"),
              texts({"OT", "BONUS", "WH", "NIGHT", "HOLIDAY", "ANNUAL_LEAVE"}));
    // The stored OT row keeps its place but not its name: 연장근로 becomes 연장수당.
    EXPECT_EQ(asString(conn->queryOne("SELECT name FROM allowance_types WHERE code = 'OT'")->at(0)),
              "연장수당");
    EXPECT_EQ(asString(conn->queryOne("SELECT description FROM allowance_types "
                                      "WHERE code = 'HOLIDAY'")
                           ->at(0)),
              "통상시급 × 1.5(8시간) · 2.0(초과) × 휴일근로시간");
    // One stored row is enough to keep all six built-in deductions out, unlike the allowances
    // above.
    EXPECT_EQ(column("deduction_types", "code"), texts({"UNION"}));
    // The stored year is the operator's; the current and the next year had none and get theirs.
    const QStringList holidays = column("holidays", "holiday_date");
    ASSERT_FALSE(holidays.isEmpty());
    // The row inserted before the run comes first in row id order, and 2031 is not filled up
    // around it.
    EXPECT_EQ(holidays.front(), QStringLiteral("t:2031-05-05"));
    EXPECT_EQ(holidays.filter(QStringLiteral("t:2031-")).size(), 1);
    EXPECT_EQ(holidays.filter(QStringLiteral("t:2026-")).size(),
              KoreanHolidays::forYear(2026).size());
    EXPECT_EQ(holidays.filter(QStringLiteral("t:2027-")).size(),
              KoreanHolidays::forYear(2027).size());
    // Settings are filled key by key: the stored company name is kept while the missing
    // schema_version is added.
    EXPECT_EQ(storedSetting("company_name"), "한빛상사");
    EXPECT_EQ(storedSetting("schema_version"), "1");

    expectSecondRunChangesNothing();
}

TEST_F(CatalogueSeedTest, EmptyCareerTableGetsOneCurrentJobRowPerEmployeeOnlyOnce) {
    const qint64 dept = insertDepartment("SALES");
    const qint64 pos = insertPosition("MGR");
    // The active employee has the higher number, so ordering by number alone would put E001 first;
    // the expected list has E002 first because status is compared before the number.
    const qint64 active = insertEmployee("E002", dept, pos);
    const qint64 resigned = insertEmployee("E001", dept, pos, "RESIGNED");
    conn->exec("UPDATE employees SET job_title = '영업 관리' WHERE id = ?", {active});
    // These two dates should come back as the end and start of the career row. The active employee
    // has no resign date set here, and the end date of that row is expected to be NULL.
    conn->exec("UPDATE employees SET resign_date = '2023-06-30', hire_date = '2019-04-01' "
               "WHERE id = ?",
               {resigned});
    SampleSeed::run(*ops, kToday);

    // Ordered as the employee list: by status, then employee number.
    EXPECT_EQ(
        column("career_history",
               "employee_id || '|' || org_name || '|' || department_name || '|' || "
               "position_name || '|' || start_date || '|' || note"),
        (QStringList{QStringLiteral("t:%1|Dorvik|SALES|MGR|2020-03-02|현 직장").arg(active),
                     QStringLiteral("t:%1|Dorvik|SALES|MGR|2019-04-01|현 직장").arg(resigned)}));
    // Job description and end date are read apart from the joined text, since each is NULL for one
    // of the two employees and would turn that whole line into NULL.
    EXPECT_EQ(column("career_history", "job_description"),
              (QStringList{QStringLiteral("t:영업 관리"), QStringLiteral("NULL")}));
    EXPECT_EQ(column("career_history", "end_date"),
              (QStringList{QStringLiteral("NULL"), QStringLiteral("t:2023-06-30")}));
    EXPECT_EQ(count("pay_profiles"), 2);

    // The career table is filled only while it is empty, so E003 gets no row there and the count
    // stays at 2. Pay profiles are checked per employee and go from 2 to 3.
    insertEmployee("E003", dept, pos);
    SampleSeed::run(*ops, kToday);
    EXPECT_EQ(count("career_history"), 2);
    EXPECT_EQ(count("pay_profiles"), 3);  // the newcomer still gets a pay profile
    expectSecondRunChangesNothing();
}

// Adds accounts that leave traces in other tables, to check what goes with a removed account and
// what outlives it.
class AdminPurgeTest : public CatalogueSeedTest {
protected:
    // An account with a saved signature, a signed document and an audit row under its name.
    qint64 accountWithTraces(const QString &username, const QString &email) {
        // The account id also serves as document id and as audit entity id. Those columns keep
        // their value when the link to the account is cleared, so the tests can still find the
        // rows by the old id.
        const qint64 id = insertAccount(username, "ADMIN", true, email);
        ops->saveUserSignature(id, QByteArray("png"));
        ops->upsertElectronicSignature({.documentId = id,
                                        .documentType = QStringLiteral("PAYROLL_PERIOD"),
                                        .png = QByteArray("png"),
                                        .signerName = username,
                                        .signerRole = QStringLiteral("APPROVER")},
                                       id, QStringLiteral("hash"));
        ops->db().exec(
            QStringLiteral("INSERT INTO audit_logs (actor_user_id, action, entity_type, "
                           "entity_id, detail, created_at) VALUES (?, ?, ?, ?, ?, ?)"),
            {id, "UPDATE", "employee", id, username, QStringLiteral("2026-01-01T09:00:00")});
        return id;
    }
    bool exists(qint64 id) { return ops->accounts().appUserById(id).has_value(); }
};

TEST_F(AdminPurgeTest, OnlyTheOldBuiltInAdministratorIsRemoved) {
    const QString legacy = QString::fromLatin1(legacyAdminEmail);
    struct Case {
        QString username;
        QString email;
        bool removed;
    };
    // An account goes when its email or its username equals legacyAdminEmail in any letter case.
    // The username "admin" alone is not enough, and the last two rows show that an address which
    // merely contains the old one does not match.
    const Case cases[] = {
        {"admin", legacy, true},
        {"Old-Admin", legacy.toUpper(), true},
        {legacy.toUpper(), "other@example.invalid", true},
        // An operator may have named a program account "admin" (any case): it stays.
        {"Admin", "actor.1@accounts.pelmora.invalid", false},
        {"ADMIN", "actor.2@accounts.pelmora.invalid", false},
        {"admin2", "x." + legacy, false},
        {"administrator", legacy + ".example", false},
    };
    std::vector<qint64> ids;
    // All seven accounts exist before the single run, so it has to remove three and spare four at
    // once. ids[i] belongs to cases[i], which the loop below relies on.
    for (const Case &c : cases) ids.push_back(accountWithTraces(c.username, c.email));
    SampleSeed::run(*ops, kToday);

    for (size_t i = 0; i < ids.size(); ++i) {
        const Case &c = cases[i];
        const qint64 id = ids[i];
        SCOPED_TRACE(c.username.toStdString());
        EXPECT_EQ(exists(id), !c.removed);
        EXPECT_EQ(ops->userSignature(id).has_value(), !c.removed);
        // The signed document and the audit row stay either way; only the link goes.
        const auto signer = conn->queryOne(
            "SELECT signer_user_id FROM electronic_signatures WHERE document_id = ?", {id});
        const auto actor =
            conn->queryOne("SELECT actor_user_id FROM audit_logs WHERE entity_id = ?", {id});
        // Stops the test if either row was deleted along with its account, because the next two
        // lines read from both.
        ASSERT_TRUE(signer && actor);
        EXPECT_EQ(signer->at(0).isNull(), c.removed);
        EXPECT_EQ(actor->at(0).isNull(), c.removed);
    }
}

TEST_F(AdminPurgeTest, RemovingTheStoredSessionActorClearsTheActor) {
    const qint64 admin = accountWithTraces("admin", QString::fromLatin1(legacyAdminEmail));
    // A second account that must survive and must not step in as the session actor when the first
    // one goes.
    const qint64 other = insertAccount("김민수");
    ops->setSessionActorUserId(admin);
    SampleSeed::run(*ops, kToday);

    EXPECT_FALSE(exists(admin));
    EXPECT_TRUE(exists(other));
    EXPECT_FALSE(ops->sessionActorUserId().has_value());
    // Both stored keys have to go along with the actor held by ops; otherwise the restore below
    // could bring back an id whose account no longer exists.
    EXPECT_EQ(storedSetting("session_actor_user_id"), "<none>");
    EXPECT_EQ(storedSetting("session_actor_name"), "<none>");
    ops->restoreSessionActor();
    EXPECT_FALSE(ops->sessionActorUserId().has_value());
}

TEST_F(AdminPurgeTest, AnOperatorNamedAdminStaysTheSessionActor) {
    const qint64 legacy = accountWithTraces("old", QString::fromLatin1(legacyAdminEmail));
    // The test never calls setSessionActorUserId itself; it expects this account to be the actor
    // after ensureNamedActor and the seeding.
    const qint64 named = ops->ensureNamedActor(QStringLiteral("admin"), countingSalt());
    SampleSeed::run(*ops, kToday);

    EXPECT_FALSE(exists(legacy));
    ASSERT_TRUE(exists(named));
    EXPECT_EQ(ops->sessionActorUserId(), named);
    EXPECT_EQ(storedSetting("session_actor_user_id"), QString::number(named));
    // Restoring has to arrive at the same account, which shows that the stored id survived the
    // removal of the other administrator.
    ops->restoreSessionActor();
    EXPECT_EQ(ops->sessionActorUserId(), named);
}

}  // namespace
