#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One entry of the employment type catalogue.
struct EmploymentType {
    qint64 id = 0;
    QString code;
    QString name;
    std::optional<QString> description;
    qint64 sortOrder = 0;
    bool isActive = false;
};
