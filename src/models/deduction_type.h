#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One entry of the deduction catalogue.
struct DeductionType {
    qint64 id = 0;
    QString code;
    QString name;
    bool isStatutory = false;
    std::optional<QString> description;
    bool isActive = false;

    // "법정"/"약정", then "미사용" when inactive.
    QString extra() const;
};
