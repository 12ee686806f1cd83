/*
 * Turns saved or typed choices of preset, font and text scale into the values a screen is drawn
 * with. Raw ids are trimmed and lower-cased, looked up in fixed lists, and replaced by a list's
 * first entry when nothing matches, so the lookups give a usable result for bad input. For font
 * and scale, the storage methods do the reverse and turn the default back into "no value".
 * buildTheme joins the results into one ScreenTheme and only returns it; applying it to the
 * application is left to the caller.
 */
#include "theme/app_theme.h"

#include "theme/app_style_sheet.h"

#include <QFontDatabase>
#include <QtGlobal>

#include <cmath>

namespace {

// Shared by the font and scale lists as the id of their first entry. The fallback in byIdOrFirst
// and the "nothing to store" test in storedChoice agree only while that entry stays first.
const QString kDefaultId = QStringLiteral("default");

// Families tried after the chosen one so Hangul always has glyphs on this platform.
const QStringList kKoreanFallbacks = {QStringLiteral("Noto Sans CJK KR"),
                                      QStringLiteral("NanumBarunGothic"),
                                      QStringLiteral("NanumGothic")};

QString trimmedLower(const QString &text) { return text.trimmed().toLower(); }

// The entry of the list with exactly this id; none when no entry has it.
template <typename Option>
const Option *findById(const std::vector<Option> &options, const QString &id) {
    // The comparison is case-sensitive, so callers normalise the id first and the ids in the lists
    // have to be lower case themselves.
    for (const Option &option : options) {
        if (option.id == id) {
            return &option;
        }
    }
    return nullptr;
}

// The entry of the id, else the list's first (its default).
template <typename Option>
const Option &byIdOrFirst(const std::vector<Option> &options, const QString &id) {
    const Option *found = findById(options, id);
    // The list must have at least one entry, because front() on an empty vector is undefined. The
    // result refers into the list, so the list has to outlive it.
    return found ? *found : options.front();
}

// A choice of the list as the operator typed it: trimmed, lower case, "default" when unknown.
template <typename Option>
QString knownIdOrDefault(const std::vector<Option> &options, const QString &id) {
    const QString key = trimmedLower(id);
    return findById(options, key) ? key : kDefaultId;
}

// What is stored for a normalised choice: nothing for the default.
std::optional<QString> storedChoice(const QString &normalized) {
    // An unknown id was already normalised to the default, so it is stored as nothing too. Reading
    // "nothing" back normalises to the default again, which makes the round trip stable.
    if (normalized == kDefaultId) {
        return std::nullopt;
    }
    return normalized;
}

// Undoes the sRGB gamma of one channel in 0..1. Values near black use the straight segment, the
// rest the power curve: 0.5 becomes about 0.214.
double linearChannel(double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Maps the preset's colours to Qt's palette roles. Active and Inactive get the same colours, so a
// selection looks the same when its window loses focus. Disabled is filled separately, with faint
// text and muted surfaces.
QPalette buildPalette(const AppColors &p) {
    QPalette pal;
    // Selected text lies on the accent colour, so its colour is computed from the accent instead
    // of being taken from the preset.
    const QColor onAccent = AppTheme::foregroundFor(p.accent);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Window, p.background);
        pal.setColor(group, QPalette::WindowText, p.text);
        pal.setColor(group, QPalette::Base, p.surface);
        pal.setColor(group, QPalette::AlternateBase, p.surfaceMuted);
        pal.setColor(group, QPalette::Text, p.text);
        pal.setColor(group, QPalette::PlaceholderText, p.textFaint);
        pal.setColor(group, QPalette::Button, p.surface);
        pal.setColor(group, QPalette::ButtonText, p.text);
        pal.setColor(group, QPalette::BrightText, p.danger);
        pal.setColor(group, QPalette::Highlight, p.accent);
        pal.setColor(group, QPalette::HighlightedText, onAccent);
        pal.setColor(group, QPalette::ToolTipBase, p.surfaceMuted);
        pal.setColor(group, QPalette::ToolTipText, p.text);
        pal.setColor(group, QPalette::Link, p.accent);
        pal.setColor(group, QPalette::LinkVisited, p.accent);
        pal.setColor(group, QPalette::Light, p.surfaceMuted);
        pal.setColor(group, QPalette::Midlight, p.border);
        pal.setColor(group, QPalette::Mid, p.borderStrong);
        pal.setColor(group, QPalette::Dark, p.borderStrong);
        pal.setColor(group, QPalette::Shadow, p.background);
    }
    pal.setColor(QPalette::Disabled, QPalette::Window, p.background);
    pal.setColor(QPalette::Disabled, QPalette::Base, p.surfaceMuted);
    pal.setColor(QPalette::Disabled, QPalette::Button, p.surfaceMuted);
    pal.setColor(QPalette::Disabled, QPalette::Light, p.surfaceMuted);
    pal.setColor(QPalette::Disabled, QPalette::Midlight, p.border);
    pal.setColor(QPalette::Disabled, QPalette::Mid, p.border);
    pal.setColor(QPalette::Disabled, QPalette::Dark, p.border);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                      QPalette::PlaceholderText, QPalette::HighlightedText}) {
        pal.setColor(QPalette::Disabled, role, p.textFaint);
    }
    pal.setColor(QPalette::Disabled, QPalette::Highlight, p.borderStrong);
    return pal;
}

}  // namespace

// Only tidies the text. Unlike the font and scale versions it does not replace an unknown id, so
// isSupportedThemeId can still tell the two apart.
QString AppTheme::normalizeThemeId(const QString &id) { return trimmedLower(id); }

// The order of AppColors::presets() matters here: its first entry is what an unknown id gets.
const AppColors &AppTheme::presetById(const QString &id) {
    return byIdOrFirst(AppColors::presets(), normalizeThemeId(id));
}

bool AppTheme::isSupportedThemeId(const QString &id) {
    return findById(AppColors::presets(), normalizeThemeId(id)) != nullptr;
}

// Built on the first call and kept for the life of the program, so references handed out by the
// lookups stay valid. A new entry needs a lower-case id, and its family must be the name the font
// system reports, since installedFontFamilies compares against that.
const std::vector<AppFontOption> &AppTheme::screenFontOptions() {
    static const std::vector<AppFontOption> list = {
        {kDefaultId, QStringLiteral("기본"), QStringLiteral("Segoe UI")},
        {QStringLiteral("malgun-gothic"), QStringLiteral("맑은 고딕"),
         QStringLiteral("Malgun Gothic")},
        {QStringLiteral("bahnschrift"), QStringLiteral("Bahnschrift"),
         QStringLiteral("Bahnschrift")},
        {QStringLiteral("noto-sans-kr"), QStringLiteral("Noto Sans KR"),
         QStringLiteral("Noto Sans KR")},
        {QStringLiteral("noto-serif-kr"), QStringLiteral("Noto Serif KR"),
         QStringLiteral("Noto Serif KR")},
        {QStringLiteral("nanum-gothic"), QStringLiteral("나눔고딕"), QStringLiteral("NanumGothic")},
        {QStringLiteral("nanum-barun-gothic"), QStringLiteral("나눔바른고딕"),
         QStringLiteral("NanumBarunGothic")},
        {QStringLiteral("nanum-myeongjo"), QStringLiteral("나눔명조"),
         QStringLiteral("NanumMyeongjo")},
        {QStringLiteral("nanum-square"), QStringLiteral("나눔스퀘어"),
         QStringLiteral("NanumSquare")},
        {QStringLiteral("nanum-square-round"), QStringLiteral("나눔스퀘어라운드"),
         QStringLiteral("NanumSquareRound")},
    };
    return list;
}

QString AppTheme::normalizeScreenFontId(const std::optional<QString> &id) {
    return id ? knownIdOrDefault(screenFontOptions(), *id) : kDefaultId;
}

const AppFontOption &AppTheme::screenFontOptionById(const std::optional<QString> &id) {
    return byIdOrFirst(screenFontOptions(), normalizeScreenFontId(id));
}

QString AppTheme::resolveFontFamily(const std::optional<QString> &id) {
    return screenFontOptionById(id).family;
}

std::optional<QString> AppTheme::screenFontIdForStorage(const std::optional<QString> &id) {
    return storedChoice(normalizeScreenFontId(id));
}

const std::vector<AppTextScaleOption> &AppTheme::textScaleOptions() {
    static const std::vector<AppTextScaleOption> list = [] {
        std::vector<AppTextScaleOption> out{{kDefaultId, QStringLiteral("기본 (100%)"), 1.0}};
        // 100 is left out because the default entry already covers it; an id of "100" is therefore
        // unknown and normalises to "default".
        for (int percent : {50, 60, 70, 80, 90, 110, 120, 130, 140, 150}) {
            const QString number = QString::number(percent);
            // Dividing by 100.0 keeps the fraction: 90 gives 0.9, where integer division would
            // give 0.
            out.push_back({number, number + QStringLiteral("%"), percent / 100.0});
        }
        return out;
    }();
    return list;
}

// Accepts three size words besides the numeric ids. " Large " is trimmed and lower-cased to
// "large", becomes "110", is found in the list and resolves to the factor 1.1. Storing that choice
// writes "110", not the word.
QString AppTheme::normalizeTextScaleId(const std::optional<QString> &id) {
    if (!id) {
        return kDefaultId;
    }
    QString key = trimmedLower(*id);
    if (key == QStringLiteral("small")) {
        key = QStringLiteral("90");
    } else if (key == QStringLiteral("large")) {
        key = QStringLiteral("110");
    } else if (key == QStringLiteral("xlarge")) {
        key = QStringLiteral("120");
    }
    return knownIdOrDefault(textScaleOptions(), key);
}

const AppTextScaleOption &AppTheme::textScaleOptionById(const std::optional<QString> &id) {
    return byIdOrFirst(textScaleOptions(), normalizeTextScaleId(id));
}

double AppTheme::resolveTextScale(const std::optional<QString> &id) {
    return textScaleOptionById(id).factor;
}

std::optional<QString> AppTheme::textScaleIdForStorage(const std::optional<QString> &id) {
    return storedChoice(normalizeTextScaleId(id));
}

double AppTheme::relativeLuminance(const QColor &colour) {
    const double r = linearChannel(colour.redF());
    const double g = linearChannel(colour.greenF());
    const double b = linearChannel(colour.blueF());
    // The weights add up to 1, which keeps the result in 0..1. Green counts most: pure green alone
    // gives 0.7152. Alpha is ignored.
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

QColor AppTheme::foregroundFor(const QColor &background) {
    // Black and white text would contrast equally where this square is 0.0525 (1.05 times 0.05).
    // The higher limit of 0.15 keeps white text on mid tones, up to a luminance of about 0.337.
    // For #808080 the luminance is about 0.216 and the square about 0.071, so the text is white.
    const double lifted = relativeLuminance(background) + 0.05;
    const bool light = lifted * lifted > 0.15;
    return light ? QColor(0x0F, 0x17, 0x2A) : QColor(Qt::white);
}

QStringList AppTheme::installedFontFamilies(const std::optional<QString> &fontId) {
    // The font database needs a running QGuiApplication, so this and buildTheme can't be called
    // before one exists.
    const QStringList available = QFontDatabase::families();
    QStringList wanted{resolveFontFamily(fontId)};
    wanted += kKoreanFallbacks;
    QStringList out;
    for (const QString &family : wanted) {
        // The second test drops a family that is both chosen and a fallback. With "nanum-gothic",
        // NanumGothic comes first and isn't repeated at the end.
        if (available.contains(family, Qt::CaseInsensitive) && !out.contains(family)) {
            out << family;
        }
    }
    return out;
}

ScreenTheme AppTheme::buildTheme(const AppColors &preset, const std::optional<QString> &fontId,
                                 double textScale) {
    ScreenTheme theme;
    theme.colors = preset;
    // Zero, negative and NaN scales all fail this test and count as 1.0. The code below uses the
    // corrected theme.textScale, not the argument, so font and style sheet agree.
    theme.textScale = textScale > 0 ? textScale : 1.0;
    theme.palette = buildPalette(preset);

    const QStringList families = installedFontFamilies(fontId);
    // A family the system lacks falls back to the system's default font.
    theme.fontFamily = families.isEmpty() ? resolveFontFamily(fontId) : families.front();
    QFont font;
    font.setFamilies(families.isEmpty() ? QStringList{theme.fontFamily} : families);
    // Qt wants a pixel size above zero, hence the lower limit of 1 for tiny scales. Sizes are
    // whole pixels: 14 at 1.1 is 15.4 and becomes 15, at 0.9 it is 12.6 and becomes 13.
    font.setPixelSize(std::max(1, qRound(kBodyPixelSize * theme.textScale)));
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    // Equal-width digits so amounts line up in columns.
    font.setFeature(QFont::Tag("tnum"), 1);
#endif
    theme.font = font;
    theme.styleSheet = AppStyleSheet::build(preset, theme.textScale);
    return theme;
}
