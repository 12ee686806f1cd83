#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Warnings against the weekly limits of 12 hours of overtime and 52 hours of work.
class OvertimeLimits {
public:
    OvertimeLimits() = delete;

    // Maps are keyed by "YYYY-MM-DD" (a key that is not a date raises FormatError). With a focus
    // date only the week holding it is examined, after a note on that day's own overtime.
    static QStringList warnings(const QMap<QString, int> &overtimeByDate,
                                const QMap<QString, int> &workByDate,
                                const std::optional<QDate> &focusDate = std::nullopt);
};
