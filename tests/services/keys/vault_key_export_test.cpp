/*
 * Pins down how a vault key is turned into an export file and read back. Decoding accepts either a
 * bare key of 64 hexadecimal digits or a JSON object with the right app, kind and key members, and
 * both give the key in lower case. Each kind of bad input must raise FormatError with its own
 * sentence, as the user would see it. Encoding, decoding and normalizing share one idea of a valid
 * key, so the same two constants serve throughout.
 */
#include "services/keys/vault_key_export.h"

#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

const QString kLower =
    QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");
// Built from kLower, which must stay above it: globals in one source file are initialised in order
// of definition.
const QString kUpper = kLower.toUpper();

// One input and its outcome. An empty error, not the key, is what marks a case as a success.
struct DecodeCase {
    const char *name;
    QByteArray bytes;
    QString key;    // expected key, or empty when decoding must fail
    QString error;  // expected failure sentence
};

// keyMember brings its own leading comma, so an empty one still leaves valid JSON, only without a
// key. The three values go in by a single arg() call, so a percent sign inside one is not taken
// for a placeholder.
QByteArray keyFile(const QString &app, const QString &kind, const QString &keyMember) {
    return QStringLiteral("{\n  \"app\": \"%1\",\n  \"kind\": \"%2\",\n  \"createdAt\": "
                          "\"2025-01-07T09:05:03.000\"%3\n}")
        .arg(app, kind, keyMember)
        .toUtf8();
}

}  // namespace

TEST(VaultKeyExport, DecodesKeyFilesAndBareKeys) {
    const QString notKeyFile = QStringLiteral("키 파일이 아닙니다.");
    const QString badKey = QStringLiteral("키 형식이 올바르지 않습니다.");
    const QString notObject = QStringLiteral("키 파일 형식이 아닙니다.");
    const QString keyMember = QStringLiteral(",\n  \"key\": \"%1\"");
    // Text that is not a bare key is tried as JSON, which explains some of the sentences: 65 ones
    // parse as a number and fail for not being an object, while "hello" and an empty file fail as
    // JSON. Bytes that are not UTF-8 fail with a sentence of their own. The app and kind must
    // match exactly, including case and blanks, whereas the key may have capitals and outer
    // blanks.
    const DecodeCase cases[] = {
        {"bare key in capitals with a line end", (kUpper + "\n").toUtf8(), kLower, {}},
        {"bare key with a byte-order mark and blanks",
         "\xEF\xBB\xBF  " + kUpper.toUtf8() + "\r\n",
         kLower,
         {}},
        {"key file as written", keyFile("pelmora", "vault_key", keyMember.arg(kLower)), kLower, {}},
        {"key member in capitals with blanks",
         keyFile("pelmora", "vault_key", keyMember.arg(" " + kUpper + " ")),
         kLower,
         {}},
        {"app in capitals", keyFile("PELMORA", "vault_key", keyMember.arg(kLower)), {}, notKeyFile},
        {"kind with a trailing blank",
         keyFile("pelmora", "vault_key ", keyMember.arg(kLower)),
         {},
         notKeyFile},
        {"app as a number",
         R"({"app": 1, "kind": "vault_key", "key": ")" + kLower.toUtf8() + "\"}",
         {},
         notKeyFile},
        {"no key member", keyFile("pelmora", "vault_key", QString()), {}, badKey},
        {"null key member", keyFile("pelmora", "vault_key", ",\n  \"key\": null"), {}, badKey},
        {"key of 63 digits",
         keyFile("pelmora", "vault_key", keyMember.arg(kLower.left(63))),
         {},
         badKey},
        {"key as a number", keyFile("pelmora", "vault_key", ",\n  \"key\": 12"), {}, badKey},
        {"JSON list", "[\"" + kLower.toUtf8() + "\"]", {}, notObject},
        {"65 digits read as a JSON number", QByteArray(65, '1'), {}, notObject},
        {"text that is not JSON",
         "hello",
         {},
         QStringLiteral("키 파일을 JSON으로 읽을 수 없습니다.")},
        {"empty file", "", {}, QStringLiteral("키 파일을 JSON으로 읽을 수 없습니다.")},
        {"malformed UTF-8",
         "\xFF\xFE" + kLower.toUtf8(),
         {},
         QStringLiteral("키 파일을 UTF-8 글자로 읽을 수 없습니다.")},
    };
    for (const DecodeCase &c : cases) {
        // Adds the case's name to any failure reported inside the loop.
        SCOPED_TRACE(c.name);
        if (c.error.isEmpty()) {
            EXPECT_EQ(VaultKeyExport::decode(c.bytes), c.key);
            continue;
        }
        // EXPECT_THROW would check only the type; catching the error lets its sentence be compared
        // too.
        try {
            VaultKeyExport::decode(c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const FormatError &e) {
            EXPECT_EQ(e.message(), c.error);
        }
    }
}

TEST(VaultKeyExport, NormalizesOnlyWholeHexKeys) {
    EXPECT_EQ(VaultKeyExport::normalizeHexKey(kLower), kLower);
    EXPECT_EQ(
        VaultKeyExport::normalizeHexKey(QStringLiteral("\t") + kUpper + QStringLiteral(" \n")),
        kLower);
    // The last four are exactly 64 characters long, so a length check alone would let them
    // through. For example, 32 digits, a blank and the 31 digits from position 33 on make 64: only
    // blanks at the ends are forgiven.
    const QString bad[] = {
        QString(),
        kLower.left(63),
        kLower + QStringLiteral("0"),
        kLower.left(63) + QStringLiteral("g"),
        kLower.left(32) + QStringLiteral(" ") + kLower.mid(33),
        QStringLiteral("0x") + kLower.left(62),
        kLower.left(63) + QString(QChar(0xFF10)),  // a full-width digit is no hexadecimal digit
    };
    for (const QString &text : bad) {
        SCOPED_TRACE(text.toStdString());
        try {
            VaultKeyExport::normalizeHexKey(text);
            ADD_FAILURE() << "accepted";
        } catch (const FormatError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("키 형식이 올바르지 않습니다."));
        }
    }
}

TEST(VaultKeyExport, EncodesTheFourMembersInOrderWithoutAFinalLineBreak) {
    const QByteArray bytes = VaultKeyExport::encode(QStringLiteral("2025-01-07T09:05:03.120"),
                                                    QStringLiteral("  ") + kUpper + " ");
    // The bytes are compared whole, so the order of members, the indentation and the missing final
    // line break are all part of the format. The key went in as padded capitals and comes out
    // normalized.
    EXPECT_EQ(bytes, QStringLiteral("{\n"
                                    "  \"app\": \"pelmora\",\n"
                                    "  \"kind\": \"vault_key\",\n"
                                    "  \"createdAt\": \"2025-01-07T09:05:03.120\",\n"
                                    "  \"key\": \"%1\"\n"
                                    "}")
                         .arg(kLower)
                         .toUtf8());
    EXPECT_EQ(VaultKeyExport::decode(bytes), kLower);
    // A key one digit short is refused on the way out as well, so no file is written that decode()
    // would reject.
    EXPECT_THROW(VaultKeyExport::encode(QStringLiteral("2025-01-07T09:05:03.000"), kLower.left(63)),
                 FormatError);
}

TEST(VaultKeyExport, SuggestsAFileNameWithPaddedDateAndTime) {
    // Single-digit month, day, hour, minute and second each need a leading zero, and the 450 ms
    // are dropped.
    const QDateTime at(QDate(2025, 1, 7), QTime(9, 5, 3, 450));
    EXPECT_EQ(VaultKeyExport::suggestedFileName(at),
              QStringLiteral("PELMORA_VAULT-KEY_20250107_090503.key.json"));
    // Two-digit parts stay as they are, and the last second of the year does not roll over.
    const QDateTime late(QDate(2024, 12, 31), QTime(23, 59, 59));
    EXPECT_EQ(VaultKeyExport::suggestedFileName(late),
              QStringLiteral("PELMORA_VAULT-KEY_20241231_235959.key.json"));
}
