#pragma once

#include <QString>

// A bank an employee's pay account may be held at.
struct KoreanBank {
    QString code;  // three digits
    QString name;

    bool operator==(const KoreanBank &) const = default;
};
