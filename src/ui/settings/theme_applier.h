#pragma once

#include "theme/app_theme.h"

#include <QObject>
#include <QString>

class AppearanceController;

// Dresses the running application in the holder's preset, screen font and text scale, and
// does so again whenever the holder changes them.
class ThemeApplier : public QObject {
    Q_OBJECT

public:
    explicit ThemeApplier(AppearanceController &controller, QObject *parent = nullptr);

    // Fusion style, palette, font and style sheet of the theme onto the application.
    static void apply(const ScreenTheme &theme);

    // Applies the holder's current choice unless it is the one already applied.
    void applyCurrent();

private:
    AppearanceController &controller_;
    QString appliedKey_;
};
