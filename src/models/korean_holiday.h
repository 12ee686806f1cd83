#pragma once

#include <QString>

// One generated public holiday; several holidays on one date share an entry.
struct KoreanHoliday {
    QString date;  // "YYYY-MM-DD"
    QString name;  // the names of the date joined by "·"
    bool isPaid = true;

    bool operator==(const KoreanHoliday &) const = default;
};
