/*
 * Checks how electronic signatures are stored, replaced, listed and deleted, and how the one saved
 * signature image per account behaves. Document type, document id, document key and signer role
 * together identify a signature; signing again with the same four overwrites the row. Cases write
 * through upsertElectronicSignature, often by way of the sign helper, and read through
 * signatureOf, signatureMarks or signaturesFor. Raw SQL inspects columns those readers do not
 * return and plants values that cannot be read as an image.
 */
#include "db/db_utils.h"
#include "ops_store_fixture.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

namespace {

class OpsSignaturesTest : public OpsStoreTest {
protected:
    // Signs with no account attached and returns the row's id. Calls that differ only in the image
    // or hash hit the same row, so type, id, role and key decide whether a case adds a signature
    // or replaces one.
    qint64 sign(const char *type, qint64 docId, const char *role, const QByteArray &png,
                const char *key = "", const char *hash = "hash") {
        return ops->upsertElectronicSignature({.documentId = docId,
                                               .documentKey = QString::fromLatin1(key),
                                               .documentType = QString::fromLatin1(type),
                                               .png = png,
                                               .signerName = QStringLiteral("서명자"),
                                               .signerRole = QString::fromLatin1(role)},
                                              std::nullopt, QString::fromLatin1(hash));
    }
    // Dereferences the result unchecked, so the id must belong to a stored row.
    SqlRow rawRow(qint64 id) {
        return *conn->queryOne(QStringLiteral("SELECT * FROM electronic_signatures WHERE id = ?"),
                               {id});
    }
};

TEST_F(OpsSignaturesTest, SigningAgainReplacesTheRowAndKeepsItsId) {
    const qint64 actor = insertAccount(QStringLiteral("signer"));
    const qint64 id = ops->upsertElectronicSignature({.documentId = 5,
                                                      .documentType = QStringLiteral("PAYSLIP"),
                                                      .png = QByteArray("png-1"),
                                                      .signerName = QStringLiteral("홍길동"),
                                                      .signerRole = QStringLiteral("EMPLOYEE")},
                                                     actor, QStringLiteral("hash-1"));
    // Plants a marker that no real time equals, so the later comparison shows that signing again
    // renews the time.
    conn->exec(QStringLiteral("UPDATE electronic_signatures SET signed_at = 'before' WHERE id = ?"),
               {id});
    EXPECT_EQ(asInt(rawRow(id)["signer_user_id"]), actor);

    // Another row in between, so a stale last row id would show.
    sign("PAYSLIP", 6, "EMPLOYEE", QByteArray("other"));
    // Type, id and role match the first call and neither passes a key, so this must land on the
    // first row. It names no account, and the stored signer must become null instead of keeping
    // the earlier one.
    const qint64 again = ops->upsertElectronicSignature({.documentId = 5,
                                                         .documentType = QStringLiteral("PAYSLIP"),
                                                         .png = QByteArray("png-2"),
                                                         .signerName = QStringLiteral("홍길동2"),
                                                         .signerRole = QStringLiteral("EMPLOYEE")},
                                                        std::nullopt, QStringLiteral("hash-2"));
    // SQLite does not change the last insert id when an upsert takes its update path, so relying
    // on it here would return the id of document 6.
    EXPECT_EQ(again, id);
    EXPECT_EQ(count(QStringLiteral("electronic_signatures")), 2);

    const SqlRow row = rawRow(id);
    EXPECT_EQ(asString(row["content_hash"]), QStringLiteral("hash-2"));
    EXPECT_TRUE(row["signer_user_id"].isNull());
    EXPECT_NE(asString(row["signed_at"]), QStringLiteral("before"));

    const auto read = ops->signatureOf(QStringLiteral("PAYSLIP"), 5, QStringLiteral("EMPLOYEE"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->id, id);
    EXPECT_EQ(read->signerName, QStringLiteral("홍길동2"));
    EXPECT_EQ(read->signerRole, QStringLiteral("EMPLOYEE"));
    EXPECT_EQ(read->imagePng, QByteArray("png-2"));
    EXPECT_EQ(read->signedAt, asString(row["signed_at"]));
}

TEST_F(OpsSignaturesTest, TheDocumentKeySeparatesSignaturesButNotMarks) {
    // Type, id and role are equal in both calls; the key alone keeps the second from replacing the
    // first.
    const qint64 employment = sign("CERTIFICATE", 9, "ISSUER", QByteArray("a"), "EMPLOYMENT");
    const qint64 career = sign("CERTIFICATE", 9, "ISSUER", QByteArray("b"), "CAREER");
    EXPECT_NE(employment, career);

    EXPECT_EQ(ops->signatureOf(QStringLiteral("CERTIFICATE"), 9, QStringLiteral("ISSUER"),
                               QStringLiteral("CAREER"))
                  ->imagePng,
              QByteArray("b"));
    // A lookup without a key does not fall back to a keyed signature of the same document.
    EXPECT_FALSE(
        ops->signatureOf(QStringLiteral("CERTIFICATE"), 9, QStringLiteral("ISSUER")).has_value());
    EXPECT_FALSE(ops->signatureOf(QStringLiteral("CERTIFICATE"), 9, QStringLiteral("ISSUER"),
                                  QStringLiteral("RESIGNATION"))
                     .has_value());

    sign("PAYROLL_PERIOD", 3, "APPROVER", QByteArray("c"));
    // A mark is built as type|id|role and leaves the key out, so both certificate rows give the
    // same mark and three stored rows yield two entries.
    EXPECT_EQ(ops->signatures().signatureMarks(),
              (QSet<QString>{QStringLiteral("CERTIFICATE|9|ISSUER"),
                             QStringLiteral("PAYROLL_PERIOD|3|APPROVER")}));
}

TEST_F(OpsSignaturesTest, ContractSignaturesInTheOrderFirstSigned) {
    const qint64 employee = sign("CONTRACT", 4, "EMPLOYEE", QByteArray("e"));
    const qint64 company = sign("CONTRACT", 4, "COMPANY", QByteArray("c"));
    // Neighbours that must stay out of the list: another contract, a keyed signature of the same
    // contract and role, and another document type with the same id.
    sign("CONTRACT", 5, "EMPLOYEE", QByteArray("other contract"));
    sign("CONTRACT", 4, "EMPLOYEE", QByteArray("keyed"), "X");
    sign("EVALUATION", 4, "EVALUATOR", QByteArray("other type"));
    sign("CONTRACT", 4, "EMPLOYEE", QByteArray("e2"));  // re-signing keeps the position

    const auto list = ops->signatures().signaturesFor(4);
    // Six calls leave five rows, as the last replaced the first. Two of these are contract 4
    // without a key.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, employee);
    EXPECT_EQ(list[0].imagePng, QByteArray("e2"));
    EXPECT_EQ(list[1].id, company);
    EXPECT_TRUE(ops->signatures().signaturesFor(99).empty());
}

TEST_F(OpsSignaturesTest, ReopeningAPayMonthDropsOnlyItsApproval) {
    // The first row is the one to be deleted. Each of the others differs from it in one respect:
    // role, document id or type.
    sign("PAYROLL_PERIOD", 3, "APPROVER", QByteArray("a"));
    sign("PAYROLL_PERIOD", 3, "UNCONFIRM", QByteArray("u"));
    sign("PAYROLL_PERIOD", 4, "APPROVER", QByteArray("a4"));
    sign("YEAR_END", 3, "APPROVER", QByteArray("y"));

    // The call names just the document id; type PAYROLL_PERIOD and role APPROVER are fixed inside
    // it.
    ops->signatures().deleteElectronicSignature(3);
    EXPECT_EQ(ops->signatures().signatureMarks(),
              (QSet<QString>{QStringLiteral("PAYROLL_PERIOD|3|UNCONFIRM"),
                             QStringLiteral("PAYROLL_PERIOD|4|APPROVER"),
                             QStringLiteral("YEAR_END|3|APPROVER")}));
    ops->signatures().deleteElectronicSignature(3);  // nothing left to delete
    EXPECT_EQ(count(QStringLiteral("electronic_signatures")), 3);
}

TEST_F(OpsSignaturesTest, ImageThatIsNotBytesFailsToRead) {
    // SQLite lets text stand in a column meant for blobs. The signing call takes a QByteArray, so
    // such a row is planted with SQL.
    conn->exec(QStringLiteral(
        "INSERT INTO electronic_signatures (document_type, document_id, signer_role, signer_name, "
        "image_png, content_hash, signed_at) VALUES ('SEVERANCE', 1, 'APPROVER', 'x', 'text', "
        "'h', 'now')"));
    // A try block is used because the message is checked too. Without an exception ADD_FAILURE
    // reports the case, and an exception of another type is not caught here.
    try {
        ops->signatureOf(QStringLiteral("SEVERANCE"), 1, QStringLiteral("APPROVER"));
        ADD_FAILURE() << "read a text image";
    } catch (const StateError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("BLOB 값을 읽을 수 없습니다."));
    }
}

TEST_F(OpsSignaturesTest, SavedSignaturePerAccountIsReplaced) {
    const qint64 first = insertAccount(QStringLiteral("first"));
    const qint64 second = insertAccount(QStringLiteral("second"));
    EXPECT_FALSE(ops->userSignature(first).has_value());

    ops->saveUserSignature(first, QByteArray("one"));
    ops->saveUserSignature(second, QByteArray("two"));
    // The second account's save lies in between, so the replacement must go by account and not by
    // the latest row. Three saves leave two rows.
    ops->saveUserSignature(first, QByteArray("three"));
    // An empty optional never equals a value, so this comparison also covers a missing signature.
    EXPECT_EQ(ops->userSignature(first), QByteArray("three"));
    EXPECT_EQ(ops->userSignature(second), QByteArray("two"));
    EXPECT_EQ(count(QStringLiteral("saved_signatures")), 2);

    // The account must exist.
    EXPECT_THROW(ops->saveUserSignature(999, QByteArray("x")), SqliteError);

    // An unreadable image must throw. Returning an empty optional would make the account look as
    // if it had never saved a signature.
    conn->exec(QStringLiteral("UPDATE saved_signatures SET image_png = 'text' WHERE user_id = ?"),
               {second});
    EXPECT_THROW(ops->userSignature(second), StateError);
}

}  // namespace
