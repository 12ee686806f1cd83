#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// One stored signature of a document.
struct ElectronicSignature {
    qint64 id = 0;
    QString signerRole;
    QString signerName;
    QByteArray imagePng;
    QString signedAt;
};
