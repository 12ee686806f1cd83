/*
 * Turns a hexadecimal key into a small JSON file and back. Both directions go through
 * normalizeHexKey, so a key that leaves here is 64 lower-case digits, and anything else ends in a
 * FormatError.
 */
#include "services/keys/vault_key_export.h"

#include "services/files/json_input.h"
#include "utils/app_error.h"

namespace {
constexpr qsizetype kKeyLength = 64;
}

// Compares UTF-16 units with the ASCII ranges, so full-width digits and other Unicode digits are
// refused.
bool VaultKeyExport::isHexKey(const QString &text) {
    if (text.size() != kKeyLength) {
        return false;
    }
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool hex =
            (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (!hex) {
            return false;
        }
    }
    return true;
}

QString VaultKeyExport::normalizeHexKey(const QString &text) {
    const QString key = text.trimmed().toLower();
    if (!isHexKey(key)) {
        throw FormatError(QStringLiteral("키 형식이 올바르지 않습니다."));
    }
    return key;
}

QByteArray VaultKeyExport::encode(const QString &createdAt, const QString &key) {
    // The ordered variant keeps members as inserted; plain nlohmann::json would sort them by name.
    nlohmann::ordered_json file;
    file["app"] = "pelmora";
    file["kind"] = "vault_key";
    file["createdAt"] = createdAt.toStdString();
    file["key"] = normalizeHexKey(key).toStdString();
    return QByteArray::fromStdString(file.dump(2));
}

QString VaultKeyExport::decode(const QByteArray &bytes) {
    const QString text = jsonInput::decodeUtf8Strict(
                             bytes, QStringLiteral("키 파일을 UTF-8 글자로 읽을 수 없습니다."))
                             .trimmed();
    // Tried before JSON: a key made of decimal digits alone could parse as a number and would then
    // be refused as not being an object.
    if (isHexKey(text)) {
        return text.toLower();
    }
    const auto json =
        jsonInput::parse(text, QStringLiteral("키 파일을 JSON으로 읽을 수 없습니다."));
    if (!json.is_object()) {
        throw FormatError(QStringLiteral("키 파일 형식이 아닙니다."));
    }
    // Both markers must match before the key is looked at, so other JSON files are turned away.
    if (jsonInput::memberEquals(json, "app", "pelmora") &&
        jsonInput::memberEquals(json, "kind", "vault_key")) {
        return normalizeHexKey(jsonInput::memberText(json, "key"));
    }
    throw FormatError(QStringLiteral("키 파일이 아닙니다."));
}

QString VaultKeyExport::suggestedFileName(const QDateTime &localTime) {
    return QStringLiteral("PELMORA_VAULT-KEY_") +
           localTime.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".key.json");
}
