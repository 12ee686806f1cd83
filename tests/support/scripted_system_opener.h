#pragma once

#include "services/platform/system_opener.h"

#include <QStringList>

// Test double: records each target and reports success unless told to fail.
class ScriptedSystemOpener : public SystemOpener {
public:
    QStringList opened;
    bool succeed = true;

    bool open(const QString &fileOrUrl) override {
        opened.append(fileOrUrl);
        return succeed;
    }
};
