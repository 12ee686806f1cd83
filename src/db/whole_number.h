#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// A stored decimal number: blanks around it and a leading sign are accepted, anything else is
// no number.
inline std::optional<qint64> parseWholeNumber(const QString &text) {
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('+'))) {
        t.remove(0, 1);
        if (!t.isEmpty() && !t.front().isDigit()) return std::nullopt;
    }
    bool ok = false;
    const qint64 value = t.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}
