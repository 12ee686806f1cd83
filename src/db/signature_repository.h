#pragma once

#include "models/electronic_signature.h"
#include "models/signature_save_request.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class SqliteConnection;

// Electronic signatures on documents, and the signature image each account keeps for reuse.
class SignatureRepository {
public:
    explicit SignatureRepository(SqliteConnection &db) : db_(db) {}
    SignatureRepository(const SignatureRepository &) = delete;
    SignatureRepository &operator=(const SignatureRepository &) = delete;

    // The request's signer name is stored as given.
    qint64 upsertElectronicSignature(const SignatureSaveRequest &request,
                                     std::optional<qint64> signerUserId,
                                     const QString &contentHash);
    std::optional<ElectronicSignature> signatureOf(const QString &documentType, qint64 documentId,
                                                   const QString &signerRole,
                                                   const QString &documentKey) const;
    std::vector<ElectronicSignature> signaturesFor(qint64 contractId) const;
    // "TYPE|id|ROLE" of every stored signature.
    QSet<QString> signatureMarks() const;
    // The approver's signature of a pay month, dropped when the month is reopened.
    void deleteElectronicSignature(qint64 payrollPeriodId);
    void saveUserSignature(qint64 userId, const QByteArray &imagePng);
    std::optional<QByteArray> userSignature(qint64 userId) const;

private:
    SqliteConnection &db_;
};
