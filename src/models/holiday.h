#pragma once

#include <QString>
#include <QtGlobal>

// One public or company holiday.
struct Holiday {
    qint64 id = 0;
    QString holidayDate;
    QString name;
    bool isPaid = false;
};
