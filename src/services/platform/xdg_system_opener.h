#pragma once

#include "services/platform/system_opener.h"

#include <QStringList>

#include <optional>

// Opens through xdg-open with the target as its single argument (no shell). xdg-open ends at
// once with a failure when no program can open the target, but may stay running as long as the
// viewer it started; so it is given a moment to fail, during which the window keeps handling
// its events, and counts as opened when it has not failed by then.
class XdgSystemOpener : public SystemOpener {
public:
    static constexpr int kFailsWithinMs = 3000;

    explicit XdgSystemOpener(int failsWithinMs = kFailsWithinMs,
                             QString program = QStringLiteral("xdg-open"));

    bool open(const QString &fileOrUrl) override;

    // The argument handed to xdg-open, or none for a target that could pass for an option.
    static std::optional<QString> argumentFor(const QString &fileOrUrl);

private:
    int failsWithinMs_;
    QString program_;
};
