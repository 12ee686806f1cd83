#pragma once

#include <QString>
#include <QtGlobal>

// One rank; a smaller grade level is a more senior rank.
struct Position {
    qint64 id = 0;
    QString code;
    QString name;
    qint64 gradeLevel = 0;
    bool isActive = false;
};
