#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What the record store keeps for one signature of a document, its key and a signer role.
struct SignatureSaveRequest {
    qint64 documentId = 0;
    QString documentKey;
    QString documentType;
    QByteArray png;
    QString signerName;
    QString signerRole;
};
