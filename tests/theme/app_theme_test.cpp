/*
 * Checks the colour presets, the ids for theme, text scale and screen font, and the look built
 * from them. The tests call functions and compare plain values without showing a widget; a built
 * theme is examined through its palette, its font and the text of its style sheet. Expected values
 * come from tables or from the preset itself. One test changes the application-wide current
 * preset, and one depends on the fonts installed on the machine.
 */
#include "theme/app_colors.h"
#include "theme/app_style_sheet.h"
#include "theme/app_theme.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace {

using OptText = std::optional<QString>;

// QColor::name gives lower-case digits, so they are raised to match the expected texts.
QString hex(const QColor &c) { return c.name(QColor::HexRgb).toUpper(); }

TEST(AppColorsTest, PresetListIsCompleteOrderedAndOpaque) {
    const auto &presets = AppColors::presets();
    ASSERT_EQ(presets.size(), 25u);
    EXPECT_EQ(presets.front().id, "black");
    EXPECT_EQ(presets[1].id, "white");
    EXPECT_EQ(presets.back().id, "tarunevelmitpink");
    QSet<QString> ids;
    for (const auto &p : presets) {
        // Ids must already be in the trimmed, lower-case form that lookups reduce their input to.
        EXPECT_EQ(p.id, p.id.trimmed().toLower());
        EXPECT_FALSE(p.id.contains(QLatin1Char(' '))) << p.id.toStdString();
        ids.insert(p.id);
        for (const QColor &c :
             {p.background, p.surface, p.surfaceMuted, p.border, p.borderStrong, p.accent,
              p.accentSoft, p.success, p.warning, p.danger, p.text, p.textMuted, p.textFaint}) {
            EXPECT_TRUE(c.isValid());
            EXPECT_EQ(c.alpha(), 255) << p.id.toStdString();
        }
    }
    // The set drops repeats, so 25 here means that no id occurs twice.
    EXPECT_EQ(ids.size(), 25);
    const AppColors &velmit = AppTheme::presetById(QStringLiteral("velmit"));
    EXPECT_EQ(velmit.label, QStringLiteral("벨밋"));
    EXPECT_EQ(hex(velmit.accent), "#0071E3");
    EXPECT_EQ(hex(velmit.textFaint), "#86868B");
    EXPECT_TRUE(AppTheme::presetById(QStringLiteral("hotpink")).isDark());
    EXPECT_FALSE(AppTheme::presetById(QStringLiteral("tarune")).isDark());
    EXPECT_EQ(AppTheme::presetById(QStringLiteral("tarune")).label, QStringLiteral("raro"));
}

TEST(AppColorsTest, LerpSwitchesNamesAtHalfAndBlendsColours) {
    const AppColors &black = AppTheme::presetById(QStringLiteral("black"));
    const AppColors &white = AppTheme::presetById(QStringLiteral("white"));

    // Id and label cannot be blended, so they jump at 0.5. The positions 0.49 and 0.5 sit on
    // either side of the jump.
    const AppColors before = black.lerp(white, 0.49);
    EXPECT_EQ(before.label, black.label);
    EXPECT_EQ(before.id, "black");

    const AppColors half = black.lerp(white, 0.5);
    EXPECT_EQ(half.id, "white");
    EXPECT_EQ(half.label, white.label);
    EXPECT_EQ(half.brightness, ThemeBrightness::Light);
    // #0D1117 and #F4F7FB meet half-way, channel by channel.
    EXPECT_EQ(half.background.red(), (0x0D + 0xF4) / 2);
    // 17 + 247 halves to 132 exactly, while the red sum above, 13 + 244 = 257, expects the half to
    // be dropped, giving 128.
    EXPECT_EQ(half.background.green(), (0x11 + 0xF7) / 2);
    EXPECT_EQ(half.background.blue(), (0x17 + 0xFB) / 2);

    // At the ends the blend must return the preset's own colours without rounding drift.
    EXPECT_EQ(black.lerp(white, 0.0).accent, black.accent);
    EXPECT_EQ(black.lerp(white, 1.0).accent, white.accent);
    // Positions past the ends stay within valid colours.
    const AppColors beyond = black.lerp(white, 2.0);
    // Without a limit, position 2.0 would put the background's red at 13 + 2 * 231 = 475.
    EXPECT_GE(beyond.text.red(), 0);
    EXPECT_LE(beyond.background.red(), 255);
}

TEST(AppColorsTest, CurrentFollowsMakeCurrent) {
    // The current preset is shared by the whole program. Two switches in a row show that the
    // second replaces the first, and the test leaves black in force for what runs next.
    AppColors::makeCurrent(AppTheme::presetById(QStringLiteral("mint")));
    EXPECT_EQ(AppColors::current().id, "mint");
    AppColors::makeCurrent(AppTheme::presetById(QStringLiteral("black")));
    EXPECT_EQ(AppColors::current().id, "black");
}

TEST(AppThemeTest, ThemeIdsNormaliseAndFallBackToBlack) {
    struct Case {
        QString id;
        QString preset;
        bool supported;
    };
    // An unknown id and black itself yield the same preset, so the supported flag is what tells
    // them apart. Case and outer spaces are forgiven; an inner space is not.
    const Case cases[] = {
        {QStringLiteral("  VELMIT "), QStringLiteral("velmit"), true},
        {QStringLiteral("Black"), QStringLiteral("black"), true},
        {QStringLiteral("ocean"), QStringLiteral("ocean"), true},
        {QString(), QStringLiteral("black"), false},
        {QStringLiteral("navy"), QStringLiteral("black"), false},
        {QStringLiteral("soft pink"), QStringLiteral("black"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        EXPECT_EQ(AppTheme::presetById(c.id).id, c.preset);
        EXPECT_EQ(AppTheme::isSupportedThemeId(c.id), c.supported);
    }
}

TEST(AppThemeTest, TextScaleIdsNormaliseWithAliases) {
    struct Case {
        OptText id;
        QString normalised;
        double factor;
        OptText stored;
    };
    // The default size is stored as nothing, and so is an unknown id such as huge. Some names are
    // aliases: LARGE becomes 110, and its factor is 110 / 100 = 1.1.
    const Case cases[] = {
        {std::nullopt, QStringLiteral("default"), 1.0, std::nullopt},
        {QStringLiteral("default"), QStringLiteral("default"), 1.0, std::nullopt},
        {QStringLiteral("DEFAULT"), QStringLiteral("default"), 1.0, std::nullopt},
        {QStringLiteral("100"), QStringLiteral("default"), 1.0, std::nullopt},
        {QStringLiteral("huge"), QStringLiteral("default"), 1.0, std::nullopt},
        {QStringLiteral("LARGE"), QStringLiteral("110"), 1.1, QStringLiteral("110")},
        {QStringLiteral("small"), QStringLiteral("90"), 0.9, QStringLiteral("90")},
        {QStringLiteral("xlarge"), QStringLiteral("120"), 1.2, QStringLiteral("120")},
        {QStringLiteral(" 120 "), QStringLiteral("120"), 1.2, QStringLiteral("120")},
        {QStringLiteral("50"), QStringLiteral("50"), 0.5, QStringLiteral("50")},
        {QStringLiteral("150"), QStringLiteral("150"), 1.5, QStringLiteral("150")},
    };
    for (const auto &c : cases) {
        // The trace names the row in a failure message; a missing id needs a text of its own.
        SCOPED_TRACE(c.id.value_or(QStringLiteral("<none>")).toStdString());
        EXPECT_EQ(AppTheme::normalizeTextScaleId(c.id), c.normalised);
        EXPECT_DOUBLE_EQ(AppTheme::resolveTextScale(c.id), c.factor);
        EXPECT_EQ(AppTheme::textScaleIdForStorage(c.id), c.stored);
    }
}

TEST(AppThemeTest, ScreenFontIdsNormaliseAndResolveFamilies) {
    struct Case {
        OptText id;
        QString normalised;
        QString family;
        OptText stored;
    };
    // An id that is not known resolves to the default family and is stored as nothing, so a saved
    // id is one that can be resolved again.
    const Case cases[] = {
        {std::nullopt, QStringLiteral("default"), QStringLiteral("Segoe UI"), std::nullopt},
        {QStringLiteral("Default "), QStringLiteral("default"), QStringLiteral("Segoe UI"),
         std::nullopt},
        {QStringLiteral("MALGUN-GOTHIC"), QStringLiteral("malgun-gothic"),
         QStringLiteral("Malgun Gothic"), QStringLiteral("malgun-gothic")},
        // A family name is not an id.
        {QStringLiteral("Malgun Gothic"), QStringLiteral("default"), QStringLiteral("Segoe UI"),
         std::nullopt},
        {QStringLiteral("nanum-square-round"), QStringLiteral("nanum-square-round"),
         QStringLiteral("NanumSquareRound"), QStringLiteral("nanum-square-round")},
        {QStringLiteral(" nanum-gothic"), QStringLiteral("nanum-gothic"),
         QStringLiteral("NanumGothic"), QStringLiteral("nanum-gothic")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id.value_or(QStringLiteral("<none>")).toStdString());
        EXPECT_EQ(AppTheme::normalizeScreenFontId(c.id), c.normalised);
        // The family is the one asked for, installed or not: the rows for Segoe UI must also hold
        // on machines without it.
        EXPECT_EQ(AppTheme::resolveFontFamily(c.id), c.family);
        EXPECT_EQ(AppTheme::screenFontIdForStorage(c.id), c.stored);
    }
}

TEST(AppThemeTest, OptionListsInDisplayOrder) {
    QStringList fonts;
    // Joined into one text, the labels are checked for wording, number and order in one
    // comparison.
    for (const auto &o : AppTheme::screenFontOptions()) fonts << o.label;
    EXPECT_EQ(fonts.join(QLatin1Char('|')),
              QStringLiteral(
                  "기본|맑은 고딕|Bahnschrift|Noto Sans KR|Noto Serif KR|나눔고딕|나눔바른고딕|"
                  "나눔명조|나눔스퀘어|나눔스퀘어라운드"));
    QStringList scales;
    for (const auto &o : AppTheme::textScaleOptions()) scales << o.label;
    EXPECT_EQ(scales.join(QLatin1Char('|')),
              QStringLiteral("기본 (100%)|50%|60%|70%|80%|90%|110%|120%|130%|140%|150%"));
}

TEST(AppThemeTest, ForegroundForFollowsLuminance) {
    const QColor dark(0x0F, 0x17, 0x2A);
    const QColor white(Qt::white);
    struct Case {
        QColor background;
        QColor expected;
    };
    // In sRGB relative luminance the hotpink accent is about 0.25 and the accent of black about
    // 0.37, so the change from white to dark text must fall between these two.
    const Case cases[] = {
        {QColor(0xFF, 0xFF, 0xFF), dark},  {QColor(0, 0, 0), white},
        {QColor(0x58, 0xA6, 0xFF), dark},   // accent of black
        {QColor(0xE7, 0xBE, 0x4F), dark},   // accent of pastelyellow
        {QColor(0x1D, 0x4E, 0xD8), white},  // accent of white
        {QColor(0xFF, 0x2D, 0x8D), white},  // accent of hotpink
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.background.name().toStdString());
        EXPECT_EQ(AppTheme::foregroundFor(c.background), c.expected);
    }
}

// Returns the text between the braces of the filled button rule. The selectors must appear in the
// sheet exactly as written here; without a match the result is empty and the callers' checks fail.
QString filledButtonRule(const QString &sheet) {
    const QRegularExpression re(QStringLiteral(
        R"(QPushButton\[variant="filled"\], QPushButton\[variant="raised"\] \{([^}]*)\})"));
    return re.match(sheet).captured(1);
}

TEST(AppThemeTest, BuiltThemeCarriesPresetColoursEverywhere) {
    for (const auto &preset : AppColors::presets()) {
        SCOPED_TRACE(preset.id.toStdString());
        const ScreenTheme theme = AppTheme::buildTheme(preset, std::nullopt);
        EXPECT_EQ(theme.colors.id, preset.id);
        EXPECT_EQ(theme.palette.color(QPalette::Active, QPalette::Window), preset.background);
        EXPECT_EQ(theme.palette.color(QPalette::Active, QPalette::Highlight), preset.accent);
        EXPECT_EQ(theme.palette.color(QPalette::Active, QPalette::HighlightedText),
                  AppTheme::foregroundFor(preset.accent));
        EXPECT_EQ(theme.palette.color(QPalette::Active, QPalette::Text), preset.text);
        // Every placeholder was filled.
        EXPECT_FALSE(theme.styleSheet.contains(
            QRegularExpression(QStringLiteral(R"(\{[A-Za-z]+(:[0-9.]+)?\})"))));
        const QString filled = filledButtonRule(theme.styleSheet);
        EXPECT_TRUE(filled.contains(QStringLiteral("background-color: ") + preset.accent.name()));
        // The text background-color: also contains color:, so this would match the background as
        // well if both colours were the same.
        EXPECT_TRUE(filled.contains(QStringLiteral("color: ") +
                                    AppTheme::foregroundFor(preset.accent).name()));
    }
}

TEST(AppThemeTest, FilledButtonsTakeWhiteOnDarkAccentAndInkOnLightAccent) {
    const QString onWhite = filledButtonRule(
        AppTheme::buildTheme(AppTheme::presetById(QStringLiteral("white")), std::nullopt)
            .styleSheet);
    // The leading space keeps background-color: from matching, where a hyphen stands before
    // color:. The accent of white, #1D4ED8, is dark enough for white text.
    EXPECT_TRUE(onWhite.contains(QStringLiteral(" color: #ffffff"))) << onWhite.toStdString();
    const QString onBlack = filledButtonRule(
        AppTheme::buildTheme(AppTheme::presetById(QStringLiteral("black")), std::nullopt)
            .styleSheet);
    EXPECT_TRUE(onBlack.contains(QStringLiteral(" color: #0f172a"))) << onBlack.toStdString();
}

TEST(AppThemeTest, TextScaleScalesFontsButNotPaddings) {
    const AppColors &preset = AppColors::presets().front();
    const ScreenTheme normal = AppTheme::buildTheme(preset, std::nullopt, 1.0);
    const ScreenTheme large = AppTheme::buildTheme(preset, std::nullopt, 1.5);
    // 14 * 1.5 = 21, and the title size below goes from 20 to 30 in the same way.
    EXPECT_EQ(normal.font.pixelSize(), 14);
    EXPECT_EQ(large.font.pixelSize(), 21);
    EXPECT_TRUE(
        normal.styleSheet.contains(QStringLiteral("QLabel[textRole=\"topBarTitle\"] { color: ") +
                                   preset.text.name() + QStringLiteral("; font-size: 20px;")));
    EXPECT_TRUE(
        large.styleSheet.contains(QStringLiteral("QLabel[textRole=\"topBarTitle\"] { color: ") +
                                  preset.text.name() + QStringLiteral("; font-size: 30px;")));
    // Scaled as well, 13px 16px would have turned into 19.5px 24px.
    EXPECT_TRUE(large.styleSheet.contains(QStringLiteral("padding: 13px 16px")));
}

TEST(AppThemeTest, FontChainEndsInInstalledKoreanFamilies) {
    // The result depends on the fonts of the machine, so the test is skipped where the expected
    // Korean family is absent.
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(QStringLiteral("Noto Sans CJK KR"))) {
        GTEST_SKIP() << "Noto Sans CJK KR is not installed";
    }
    // Segoe UI is a Windows font: the Korean fallbacks take over here.
    const QStringList chain = AppTheme::installedFontFamilies(std::nullopt);
    // An empty list must stop the test here, as front() may not be called on it.
    ASSERT_FALSE(chain.isEmpty());
    EXPECT_EQ(chain.front(), QStringLiteral("Noto Sans CJK KR"));
    if (installed.contains(QStringLiteral("NanumGothic"))) {
        const QStringList nanum = AppTheme::installedFontFamilies(QStringLiteral("nanum-gothic"));
        // The chosen family leads the chain and must not come up again among the fallbacks.
        EXPECT_EQ(nanum.front(), QStringLiteral("NanumGothic"));
        EXPECT_EQ(nanum.count(QStringLiteral("NanumGothic")), 1);
    }
    const ScreenTheme theme = AppTheme::buildTheme(AppColors::presets().front(), std::nullopt);
    EXPECT_EQ(theme.fontFamily, QStringLiteral("Noto Sans CJK KR"));
    // QFontInfo reports the font that was really matched, not the one requested, and the glyph
    // check shows that it can draw Hangul.
    EXPECT_EQ(QFontInfo(theme.font).family(), QStringLiteral("Noto Sans CJK KR"));
    EXPECT_TRUE(QFontMetrics(theme.font).inFontUcs4(U'한'));
}

TEST(AppStyleSheetTest, BlendMixesTowardTheOverlay) {
    const QColor base(0, 0, 0);
    const QColor over(200, 100, 50);
    // The amount is the overlay's share: at 0.5, 200 over 0 gives 100 and 50 gives 25.
    EXPECT_EQ(AppStyleSheet::blend(base, over, 0.0), base);
    EXPECT_EQ(AppStyleSheet::blend(base, over, 1.0), over);
    EXPECT_EQ(AppStyleSheet::blend(base, over, 0.5), QColor(100, 50, 25));
}

}  // namespace
