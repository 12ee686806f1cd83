#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One organisation unit; the units form a tree through parentId.
struct Department {
    qint64 id = 0;
    QString code;
    QString name;
    std::optional<qint64> parentId;  // absent for a root
    std::optional<qint64> managerEmployeeId;
    qint64 sortOrder = 0;
    bool isActive = false;
};
