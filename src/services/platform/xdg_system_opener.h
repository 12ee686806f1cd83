#pragma once

#include "services/platform/system_opener.h"

#include <QStringList>

#include <optional>

// Opens through xdg-open, started detached with the target as its single argument (no shell).
class XdgSystemOpener : public SystemOpener {
public:
    bool open(const QString &fileOrUrl) override;

    // The argument handed to xdg-open, or none for a target that could pass for an option.
    static std::optional<QString> argumentFor(const QString &fileOrUrl);
};
