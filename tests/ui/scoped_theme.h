#pragma once

#include "app_look_guard.h"
#include "theme/app_theme.h"
#include "ui/settings/theme_applier.h"

// Dresses the application in a preset for one test, as the running program would; the previous
// look comes back when the test ends.
class ScopedTheme {
public:
    explicit ScopedTheme(const QString &presetId) {
        ThemeApplier::apply(AppTheme::buildTheme(AppTheme::presetById(presetId), std::nullopt));
    }

private:
    AppLookGuard restore_;
};
