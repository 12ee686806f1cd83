#pragma once

#include <QString>
#include <QtGlobal>

// The storage status shown in the settings.
struct VaultStatus {
    QString opsPath;  // the data folder is its directory
    qint64 identityCount = 0;
};
