/*
 * Stores signatures in two tables: one for signatures placed on documents, one for the image a
 * user keeps for reuse. A document signature is identified by document type, document id, document
 * key and signer role together, and signing again under the same four values overwrites the
 * earlier row. Reads go through readSignature or pick out single columns, and a missing row comes
 * back as an empty optional. The two tables are written independently, so replacing a saved image
 * leaves signed documents unchanged.
 */
#include "db/signature_repository.h"

#include "db/db_utils.h"
#include "db/row_list.h"
#include "db/sqlite_connection.h"
#include "models/stored_codes.h"

namespace {

// Carries only the fields of ElectronicSignature. The content hash, signer user id and document
// key are stored but not copied here, so a caller that needs them has to query them itself.
ElectronicSignature readSignature(const SqlRow &row) {
    ElectronicSignature signature;
    signature.id = asInt(row["id"]);
    signature.signerRole = asString(row["signer_role"]);
    signature.signerName = asString(row["signer_name"]);
    signature.imagePng = asUint8List(row["image_png"]);
    signature.signedAt = asString(row["signed_at"]);
    return signature;
}

}  // namespace

qint64 SignatureRepository::upsertElectronicSignature(const SignatureSaveRequest &request,
                                                      std::optional<qint64> signerUserId,
                                                      const QString &contentHash) {
    // The conflict target needs a unique index on exactly these four columns, or SQLite rejects
    // the statement. An update replaces the name, user, image, hash and time but keeps the row's
    // id. An empty signerUserId is bound as NULL.
    db_.exec(QStringLiteral(
                 "INSERT INTO electronic_signatures (document_type, document_id, document_key, "
                 "signer_role, signer_name, signer_user_id, image_png, content_hash, signed_at) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) "
                 "ON CONFLICT(document_type, document_id, document_key, signer_role) DO UPDATE SET "
                 "signer_name = excluded.signer_name, signer_user_id = excluded.signer_user_id, "
                 "image_png = excluded.image_png, content_hash = excluded.content_hash, "
                 "signed_at = excluded.signed_at"),
             {request.documentType, request.documentId, request.documentKey, request.signerRole,
              request.signerName, signerUserId, request.png, contentHash, nowIso()});
    // After an update SQLite's last row id is stale, so the row is found by its key.
    const auto row = db_.queryOne(
        QStringLiteral("SELECT id FROM electronic_signatures WHERE document_type = ? AND "
                       "document_id = ? AND document_key = ? AND signer_role = ?"),
        {request.documentType, request.documentId, request.documentKey, request.signerRole});
    // The key lookup serves both the insert and the update; the last insert id is used only if it
    // finds no row.
    return row ? asInt((*row)["id"]) : db_.lastInsertId();
}

std::optional<ElectronicSignature>
SignatureRepository::signatureOf(const QString &documentType, qint64 documentId,
                                 const QString &signerRole, const QString &documentKey) const {
    const auto row = db_.queryOne(
        QStringLiteral("SELECT * FROM electronic_signatures WHERE document_type = ? AND "
                       "document_id = ? AND document_key = ? AND signer_role = ?"),
        {documentType, documentId, documentKey, signerRole});
    if (!row) return std::nullopt;
    return readSignature(*row);
}

// Ordered by id, so a signature that was replaced keeps its original place in the list.
std::vector<ElectronicSignature> SignatureRepository::signaturesFor(qint64 contractId) const {
    return mapRows<ElectronicSignature>(
        db_.query(QStringLiteral("SELECT * FROM electronic_signatures WHERE document_type = ? AND "
                                 "document_id = ? AND document_key = '' ORDER BY id"),
                  {SignatureDocumentType::contract, contractId}),
        readSignature);
}

QSet<QString> SignatureRepository::signatureMarks() const {
    QSet<QString> marks;
    for (const SqlRow &row : db_.query(QStringLiteral(
             "SELECT document_type, document_id, signer_role FROM electronic_signatures"))) {
        // Type "A", id 12 and role "B" give "A|12|B". The document key is not part of the mark, so
        // signatures that differ only in key share one entry in the set.
        marks.insert(asString(row["document_type"]) + QLatin1Char('|') +
                     QString::number(asInt(row["document_id"])) + QLatin1Char('|') +
                     asString(row["signer_role"]));
    }
    return marks;
}

// Type and role are fixed here, so signatures by other roles on the same period stay. Deleting
// when none exists changes nothing.
void SignatureRepository::deleteElectronicSignature(qint64 payrollPeriodId) {
    db_.exec(QStringLiteral("DELETE FROM electronic_signatures WHERE document_type = ? AND "
                            "document_id = ? AND document_key = '' AND signer_role = ?"),
             {SignatureDocumentType::payrollPeriod, payrollPeriodId, SignerRole::approver});
}

// Keeps one row per user: a second save replaces the image and its time. This relies on user_id
// being unique in the table.
void SignatureRepository::saveUserSignature(qint64 userId, const QByteArray &imagePng) {
    db_.exec(QStringLiteral("INSERT INTO saved_signatures (user_id, image_png, updated_at) "
                            "VALUES (?, ?, ?) ON CONFLICT(user_id) DO UPDATE SET "
                            "image_png = excluded.image_png, updated_at = excluded.updated_at"),
             {userId, imagePng, nowIso()});
}

std::optional<QByteArray> SignatureRepository::userSignature(qint64 userId) const {
    const auto row = db_.queryOne(
        QStringLiteral("SELECT image_png FROM saved_signatures WHERE user_id = ?"), {userId});
    if (!row) return std::nullopt;
    return asUint8List((*row)["image_png"]);
}
