#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>

// Reading JSON text that comes from outside (key files, backup manifests): every malformed
// input ends in a format error carrying the sentence the caller gives.
namespace jsonInput {

// Strict UTF-8: malformed bytes are refused rather than replaced; a leading byte-order mark is
// dropped.
QString decodeUtf8Strict(const QByteArray &bytes, const QString &errorSentence);

nlohmann::ordered_json parse(const QString &text, const QString &errorSentence);

// A member's text form: a string as it is, a missing member or null as "", any other value as JSON.
QString memberText(const nlohmann::ordered_json &object, const char *key);

// True when the member is the JSON string given, compared exactly.
bool memberEquals(const nlohmann::ordered_json &object, const char *key, const char *expected);

}  // namespace jsonInput
