/*
 * Decodes bytes to text, parses the text as JSON and reads single members leniently as text or by
 * strict comparison. Decoding and parsing report failure with the caller's sentence, hiding the
 * library's own message.
 */
#include "services/files/json_input.h"

#include "utils/app_error.h"

#include <QStringDecoder>

namespace jsonInput {

QString decodeUtf8Strict(const QByteArray &bytes, const QString &errorSentence) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        throw FormatError(errorSentence);
    }
    return text;
}

nlohmann::ordered_json parse(const QString &text, const QString &errorSentence) {
    try {
        return nlohmann::ordered_json::parse(text.toStdString());
    } catch (const nlohmann::json::exception &) {
        throw FormatError(errorSentence);
    }
}

QString memberText(const nlohmann::ordered_json &object, const char *key) {
    // On a value that is not an object, find returns end, so it reads as a missing member.
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return QString();
    }
    if (it->is_string()) {
        return QString::fromStdString(it->get<std::string>());
    }
    // A number 3 becomes "3" and true becomes "true"; arrays and objects become compact JSON.
    return QString::fromStdString(it->dump());
}

bool memberEquals(const nlohmann::ordered_json &object, const char *key, const char *expected) {
    const auto it = object.find(key);
    // Types are not converted: the number 1 does not equal "1".
    return it != object.end() && it->is_string() && it->get<std::string>() == expected;
}

}  // namespace jsonInput
