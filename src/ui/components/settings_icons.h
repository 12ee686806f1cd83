#pragma once

#include <QColor>
#include <QIcon>

// The line icons of the settings screen that the shell's set does not have.
enum class SettingsIcon { eye, eyeOff, key, restore, restart };

class SettingsIcons {
public:
    SettingsIcons() = delete;

    // Drawn on a 24-unit grid in one colour, sharp at the screen's pixel ratio.
    static QIcon icon(SettingsIcon which, const QColor &color, int size = 20,
                      qreal devicePixelRatio = 2.0);
};
