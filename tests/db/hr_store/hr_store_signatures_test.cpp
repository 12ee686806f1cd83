/*
 * Saves electronic signatures through the store and checks the rows they leave, reading them back
 * through the operations database or by plain SQL. A save settles the signer's name, hashes the
 * document fields with the picture, inserts or replaces the signature row and writes an audit row.
 * For a contract it may also fill in the signing date, once both parties have signed. The acting
 * user is shared state: actAs sets it, and it decides the account stored with a signature and the
 * name used when none is given.
 */
#include "document_store_fixture.h"

#include "db/db_utils.h"
#include "db/work_repository.h"
#include "services/payroll/work_time.h"
#include "services/signature/signature_hash.h"

#include <QCryptographicHash>

namespace {

using SignatureTest = DocumentStoreTest;

QString storedHash(SqliteConnection &db, qint64 signatureId) {
    // The row is dereferenced unchecked, so the id must be one that a save has just returned.
    return asString((*db.queryOne(QStringLiteral("SELECT content_hash FROM electronic_signatures "
                                                 "WHERE id = ?"),
                                  {signatureId}))["content_hash"]);
}

TEST_F(SignatureTest, StoresThePictureWithItsHashInTheActorsName) {
    const qint64 actor = actAs(QStringLiteral("김담당"));
    const QByteArray picture = png(Qt::black);

    // No document key is given here, which is the usual case for a contract. The signer's name
    // differs from the actor's, so the checks below can tell the two apart.
    const qint64 id = store->saveElectronicSignature({.documentId = 7,
                                                      .documentType = QStringLiteral("CONTRACT"),
                                                      .png = picture,
                                                      .signerName = QStringLiteral("이근로"),
                                                      .signerRole = QStringLiteral("EMPLOYEE")});

    const auto back = ops().signatureOf(QStringLiteral("CONTRACT"), 7, QStringLiteral("EMPLOYEE"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, id);
    EXPECT_EQ(back->imagePng, picture);
    EXPECT_EQ(back->signerName, QStringLiteral("이근로"));
    // SHA-256 of the document fields and then the picture bytes, in lower-case hex.
    const QByteArray expected =
        QCryptographicHash::hash(QByteArray("CONTRACT|7||EMPLOYEE|") + picture,
                                 QCryptographicHash::Sha256)
            .toHex();
    // The two bars side by side in the expected text enclose the empty document key: type, id, key
    // and role, each followed by a bar. It is spelled out here instead of calling SignatureHash,
    // so a change of the format fails the test. The signer's name is not part of the hash.
    EXPECT_EQ(storedHash(db(), id), QString::fromLatin1(expected));
    // count() hands back the number the query selects, whatever it is; here that is the signer's
    // account id and not a count.
    EXPECT_EQ(count(QStringLiteral("SELECT signer_user_id FROM electronic_signatures WHERE id = ?"),
                    {id}),
              actor);

    // Takes the newest signature entry by id, so audit rows of other actions do not get in the
    // way.
    const auto audit = db().queryOne(
        QStringLiteral("SELECT actor_user_id, entity_type, entity_id, detail FROM audit_logs "
                       "WHERE action = 'E_SIGN' ORDER BY id DESC LIMIT 1"));
    ASSERT_TRUE(audit);
    EXPECT_EQ(asInt((*audit)["actor_user_id"]), actor);
    EXPECT_EQ(asString((*audit)["entity_type"]), QStringLiteral("e_sign"));
    EXPECT_EQ(asInt((*audit)["entity_id"]), id);
    // The detail is built as type, #, document id, role and signer name, so document 7 gives
    // CONTRACT#7 followed by the role and the name.
    EXPECT_EQ(asString((*audit)["detail"]), QStringLiteral("CONTRACT#7 EMPLOYEE 이근로"));
}

// One row of the table below. given is what the caller passes as the name and stored is what must
// end up in the row. Types and roles are plain ASCII and are read as Latin-1, but the names are
// Korean and have to be read as UTF-8.
struct SignerCase {
    const char *label;
    const char *documentType;
    const char *role;
    const char *given;
    const char *stored;
};

TEST_F(SignatureTest, ASignatureWithoutANameIsKeptUnderTheRealSigner) {
    // The worker side of a contract is named through the contract's employee, so both rows must
    // really exist for this test.
    const qint64 employee = addEmployee(QStringLiteral("E001"), QStringLiteral("이근로"));
    const qint64 contract =
        addContract(employee, QStringLiteral("C-1"), QStringLiteral("2025-01-01"));
    // Without anyone at work a nameless signature has no one to be kept under.
    EXPECT_STATE_ERROR(store->saveElectronicSignature({.documentId = contract,
                                                       .documentType = QStringLiteral("CONTRACT"),
                                                       .png = png(Qt::black),
                                                       .signerRole = QStringLiteral("COMPANY")}),
                       "서명할 작업자가 정해지지 않았습니다. 설정에서 작업자를 먼저 고르세요.");
    // The refusal must come before anything is written. This part has to run ahead of actAs,
    // because from then on there is an operator to fall back on.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM electronic_signatures")), 0);

    actAs(QStringLiteral("박운영"));
    // Blank and empty names are treated alike: two spaces lead to the fallback just as an empty
    // string does. Which person is used depends on type and role: the worker side of the contract
    // falls back to its employee, the other nameless rows to the operator.
    const SignerCase cases[] = {
        {"the company side of a contract: the operator", "CONTRACT", "COMPANY", "", "박운영"},
        {"the worker side of a contract: its employee", "CONTRACT", "EMPLOYEE", "  ", "이근로"},
        {"a certificate's issuer: the operator", "CERTIFICATE", "ISSUER", "", "박운영"},
        {"a pay month's approver: the operator", "PAYROLL_PERIOD", "APPROVER", "", "박운영"},
        {"a name given is kept, trimmed", "PAYSLIP", "EMPLOYEE", " 김수령 ", "김수령"},
    };
    for (const SignerCase &c : cases) {
        SCOPED_TRACE(c.label);
        const QString type = QString::fromLatin1(c.documentType);
        // Only the contract cases need the id of a contract. The others pass the employee's id,
        // which merely has to be the same for the save and for the read below.
        const qint64 document = type == QLatin1String("CONTRACT") ? contract : employee;
        // Each case has its own pair of type and role, so no save replaces the row of an earlier
        // case.
        store->saveElectronicSignature({.documentId = document,
                                        .documentType = type,
                                        .png = png(Qt::black),
                                        .signerName = QString::fromUtf8(c.given),
                                        .signerRole = QString::fromLatin1(c.role)});
        const auto back = ops().signatureOf(type, document, QString::fromLatin1(c.role));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->signerName, QString::fromUtf8(c.stored));
    }
    // No signature may be kept under the general word for a signer in place of a person's name.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM electronic_signatures WHERE "
                                   "signer_name = '서명자'")),
              0);
}

TEST_F(SignatureTest, ResavingTheSameSignerReplacesTheRowAndAnotherKeyAddsOne) {
    // The document id, key, type and role together decide which row a save belongs to. The picture
    // and the name are content and may change.
    const qint64 first =
        store->saveElectronicSignature({.documentId = 3,
                                        .documentKey = QStringLiteral("CAREER"),
                                        .documentType = QStringLiteral("CERTIFICATE"),
                                        .png = png(Qt::black),
                                        .signerName = QStringLiteral("대표"),
                                        .signerRole = QStringLiteral("ISSUER")});
    const QString firstHash = storedHash(db(), first);

    const QByteArray redrawn = png(Qt::blue);
    const qint64 again =
        store->saveElectronicSignature({.documentId = 3,
                                        .documentKey = QStringLiteral("CAREER"),
                                        .documentType = QStringLiteral("CERTIFICATE"),
                                        .png = redrawn,
                                        .signerName = QStringLiteral("새 대표"),
                                        .signerRole = QStringLiteral("ISSUER")});

    // The replaced row keeps its id, so anything that refers to the signature by id stays valid.
    EXPECT_EQ(again, first);
    // The key must be passed here; the lookups of signatures saved without a key leave this last
    // argument out.
    const auto back = ops().signatureOf(QStringLiteral("CERTIFICATE"), 3, QStringLiteral("ISSUER"),
                                        QStringLiteral("CAREER"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->imagePng, redrawn);
    EXPECT_EQ(back->signerName, QStringLiteral("새 대표"));
    // The new picture alone changes the hash. The new name has no part in it, and the call below
    // computes the expected value without one.
    EXPECT_NE(storedHash(db(), first), firstHash);
    EXPECT_EQ(storedHash(db(), first),
              SignatureHash::of({.documentId = 3,
                                 .documentKey = QStringLiteral("CAREER"),
                                 .documentType = QStringLiteral("CERTIFICATE"),
                                 .png = redrawn,
                                 .signerRole = QStringLiteral("ISSUER")}));
    // No actor is set: the signer account stays empty.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM electronic_signatures WHERE id = ? AND "
                                   "signer_user_id IS NULL"),
                    {first}),
              1);

    // Only the key differs from the save before, and that is enough for a second row: one person
    // can hold several kinds of certificate.
    const qint64 other =
        store->saveElectronicSignature({.documentId = 3,
                                        .documentKey = QStringLiteral("EMPLOYMENT"),
                                        .documentType = QStringLiteral("CERTIFICATE"),
                                        .png = redrawn,
                                        .signerName = QStringLiteral("대표"),
                                        .signerRole = QStringLiteral("ISSUER")});
    EXPECT_NE(other, first);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM electronic_signatures")), 2);
    // Three saves give three audit rows although only two signatures remain, so a replacement is
    // logged like a first signing.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE action = 'E_SIGN'")), 3);
}

QString signedDateOf(HrStore &store, qint64 contractId) {
    return store.work().contractById(contractId)->signedDate.value_or(QStringLiteral("<none>"));
}

TEST_F(SignatureTest, AContractSignedByBothPartiesGetsTodayOnce) {
    const qint64 employee = addEmployee(QStringLiteral("E001"), QStringLiteral("이근로"));
    const qint64 contract =
        addContract(employee, QStringLiteral("C-1"), QStringLiteral("2025-01-01"));
    const QString today = WorkTime::today();

    // One party is not enough, so the date has to stay missing after this save.
    store->saveElectronicSignature({.documentId = contract,
                                    .documentType = QStringLiteral("CONTRACT"),
                                    .png = png(Qt::black),
                                    .signerName = QStringLiteral("이근로"),
                                    .signerRole = QStringLiteral("EMPLOYEE")});
    EXPECT_EQ(signedDateOf(*store, contract), QStringLiteral("<none>"));
    // A company signature under another key is not the contract's own.
    store->saveElectronicSignature({.documentId = contract,
                                    .documentKey = QStringLiteral("ANNEX"),
                                    .documentType = QStringLiteral("CONTRACT"),
                                    .png = png(Qt::black),
                                    .signerName = QStringLiteral("대표"),
                                    .signerRole = QStringLiteral("COMPANY")});
    EXPECT_EQ(signedDateOf(*store, contract), QStringLiteral("<none>"));

    // This completes the pair: both roles are now signed with an empty key. The annex signature
    // above has the same type and role but did not count.
    store->saveElectronicSignature({.documentId = contract,
                                    .documentType = QStringLiteral("CONTRACT"),
                                    .png = png(Qt::black),
                                    .signerName = QStringLiteral("대표"),
                                    .signerRole = QStringLiteral("COMPANY")});
    EXPECT_EQ(signedDateOf(*store, contract), today);

    // A later signature never moves the date, nor does a date given by hand change.
    store->work().saveContract(
        store->work().contractById(contract)->copyWith(QStringLiteral("2025-01-02")));
    // Both parties are still signed after this save, so the condition for setting the date holds
    // once more. The existing date has to win, and 2025-01-02 stays in place of today.
    store->saveElectronicSignature({.documentId = contract,
                                    .documentType = QStringLiteral("CONTRACT"),
                                    .png = png(Qt::blue),
                                    .signerName = QStringLiteral("이근로"),
                                    .signerRole = QStringLiteral("EMPLOYEE")});
    EXPECT_EQ(signedDateOf(*store, contract), QStringLiteral("2025-01-02"));
}

TEST_F(SignatureTest, ABlankSigningDateCountsAsEmpty) {
    const qint64 employee = addEmployee(QStringLiteral("E001"), QStringLiteral("이근로"));
    // The last argument is the signing date, here two spaces. A plain check for a missing value
    // would take it for a date and never fill it in.
    const qint64 blank = addContract(employee, QStringLiteral("C-1"), QStringLiteral("2025-01-01"),
                                     QStringLiteral("  "));
    // The company signs first here and the employee first in the test above, so the order of the
    // two parties makes no difference.
    for (const char *role : {"COMPANY", "EMPLOYEE"}) {
        store->saveElectronicSignature({.documentId = blank,
                                        .documentType = QStringLiteral("CONTRACT"),
                                        .png = png(Qt::black),
                                        .signerName = QStringLiteral("서명자"),
                                        .signerRole = QString::fromLatin1(role)});
    }
    EXPECT_EQ(signedDateOf(*store, blank), WorkTime::today());
}

TEST_F(SignatureTest, OtherDocumentsAndMissingContractsAreSignedAlone) {
    // Both roles of a payslip, and of a contract id with no row: nothing else is written.
    for (const char *type : {"PAYSLIP", "CONTRACT"}) {
        // Two types with two roles each give the four rows counted below, all for document 99.
        // Signing both sides of a contract that has no row must not fail when the date would be
        // due.
        for (const char *role : {"COMPANY", "EMPLOYEE"}) {
            store->saveElectronicSignature({.documentId = 99,
                                            .documentType = QString::fromLatin1(type),
                                            .png = png(Qt::black),
                                            .signerName = QStringLiteral("서명자"),
                                            .signerRole = QString::fromLatin1(role)});
        }
    }
    // Still empty, so the attempt to date contract 99 has not created a contract.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM employment_contracts")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM electronic_signatures")), 4);
}

TEST_F(SignatureTest, AUsersSavedSignatureIsStoredWithAnAuditRow) {
    const qint64 user = actAs(QStringLiteral("김담당"));
    // This picture belongs to the user and not to a document, so the second save overwrites the
    // first and only the blue one is left.
    store->saveUserSignature(user, png(Qt::black));
    store->saveUserSignature(user, png(Qt::blue));

    EXPECT_EQ(ops().userSignature(user), png(Qt::blue));
    // Here entity_id is the user's id, whereas for a signed document it is the id of the
    // signature. The fixed detail text tells the two kinds of entry apart. Both saves are logged,
    // even though the first picture is gone.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE action = 'E_SIGN' AND "
                                   "entity_type = 'e_sign' AND entity_id = ? AND "
                                   "detail = 'saved_signature'"),
                    {user}),
              2);
}

}  // namespace
