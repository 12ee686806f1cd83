/*
 * Runs approval documents through their life in the database: numbering by day, storing and
 * listing, review, and refusal of bad input. A test builds a draft from the three people made in
 * SetUp, stores it with an explicit moment, and reads it back either through the repository's list
 * or from the raw column. The moment decides both the number and the creation time, so day changes
 * can be tested without waiting for one. Review accepts a document only while it is pending or in
 * progress.
 */
#include "personnel_docs_fixture.h"

#include "db/db_utils.h"
#include "utils/app_error.h"

#include <QDateTime>
#include <QStringList>

class ApprovalsStoreTest : public PersonnelDocsTest {
protected:
    // The base fixture comes first because the people are stored in what it prepares. They must
    // exist before a draft is saved, since a document naming an unknown person is refused.
    void SetUp() override {
        PersonnelDocsTest::SetUp();
        author = addPerson(QStringLiteral("E001"), QStringLiteral("작성자"));
        approver = addPerson(QStringLiteral("E002"), QStringLiteral("결재자"));
        reference = addPerson(QStringLiteral("E003"), QStringLiteral("참조자"));
    }

    // A "SIMPLE" document from the author to the approver.
    ApprovalDraft draft(const QString &category, const QString &priority,
                        const QString &title = QStringLiteral("t"),
                        const std::optional<QString> &body = std::nullopt,
                        std::optional<qint64> ref = std::nullopt) const {
        // Only builds the value and writes nothing, so a test can change a field before storing it
        // or pass a code that the database will refuse.
        return {.category = category,
                .docType = QStringLiteral("SIMPLE"),
                .title = title,
                .body = body,
                .authorEmployeeId = author,
                .referenceEmployeeId = ref,
                .approverEmployeeId = approver,
                .priority = priority};
    }

    // Overrides the draft's "SIMPLE" type with "PURCHASE". The given moment supplies the day in
    // the document number, and the returned value is the row id, not that number.
    qint64 create(const QDateTime &at, const QString &title = QStringLiteral("구매 요청"),
                  const std::optional<QString> &body = std::nullopt,
                  std::optional<qint64> ref = std::nullopt) {
        ApprovalDraft purchase =
            draft(QStringLiteral("GENERAL"), QStringLiteral("NORMAL"), title, body, ref);
        purchase.docType = QStringLiteral("PURCHASE");
        return work->createApproval(purchase, at);
    }
    // Reads the stored column, because creating a document returns only its id.
    QString docNo(qint64 id) {
        return asString(column(QStringLiteral("approvals"), QStringLiteral("doc_no"), id));
    }

    // The three ids are 0 until SetUp has run, so draft() is of use only inside a test body.
    qint64 author = 0;
    qint64 approver = 0;
    qint64 reference = 0;
};

namespace {

// The 10:00 default suits tests where only the day matters; those about order or midnight pass a
// time.
QDateTime moment(int y, int m, int d, int hh = 10, int mm = 0) {
    return QDateTime(QDate(y, m, d), QTime(hh, mm));
}

}  // namespace

// The counter belongs to the calendar day of the given moment: 23:59 on 2 March is still number
// 002 of that day, and two minutes later the next day starts at 001.
TEST_F(ApprovalsStoreTest, NumbersCountUpWithinADayAndRestartTheNext) {
    const qint64 first = create(moment(2026, 3, 2, 9));
    const qint64 second = create(moment(2026, 3, 2, 23, 59));
    const qint64 nextDay = create(moment(2026, 3, 3, 0, 1));
    const qint64 nextDaySecond = create(moment(2026, 3, 3, 8));
    EXPECT_EQ(docNo(first), QStringLiteral("AP-20260302-001"));
    EXPECT_EQ(docNo(second), QStringLiteral("AP-20260302-002"));
    EXPECT_EQ(docNo(nextDay), QStringLiteral("AP-20260303-001"));
    EXPECT_EQ(docNo(nextDaySecond), QStringLiteral("AP-20260303-002"));
    // A later document of an earlier day counts only that day's documents.
    EXPECT_EQ(docNo(create(moment(2026, 3, 2, 12))), QStringLiteral("AP-20260302-003"));
    // The creation time is stored as text with milliseconds and no zone, so texts sort in time
    // order and begin with the day.
    EXPECT_EQ(asString(column(QStringLiteral("approvals"), QStringLiteral("created_at"), first)),
              QStringLiteral("2026-03-02T09:00:00.000"));
}

TEST_F(ApprovalsStoreTest, TheThousandthDocumentOfADayGetsFourDigits) {
    // The recursive query yields 1 to 999 and inserts one row for each. Their number text is
    // 'OLD', so the next number must come from counting the day's rows by creation time, not from
    // reading the highest number: 999 + 1 = 1000. Three digits are a minimum width, not a limit.
    conn->exec(QStringLiteral(
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
                   "INSERT INTO approvals (doc_no, doc_type, title, author_employee_id, "
                   "approver_employee_id, created_at) "
                   "SELECT 'OLD', 'SIMPLE', 'old', ?, ?, '2026-05-04T08:00:00.000' FROM n"),
               {author, approver});
    EXPECT_EQ(docNo(create(moment(2026, 5, 4))), QStringLiteral("AP-20260504-1000"));
    EXPECT_EQ(docNo(create(moment(2026, 5, 5))), QStringLiteral("AP-20260505-001"));
}

TEST_F(ApprovalsStoreTest, NewDocumentIsTrimmedPendingAndListedWithNames) {
    // The title loses its outer spaces, and a body of nothing but white space becomes no body.
    const qint64 blank =
        create(moment(2026, 3, 2), QStringLiteral("  휴가 결재  "), QStringLiteral(" \n\t "));
    ApprovalDraft trip =
        draft(QStringLiteral("REFERENCE"), QStringLiteral("URGENT"), QStringLiteral("출장비"),
              QStringLiteral("  부산 출장 경비  "), reference);
    // The document type takes a free code, whereas an unknown category or priority is refused by
    // the database.
    trip.docType = QStringLiteral("CUSTOM_DOC");
    const qint64 full = work->createApproval(trip, moment(2026, 3, 2, 11));

    // The list runs newest first, so the 11:00 document comes before the 10:00 one although it was
    // stored later.
    const auto list = work->approvals();
    ASSERT_EQ(list.size(), 2u);
    const ApprovalRequest &newest = list[0];
    EXPECT_EQ(newest.id, full);
    EXPECT_EQ(newest.docNo, QStringLiteral("AP-20260302-002"));
    EXPECT_EQ(newest.category, QStringLiteral("REFERENCE"));
    EXPECT_EQ(newest.docType, QStringLiteral("CUSTOM_DOC"));
    EXPECT_EQ(newest.body, QStringLiteral("부산 출장 경비"));
    EXPECT_EQ(newest.authorEmployeeId, author);
    EXPECT_EQ(newest.authorName, QStringLiteral("작성자"));
    EXPECT_EQ(newest.referenceEmployeeId, reference);
    EXPECT_EQ(newest.referenceName, QStringLiteral("참조자"));
    EXPECT_EQ(newest.approverEmployeeId, approver);
    EXPECT_EQ(newest.approverName, QStringLiteral("결재자"));
    EXPECT_EQ(newest.priority, QStringLiteral("URGENT"));
    EXPECT_EQ(newest.status, QStringLiteral("PENDING"));
    EXPECT_FALSE(newest.reviewComment.has_value());
    EXPECT_EQ(newest.createdAt, QStringLiteral("2026-03-02T11:00:00.000"));

    const ApprovalRequest &older = list[1];
    EXPECT_EQ(older.id, blank);
    EXPECT_EQ(older.title, QStringLiteral("휴가 결재"));
    EXPECT_FALSE(older.body.has_value());
    // Looks at the column itself, because an empty text stored there could also read back as no
    // body.
    EXPECT_TRUE(column(QStringLiteral("approvals"), QStringLiteral("body"), blank).isNull());
    EXPECT_FALSE(older.referenceEmployeeId.has_value());  // listed through the left join
    EXPECT_FALSE(older.referenceName.has_value());
}

TEST_F(ApprovalsStoreTest, ReviewMovesAnOpenDocumentAndNeverOverwritesAFinalOne) {
    const qint64 id = create(moment(2026, 3, 2));
    const QString table = QStringLiteral("approvals");

    // The first allowed step, from pending to in progress. It trims the comment and stamps the
    // review time.
    work->reviewApproval(id, QStringLiteral("IN_PROGRESS"), QStringLiteral("  검토 중 "));
    auto back = work->approvals().front();
    EXPECT_EQ(back.status, QStringLiteral("IN_PROGRESS"));
    EXPECT_EQ(back.reviewComment, QStringLiteral("검토 중"));
    EXPECT_FALSE(asString(column(table, QStringLiteral("reviewed_at"), id)).isEmpty());

    // In progress may be recorded again; a blank comment replaces the old one with none.
    work->reviewApproval(id, QStringLiteral("IN_PROGRESS"), QStringLiteral("   "));
    EXPECT_TRUE(column(table, QStringLiteral("review_comment"), id).isNull());

    work->reviewApproval(id, QStringLiteral("APPROVED"), QStringLiteral("승인합니다"));
    EXPECT_EQ(work->approvals().front().status, QStringLiteral("APPROVED"));

    // A final decision stays, whatever a stale card asks for.
    for (const char *status : {"REJECTED", "IN_PROGRESS", "APPROVED"}) {
        SCOPED_TRACE(status);
        try {
            work->reviewApproval(id, QString::fromLatin1(status), QStringLiteral("늦은 결정"));
            ADD_FAILURE() << "a final decision was overwritten";
        } catch (const StateError &e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("대기 중이거나 진행 중인 결재만 처리할 수 있습니다."));
        }
    }
    back = work->approvals().front();
    EXPECT_EQ(back.status, QStringLiteral("APPROVED"));
    // The comment is checked next to the status, since a refused review must not leave its own
    // text behind either.
    EXPECT_EQ(back.reviewComment, QStringLiteral("승인합니다"));
}

TEST_F(ApprovalsStoreTest, ReviewRefusesOtherCodesAndUnknownDocuments) {
    const qint64 id = create(moment(2026, 3, 2));
    // PENDING is the state a document starts in, but no review may put it back there.
    for (const char *status : {"PENDING", "CANCELLED", ""}) {
        SCOPED_TRACE(status);
        EXPECT_THROW(work->reviewApproval(id, QString::fromLatin1(status), std::nullopt),
                     StateError);
    }
    EXPECT_EQ(work->approvals().front().status, QStringLiteral("PENDING"));
    // Only one document exists, so this id matches none. An update that touches no row is reported
    // as an error and not taken for success.
    EXPECT_THROW(work->reviewApproval(id + 40, QStringLiteral("REJECTED"), std::nullopt),
                 StateError);
}

TEST_F(ApprovalsStoreTest, TableChecksRefuseUnknownCodesAndPeople) {
    const QDateTime now = moment(2026, 3, 2);
    // These refusals arrive as SqliteError, so they come from the table's own rules and not from a
    // check that throws StateError.
    EXPECT_THROW(
        work->createApproval(draft(QStringLiteral("PRIVATE"), QStringLiteral("NORMAL")), now),
        SqliteError);
    EXPECT_THROW(
        work->createApproval(draft(QStringLiteral("GENERAL"), QStringLiteral("ASAP")), now),
        SqliteError);
    // Both codes are valid here, which leaves the unknown approver as the only reason to refuse.
    ApprovalDraft nobody = draft(QStringLiteral("GENERAL"), QStringLiteral("NORMAL"));
    nobody.approverEmployeeId = approver + 70;
    EXPECT_THROW(work->createApproval(nobody, now), SqliteError);
    EXPECT_EQ(count(QStringLiteral("approvals")), 0);
    // Refused documents took no number.
    EXPECT_EQ(docNo(create(now)), QStringLiteral("AP-20260302-001"));
}
