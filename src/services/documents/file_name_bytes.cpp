/*
 * Keeps file names within the byte limit by shortening only the stem, counting UTF-8 bytes while
 * walking UTF-16 text.
 */
#include "services/documents/file_name_bytes.h"

namespace filenamebytes {

namespace {

qsizetype utf8Size(const QString &text) { return text.toUtf8().size(); }

}  // namespace

// A dot at index 0 starts the name rather than an extension, so ".pdf" comes back whole with an
// empty second part, like a name without a dot.
std::pair<QString, QString> splitExtension(const QString &name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || name.size() - dot - 1 < 1 || name.size() - dot - 1 > 10)
        return {name, QString()};
    return {name.left(dot), name.mid(dot)};
}

QString truncated(const QString &text, qsizetype bytes) {
    QString kept;
    qsizetype used = 0;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is one character of four bytes.
        const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, units);
        const qsizetype size = utf8Size(character);
        if (used + size > bytes) break;
        kept += character;
        used += size;
        i += units;
    }
    return kept;
}

// With the tail " (2)" and ".pdf", 255 - 4 - 4 leaves 247 bytes, or 82 Hangul syllables. Tail and
// extension are never cut; the clamp turns negative room into an empty stem.
QString fitted(const QString &stem, const QString &tail, const QString &extension) {
    const qsizetype room = kMaxBytes - utf8Size(tail) - utf8Size(extension);
    return truncated(stem, std::max<qsizetype>(room, 0)) + tail + extension;
}

}  // namespace filenamebytes
