#pragma once

#include "theme/app_colors.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QString>

// Puts the application's palette, font, style sheet and current preset back when a theme test ends,
// so the other screen tests in this program see the look they started with.
class AppLookGuard {
public:
    AppLookGuard()
        : palette_(QApplication::palette()), font_(QApplication::font()),
          sheet_(qApp->styleSheet()), preset_(AppColors::current()) {}
    // The preset goes back first, as the theme applier does it: widgets read it on the palette
    // change.
    ~AppLookGuard() {
        AppColors::makeCurrent(preset_);
        qApp->setStyleSheet(sheet_);
        QApplication::setPalette(palette_);
        QApplication::setFont(font_);
    }
    AppLookGuard(const AppLookGuard &) = delete;
    AppLookGuard &operator=(const AppLookGuard &) = delete;

private:
    QPalette palette_;
    QFont font_;
    QString sheet_;
    AppColors preset_;
};
