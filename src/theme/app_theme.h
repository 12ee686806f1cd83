#pragma once

#include "theme/app_colors.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A screen font the operator can pick; `family` is the name asked of the system.
struct AppFontOption {
    QString id;
    QString label;
    QString family;
};

// A text scale the operator can pick; every text is scaled linearly by `factor`.
struct AppTextScaleOption {
    QString id;
    QString label;
    double factor = 1.0;
};

// What the running application draws with: built from a preset, a font and a text scale.
struct ScreenTheme {
    AppColors colors;
    QPalette palette;
    QFont font;          // family chain with Hangul fallbacks, body size scaled
    QString fontFamily;  // the first family of the chain the system has
    double textScale = 1.0;
    QString styleSheet;
};

// Lookups, id normalisation and theme building over the fixed presets, fonts and scales.
class AppTheme {
public:
    AppTheme() = delete;

    static QString normalizeThemeId(const QString &id);
    // The preset of the normalised id, or "black" when none has it.
    static const AppColors &presetById(const QString &id);
    static bool isSupportedThemeId(const QString &id);

    static const std::vector<AppFontOption> &screenFontOptions();
    static QString normalizeScreenFontId(const std::optional<QString> &id);
    static const AppFontOption &screenFontOptionById(const std::optional<QString> &id);
    static QString resolveFontFamily(const std::optional<QString> &id);
    static std::optional<QString> screenFontIdForStorage(const std::optional<QString> &id);

    static const std::vector<AppTextScaleOption> &textScaleOptions();
    static QString normalizeTextScaleId(const std::optional<QString> &id);
    static const AppTextScaleOption &textScaleOptionById(const std::optional<QString> &id);
    static double resolveTextScale(const std::optional<QString> &id);
    static std::optional<QString> textScaleIdForStorage(const std::optional<QString> &id);

    // The colour's WCAG relative luminance: 0 for black, 1 for white.
    static double relativeLuminance(const QColor &colour);
    // White on colours that count as dark, else #0F172A (WCAG relative luminance).
    static QColor foregroundFor(const QColor &background);

    // The font's own family followed by the Korean fallbacks, keeping only installed ones.
    // Empty when the system has none of them.
    static QStringList installedFontFamilies(const std::optional<QString> &fontId);

    // Body text size in pixels before the text scale.
    static constexpr double kBodyPixelSize = 14.0;

    static ScreenTheme buildTheme(const AppColors &preset, const std::optional<QString> &fontId,
                                  double textScale = 1.0);
};
