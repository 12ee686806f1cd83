#pragma once

#include "theme/app_colors.h"
#include "theme/app_theme.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

// Dresses the application in a preset for one test, as the running program would, and puts the
// previous look back afterwards so other tests see what they expect.
class ScopedTheme {
public:
    explicit ScopedTheme(const QString &presetId)
        : colors_(AppColors::current()),
          palette_(QApplication::palette()),
          font_(QApplication::font()),
          styleSheet_(qApp->styleSheet()),
          styleName_(QApplication::style()->name()) {
        const ScreenTheme theme = AppTheme::buildTheme(AppTheme::presetById(presetId), std::nullopt);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        AppColors::makeCurrent(theme.colors);
        QApplication::setPalette(theme.palette);
        QApplication::setFont(theme.font);
        qApp->setStyleSheet(theme.styleSheet);
    }

    ~ScopedTheme() {
        qApp->setStyleSheet(styleSheet_);
        QApplication::setFont(font_);
        QApplication::setPalette(palette_);
        AppColors::makeCurrent(colors_);
        QApplication::setStyle(QStyleFactory::create(styleName_));
    }

    ScopedTheme(const ScopedTheme &) = delete;
    ScopedTheme &operator=(const ScopedTheme &) = delete;

private:
    AppColors colors_;
    QPalette palette_;
    QFont font_;
    QString styleSheet_;
    QString styleName_;
};
