#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One entry of the allowance (earning line) catalogue.
struct AllowanceType {
    qint64 id = 0;
    QString code;
    QString name;
    bool isTaxable = false;
    bool isFixed = false;  // a fixed monthly amount is kept per employee
    std::optional<QString> description;
    bool isActive = false;

    // "과세"/"비과세", then "고정" and "미사용" where they apply.
    QString extra() const;
};
