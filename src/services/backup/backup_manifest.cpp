/*
 * Converts the backup manifest to and from JSON. Reading demands the application marker first and
 * then takes the fields leniently where they are absent, while a version of the wrong type or size
 * is refused. Writing sets the same marker, so what it produces passes that first check.
 */
#include "services/backup/backup_manifest.h"

#include "services/files/json_input.h"
#include "utils/app_error.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace {

// A number cut to a whole number; missing or null gives 0; any other type is refused.
int readVersion(const nlohmann::ordered_json &object, const char *key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return 0;
    }
    const auto refuse = [key] {
        return FormatError(
            QStringLiteral("백업 정보(manifest.json)의 %1 값이 올바른 숫자가 아닙니다.")
                .arg(QString::fromLatin1(key)));
    };
    if (!it->is_number()) {
        throw refuse();
    }
    // Drops the fraction toward zero, so 3.9 reads as 3.
    const double value = std::trunc(it->get<double>());
    // Checked before the cast, because converting an out-of-range double to int is undefined. The
    // negated form also refuses NaN, for which both comparisons are false.
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) {
        throw refuse();
    }
    return static_cast<int>(value);
}

}  // namespace

nlohmann::ordered_json BackupManifest::toJson() const {
    nlohmann::ordered_json json;
    json["app"] = "pelmora";
    json["createdAt"] = createdAt.toStdString();
    json["opsSchemaVersion"] = opsSchemaVersion;
    json["vaultSchemaVersion"] = vaultSchemaVersion;
    json["includesKey"] = includesKey;
    return json;
}

BackupManifest BackupManifest::fromJson(const nlohmann::ordered_json &object) {
    if (!jsonInput::memberEquals(object, "app", "pelmora")) {
        throw FormatError(QStringLiteral("pelmora 백업 파일이 아닙니다."));
    }
    BackupManifest manifest;
    manifest.createdAt = jsonInput::memberText(object, "createdAt");
    manifest.opsSchemaVersion = readVersion(object, "opsSchemaVersion");
    manifest.vaultSchemaVersion = readVersion(object, "vaultSchemaVersion");
    const auto key = object.find("includesKey");
    // A missing or non-boolean value reads as false; testing the type first keeps get() from
    // throwing.
    manifest.includesKey = key != object.end() && key->is_boolean() && key->get<bool>();
    return manifest;
}
