#pragma once

#include <QColor>
#include <QString>

#include <vector>

enum class ThemeBrightness { Dark, Light };

// One of the fixed colour presets every screen paints itself from.
struct AppColors {
    QString id;
    QString label;
    QString description;
    ThemeBrightness brightness = ThemeBrightness::Dark;
    QColor background;
    QColor surface;
    QColor surfaceMuted;
    QColor border;
    QColor borderStrong;
    QColor accent;
    QColor accentSoft;
    QColor success;
    QColor warning;
    QColor danger;
    QColor text;
    QColor textMuted;
    QColor textFaint;

    bool isDark() const { return brightness == ThemeBrightness::Dark; }

    // The preset between this one and `other` at `t` (0 to 1), for theme transitions:
    // names and brightness switch at the half-way mark, colours blend channel by channel.
    AppColors lerp(const AppColors &other, double t) const;

    // The 25 presets in display and lookup order; "black" first.
    static const std::vector<AppColors> &presets();

    // The preset of the theme applied to the running application ("black" until one is).
    static const AppColors &current();
    // Makes the preset with this preset's id the current one (done by the theme applier).
    static void makeCurrent(const AppColors &preset);
};
