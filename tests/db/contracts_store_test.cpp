/*
 * Exercises saving, rereading, listing and numbering employment contracts through the store
 * reached as work, with conn, column and count looking at the stored rows directly. Most tests add
 * an employee first, since a contract must belong to one, then build a draft with contractOf,
 * change the fields under test and save it. The returned id leads back to the row for comparison.
 * The last test needs no store: it builds rows by hand and passes them straight to the row mapper.
 */
#include "personnel_docs_fixture.h"

#include "db/db_utils.h"
#include "db/personnel_doc_row_mapper.h"
#include "support/store_kit.h"
#include "utils/app_error.h"

#include <QStringList>

#include <memory>

namespace {

// Builds a contract in memory and saves nothing, so a test can still change fields before handing
// it to saveContract. The employee id, number and start date vary; the status is DRAFT, which the
// refusal test relies on when it checks that a stored status did not change.
EmploymentContract contractOf(qint64 employeeId, const QString &no, const QString &start) {
    EmploymentContract c =
        testsupport::weekdayContract(employeeId, no, start, QStringLiteral("DRAFT"));
    c.title = QStringLiteral("근로계약서");
    return c;
}

}  // namespace

// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class ContractsStoreTest : public PersonnelDocsTest {};

// The chosen values differ from the mapper's fallbacks, such as 35.5 hours against 40.0 and 10:00
// against 09:00, so a column that was dropped on save or read would show up as a default. The
// signed date stays unset to check that absence survives the round trip too.
TEST_F(ContractsStoreTest, SavedContractReadsBackWithEveryFieldAndTheEmployee) {
    const qint64 emp = addPerson(QStringLiteral("E002"), QStringLiteral("김하나"));
    EmploymentContract c =
        contractOf(emp, QStringLiteral("CT-2026-001"), QStringLiteral("2026-03-02"));
    c.contractType = QStringLiteral("FIXED_TERM");
    c.title = QStringLiteral("기간제 근로계약서");
    c.endDate = QStringLiteral("2027-03-01");
    c.probationEndDate = QStringLiteral("2026-06-01");
    c.weeklyHours = 35.5;
    c.workDays = QStringLiteral("1,2,3,4");
    c.workStartTime = QStringLiteral("10:00");
    c.workEndTime = QStringLiteral("17:30");
    c.workLocation = QStringLiteral("판교 사무소");
    c.jobDescription = QStringLiteral("회계 업무");
    c.status = QStringLiteral("ACTIVE");
    c.note = QStringLiteral("1년 계약");

    const qint64 id = work->saveContract(c);
    ASSERT_GT(id, 0);
    const auto back = work->contractById(id);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->id, id);
    EXPECT_EQ(back->employeeId, emp);
    EXPECT_EQ(back->contractNo, QStringLiteral("CT-2026-001"));
    EXPECT_EQ(back->contractType, QStringLiteral("FIXED_TERM"));
    EXPECT_EQ(back->title, QStringLiteral("기간제 근로계약서"));
    EXPECT_EQ(back->startDate, QStringLiteral("2026-03-02"));
    EXPECT_EQ(back->endDate, QStringLiteral("2027-03-01"));
    EXPECT_EQ(back->probationEndDate, QStringLiteral("2026-06-01"));
    EXPECT_DOUBLE_EQ(back->weeklyHours, 35.5);
    EXPECT_EQ(back->workDays, QStringLiteral("1,2,3,4"));
    EXPECT_EQ(back->workStartTime, QStringLiteral("10:00"));
    EXPECT_EQ(back->workEndTime, QStringLiteral("17:30"));
    EXPECT_EQ(back->workLocation, QStringLiteral("판교 사무소"));
    EXPECT_EQ(back->jobDescription, QStringLiteral("회계 업무"));
    EXPECT_FALSE(back->signedDate.has_value());
    EXPECT_EQ(back->status, QStringLiteral("ACTIVE"));
    EXPECT_EQ(back->note, QStringLiteral("1년 계약"));
    // Name and number of the employee were never set on the contract; they come from the
    // employee's own row when the contract is read.
    EXPECT_EQ(back->employeeName, QStringLiteral("김하나"));
    EXPECT_EQ(back->employeeNo, QStringLiteral("E002"));
    EXPECT_FALSE(
        asString(column(QStringLiteral("employment_contracts"), QStringLiteral("created_at"), id))
            .isEmpty());

    // An unknown id gives an empty optional, not an exception, so callers must test the result
    // before using it.
    EXPECT_FALSE(work->contractById(id + 100).has_value());
}

// Both timestamps are overwritten with the text 'stamp', which no clock would produce. Afterwards
// created_at must still hold it and updated_at must not, which proves the update without waiting
// for time to pass.
TEST_F(ContractsStoreTest, UpdateRewritesTheRowAndKeepsItsCreationTime) {
    const qint64 first = addPerson(QStringLiteral("E001"), QStringLiteral("박둘"));
    const qint64 second = addPerson(QStringLiteral("E002"), QStringLiteral("이셋"));
    EmploymentContract c = contractOf(first, QStringLiteral("CT-1"), QStringLiteral("2026-01-02"));
    c.workLocation = QStringLiteral("본사");
    c.id = work->saveContract(c);
    conn->exec(QStringLiteral("UPDATE employment_contracts SET created_at = 'stamp', "
                              "updated_at = 'stamp' WHERE id = ?"),
               {c.id});

    // The signature save changes only the signed date.
    EXPECT_EQ(work->saveContract(c.copyWith(QStringLiteral("2026-01-05"))), c.id);
    EXPECT_EQ(work->contractById(c.id)->signedDate, QStringLiteral("2026-01-05"));

    // Starting from the stored row matters: it has a work location and a signed date by now, so
    // resetting them checks that an update writes NULL over old values and does not skip absent
    // fields.
    EmploymentContract moved = *work->contractById(c.id);
    moved.employeeId = second;
    moved.workLocation.reset();
    moved.signedDate.reset();
    moved.status = QStringLiteral("TERMINATED");
    EXPECT_EQ(work->saveContract(moved), c.id);

    const auto back = work->contractById(c.id);
    EXPECT_EQ(back->employeeId, second);
    // The name follows the new employee id, so it is looked up on reading and not copied into the
    // contract when it is first saved.
    EXPECT_EQ(back->employeeName, QStringLiteral("이셋"));
    EXPECT_FALSE(back->workLocation.has_value());
    EXPECT_FALSE(back->signedDate.has_value());
    EXPECT_EQ(back->status, QStringLiteral("TERMINATED"));
    EXPECT_EQ(count(QStringLiteral("employment_contracts")), 1);
    const QString table = QStringLiteral("employment_contracts");
    EXPECT_EQ(asString(column(table, QStringLiteral("created_at"), c.id)), QStringLiteral("stamp"));
    EXPECT_NE(asString(column(table, QStringLiteral("updated_at"), c.id)), QStringLiteral("stamp"));

    // An id that matches no row changes nothing.
    moved.id = c.id + 50;
    moved.contractNo = QStringLiteral("CT-GHOST");
    // The given id comes back even though no row was updated, and no row is inserted in its place.
    // The return value alone is therefore no proof that something was written.
    EXPECT_EQ(work->saveContract(moved), c.id + 50);
    EXPECT_EQ(count(table), 1);
    EXPECT_EQ(work->contractById(c.id)->contractNo, QStringLiteral("CT-1"));
}

// The contracts are saved oldest start first, 2024, 2025, 2026, so a list in insertion order would
// fail.
TEST_F(ContractsStoreTest, ListIsLatestStartFirstAndFiltersByEmployee) {
    const qint64 a = addPerson(QStringLiteral("E001"), QStringLiteral("가"));
    const qint64 b = addPerson(QStringLiteral("E002"), QStringLiteral("나"));
    work->saveContract(contractOf(a, QStringLiteral("C-A1"), QStringLiteral("2024-01-01")));
    work->saveContract(contractOf(b, QStringLiteral("C-B1"), QStringLiteral("2025-07-01")));
    work->saveContract(contractOf(a, QStringLiteral("C-A2"), QStringLiteral("2026-01-01")));

    QStringList all;
    for (const auto &c : work->contracts()) all << c.contractNo;
    EXPECT_EQ(
        all, QStringList({QStringLiteral("C-A2"), QStringLiteral("C-B1"), QStringLiteral("C-A1")}));

    QStringList ofA;
    for (const auto &c : work->contracts(a)) {
        ofA << c.contractNo;
        EXPECT_EQ(c.employeeNo, QStringLiteral("E001"));
    }
    EXPECT_EQ(ofA, QStringList({QStringLiteral("C-A2"), QStringLiteral("C-A1")}));
    // An id that belongs to no employee yields an empty list, not the unfiltered one.
    EXPECT_TRUE(work->contracts(b + 10).empty());
}

TEST_F(ContractsStoreTest, DatabaseRefusalsReachTheCallerAndWriteNothing) {
    const qint64 emp = addPerson(QStringLiteral("E001"), QStringLiteral("가"));
    const qint64 id =
        work->saveContract(contractOf(emp, QStringLiteral("CT-1"), QStringLiteral("2026-01-01")));

    // The number CT-2 is still free, so the number check passes and the refusal comes from the
    // unknown contract type.
    EmploymentContract badType =
        contractOf(emp, QStringLiteral("CT-2"), QStringLiteral("2026-02-01"));
    badType.contractType = QStringLiteral("GIG");
    EXPECT_THROW(work->saveContract(badType), SqliteError);
    // This one carries the id of a stored row, so it tests a refused update, while the other two
    // cases test refused inserts.
    EmploymentContract badStatus = *work->contractById(id);
    badStatus.status = QStringLiteral("VOID");
    EXPECT_THROW(work->saveContract(badStatus), SqliteError);
    EXPECT_THROW(work->saveContract(
                     contractOf(emp + 99, QStringLiteral("CT-3"), QStringLiteral("2026-03-01"))),
                 SqliteError);

    EXPECT_EQ(count(QStringLiteral("employment_contracts")), 1);
    EXPECT_EQ(work->contractById(id)->status, QStringLiteral("DRAFT"));
}

// The proposal is one past the highest saved number of the form C-year-digits for that year,
// padded to four digits.
TEST_F(ContractsStoreTest, NumbersAreProposedPastTheYearsHighestAndNeverTwice) {
    const qint64 emp = addPerson(QStringLiteral("E001"), QStringLiteral("가"));
    EXPECT_EQ(work->nextContractNumber(2026), QStringLiteral("C-2026-0001"));
    work->saveContract(
        contractOf(emp, work->nextContractNumber(2026), QStringLiteral("2026-01-02")));
    // The first call above reserved nothing: asking again inside the save still gave 0001. Only a
    // saved contract moves the sequence on.
    EXPECT_EQ(work->nextContractNumber(2026), QStringLiteral("C-2026-0002"));

    // A gap is not filled; other years and other shapes do not count.
    for (const char *number :
         {"C-2026-0009", "C-2025-0040", "C-2026-00x", "HR-2026-0100", "C-2026-0011"}) {
        // All five contracts start in 2026, including C-2025-0040, so the year is taken from the
        // number and not from the start date.
        work->saveContract(
            contractOf(emp, QString::fromLatin1(number), QStringLiteral("2026-02-01")));
    }
    // Of 0001, 0009 and 0011 the highest is 11, giving 0012; 00x has no numeric tail and
    // HR-2026-0100 has another prefix. For 2025 the 0040 gives 0041, and 2027 has none, so it
    // starts at 0001.
    EXPECT_EQ(work->nextContractNumber(2026), QStringLiteral("C-2026-0012"));
    EXPECT_EQ(work->nextContractNumber(2025), QStringLiteral("C-2025-0041"));
    EXPECT_EQ(work->nextContractNumber(2027), QStringLiteral("C-2027-0001"));
}

TEST_F(ContractsStoreTest, AnEmptyOrTakenNumberIsRefusedWithASentence) {
    const qint64 emp = addPerson(QStringLiteral("E001"), QStringLiteral("가"));
    const qint64 id = work->saveContract(
        contractOf(emp, QStringLiteral("C-2026-0001"), QStringLiteral("2026-01-02")));
    // Blanks are trimmed before both checks: three spaces count as empty, and a padded number
    // collides with the stored one. The message quotes the trimmed number.
    const struct {
        const char *number;
        const char *refusal;
    } cases[] = {
        {"", "계약번호를 넣으세요."},
        {"   ", "계약번호를 넣으세요."},
        {"C-2026-0001", "계약번호 C-2026-0001인 계약서가 이미 있습니다. 다른 번호를 넣으세요."},
        {" C-2026-0001 ", "계약번호 C-2026-0001인 계약서가 이미 있습니다. 다른 번호를 넣으세요."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(testsupport::refusalOf(
                      [&] {
                          work->saveContract(contractOf(emp, QString::fromLatin1(c.number),
                                                        QStringLiteral("2026-03-02")));
                      },
                      QString()),
                  QString::fromUtf8(c.refusal));
    }
    EXPECT_EQ(count(QStringLiteral("employment_contracts")), 1);

    // The contract itself keeps its number on a save; a number is stored trimmed.
    EmploymentContract again = *work->contractById(id);
    again.note = QStringLiteral("재저장");
    EXPECT_EQ(work->saveContract(again), id);
    const qint64 trimmed = work->saveContract(
        contractOf(emp, QStringLiteral(" C-2026-0002 "), QStringLiteral("2026-03-02")));
    EXPECT_EQ(work->contractById(trimmed)->contractNo, QStringLiteral("C-2026-0002"));

    // One stored with an empty number before numbers were required can still be signed and saved.
    conn->exec(QStringLiteral("UPDATE employment_contracts SET contract_no = '' WHERE id = ?"),
               {id});
    // The contract is read again so that it carries the empty number now stored. Saving the
    // earlier copy would send C-2026-0001 and test a change of number instead.
    again = *work->contractById(id);
    EXPECT_EQ(work->saveContract(again), id);
}

// The rows hold eight columns only; others, such as the contract number and status, are absent
// from them, and the mapper must still return a contract.
TEST(ContractRowReading, NullColumnsTakeTheTableDefaults) {
    const auto names = std::make_shared<const QStringList>(
        QStringList{QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("weekly_hours"),
                    QStringLiteral("work_days"), QStringLiteral("work_start_time"),
                    QStringLiteral("work_end_time"), QStringLiteral("end_date"),
                    QStringLiteral("work_location")});
    // Values pair with the names by position, so the order here must follow the list above. The
    // last value is an empty text, not NULL, to check that both read as an absent location.
    const SqlRow nulls(names, {SqlValue(qint64{7}), SqlValue(), SqlValue(), SqlValue(), SqlValue(),
                               SqlValue(), SqlValue(), SqlValue(QStringLiteral(""))});
    const EmploymentContract c = PersonnelDocRowMapper::contract(nulls);
    EXPECT_EQ(c.id, 7);
    EXPECT_EQ(c.title, QStringLiteral("근로계약서"));
    EXPECT_DOUBLE_EQ(c.weeklyHours, 40.0);
    EXPECT_EQ(c.workDays, QStringLiteral("1,2,3,4,5"));
    EXPECT_EQ(c.workStartTime, QStringLiteral("09:00"));
    EXPECT_EQ(c.workEndTime, QStringLiteral("18:00"));
    EXPECT_FALSE(c.endDate.has_value());
    EXPECT_FALSE(c.workLocation.has_value());  // an empty text reads as absent

    // A weekly-hours text that is not a number falls back too.
    const SqlRow text(names, {SqlValue(qint64{8}), SqlValue(QStringLiteral("표준")),
                              SqlValue(QStringLiteral("forty")), SqlValue(QStringLiteral("1,3")),
                              SqlValue(), SqlValue(), SqlValue(), SqlValue()});
    // Fallbacks apply field by field: the unreadable hours become 40.0 while the title and the
    // work days 1,3 in the same row are kept.
    const EmploymentContract t = PersonnelDocRowMapper::contract(text);
    EXPECT_EQ(t.title, QStringLiteral("표준"));
    EXPECT_DOUBLE_EQ(t.weeklyHours, 40.0);
    EXPECT_EQ(t.workDays, QStringLiteral("1,3"));
}
