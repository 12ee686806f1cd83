#include "services/signature/signature_hash.h"

#include <gtest/gtest.h>

namespace {

// A PNG signature followed by a zero and a 0xff byte: the bytes are hashed raw, not as text.
const QByteArray kPng = QByteArray::fromHex("89504e470d0a1a0a00ff");

struct HashCase {
    qint64 documentId;
    const char *documentKey;
    const char *documentType;
    const char *signerRole;
    QByteArray png;
    const char *expected;  // from an independent SHA-256 of "TYPE|id|key|ROLE|" + bytes
};

TEST(SignatureHashTest, DigestsTheDocumentFieldsThenThePicture) {
    const HashCase cases[] = {
        {7, "", "CONTRACT", "EMPLOYEE", kPng,
         "f4189c196dbcc6f5291be09e7f9f31cf31fa6b4a4269c5a4a552fbd0b2ffc4aa"},
        {12, "CAREER", "CERTIFICATE", "ISSUER", kPng,
         "62785020c556399c99c760b3470cc999e385497630c33347d0d92d1de74c6f83"},
        // Korean text enters as UTF-8.
        {3, "키", "서명", "EMPLOYEE", kPng,
         "ba36c18fd9422f0bfff821627307c6281faae3a1766d97f41b734dfd24a85f95"},
        // No picture: the digest of the field text alone, final "|" included.
        {7, "", "CONTRACT", "EMPLOYEE", QByteArray(),
         "edf7e7cc8fb17921bf05fb44667e501925d7946c83959380ac764f6e98984670"},
    };
    for (const HashCase &c : cases) {
        EXPECT_EQ(SignatureHash::of({.documentId = c.documentId,
                                     .documentKey = QString::fromUtf8(c.documentKey),
                                     .documentType = QString::fromUtf8(c.documentType),
                                     .png = c.png,
                                     .signerRole = QString::fromUtf8(c.signerRole)})
                      .toStdString(),
                  c.expected)
            << c.documentType << " " << c.documentId;
    }
}

// The hashed fields in their usual order; the signer's name is left out of the hash.
QString hashOf(qint64 documentId, const QString &documentKey, const QString &documentType,
               const QByteArray &png, const QString &signerRole) {
    return SignatureHash::of({.documentId = documentId,
                              .documentKey = documentKey,
                              .documentType = documentType,
                              .png = png,
                              .signerRole = signerRole});
}

TEST(SignatureHashTest, EveryDocumentFieldChangesTheHash) {
    const QString base =
        hashOf(7, QString(), QStringLiteral("CONTRACT"), kPng, QStringLiteral("EMPLOYEE"));
    const QString others[] = {
        hashOf(8, QString(), QStringLiteral("CONTRACT"), kPng, QStringLiteral("EMPLOYEE")),
        hashOf(7, QStringLiteral("CAREER"), QStringLiteral("CONTRACT"), kPng,
               QStringLiteral("EMPLOYEE")),
        hashOf(7, QString(), QStringLiteral("PAYSLIP"), kPng, QStringLiteral("EMPLOYEE")),
        hashOf(7, QString(), QStringLiteral("CONTRACT"), kPng, QStringLiteral("COMPANY")),
        hashOf(7, QString(), QStringLiteral("CONTRACT"), kPng + "x", QStringLiteral("EMPLOYEE")),
        // The separators keep "1|2" and "12|" apart.
        hashOf(71, QString(), QStringLiteral("CONTRACT"), kPng, QStringLiteral("EMPLOYEE")),
    };
    for (const QString &other : others) EXPECT_NE(other, base);
    EXPECT_NE(hashOf(1, QStringLiteral("2"), QStringLiteral("T"), kPng, QStringLiteral("R")),
              hashOf(12, QString(), QStringLiteral("T"), kPng, QStringLiteral("R")));
}

}  // namespace
