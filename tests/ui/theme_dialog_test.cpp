/*
 * Drives the appearance dialog in its first-run and settings modes and checks what reaches the
 * controller, the settings file and the running application. A click on a card or a choice in a
 * box goes through the AppearanceController, which writes the file and signals the change; a
 * ThemeApplier listening to the controller then sets palette, style sheet and font. The first-run
 * mode cannot be left without a pick, while the settings mode saves each change at once and closes
 * freely. Tests with an applier alter application-wide state, so they start with an AppLookGuard.
 */
#include "app_look_guard.h"
#include "state/appearance_controller.h"
#include "support/store_kit.h"
#include "support/screen_picture.h"
#include "support/temp_home.h"
#include "ui/settings/appearance_settings_dialog.h"
#include "ui/settings/appearance_settings_panel.h"
#include "ui/settings/switch_row.h"
#include "ui/settings/theme_applier.h"
#include "ui/settings/theme_option_card.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <nlohmann/json.hpp>

namespace {

class ThemeDialogTest : public ::testing::Test {
protected:
    // The settings file has not been written yet, so the tests start from the defaults: the black
    // preset and no completed selection.
    void SetUp() override { holder.load(); }

    // Finds a card by its object name and gives null for an unknown id.
    ThemeOptionCard *card(AppearanceSettingsDialog &dialog, const QString &id) {
        return dialog.findChild<ThemeOptionCard *>(QStringLiteral("themeCard_") + id);
    }
    // Reads the disk on each call, so a check sees what was really saved and not what the
    // controller holds in memory.
    nlohmann::json file() const { return testsupport::jsonFile(path); }
    int selectedCount(AppearanceSettingsDialog &dialog) {
        int n = 0;
        for (ThemeOptionCard *c : dialog.panel()->cards()) {
            n += c->isSelected() ? 1 : 0;
        }
        return n;
    }

    // Must stay above `holder`: members are initialised in the order of declaration, and the
    // controller is built from this path.
    QString path = QDir(testsupport::freshDir(QStringLiteral("dialog")))
                       .filePath(QStringLiteral("app_settings.json"));
    AppearanceController holder{AppearanceConfigService(path)};
};

TEST_F(ThemeDialogTest, FirstRunCannotBeDismissedAndClosesOnAPick) {
    ASSERT_FALSE(holder.config().hasCompletedThemeSelection);
    AppearanceSettingsDialog dialog(holder, true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("초기 화면 설정"));
    EXPECT_EQ(dialog.closeButton(), nullptr);
    EXPECT_EQ(dialog.panel()->fontBox(), nullptr);  // fonts and scales wait for the settings

    // Escape, close() and reject() are separate ways out of a dialog, and each has to be refused
    // until a theme has been picked.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(holder.config().hasCompletedThemeSelection);

    ThemeOptionCard *mint = card(dialog, QStringLiteral("mint"));
    ASSERT_NE(mint, nullptr);
    QTest::mouseClick(mint, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Memory and file are both checked, since a pick that was not written would bring the
    // first-run dialog back at the next start.
    EXPECT_EQ(holder.config().themeId, "mint");
    EXPECT_TRUE(holder.config().hasCompletedThemeSelection);
    EXPECT_EQ(file()["themeId"], "mint");
    EXPECT_EQ(file()["hasCompletedThemeSelection"], true);
}

TEST_F(ThemeDialogTest, FirstRunPickOfTheCurrentPresetStillCompletes) {
    AppearanceSettingsDialog dialog(holder, true);
    dialog.show();
    // The theme id stays black, so the one signal comes from the completed flag alone. Skipping
    // the update because the id is unchanged would leave the first run unfinished.
    QSignalSpy spy(&holder, &AppearanceController::changed);
    QTest::mouseClick(card(dialog, QStringLiteral("black")), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(holder.config().hasCompletedThemeSelection);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ThemeDialogTest, SettingsModeShowsTheStoredChoiceAndSavesEachChange) {
    AppearanceSettingsDialog dialog(holder, false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("화면 스타일"));
    ASSERT_NE(dialog.closeButton(), nullptr);
    EXPECT_EQ(dialog.closeButton()->toolTip(), QStringLiteral("닫기"));
    EXPECT_LE(dialog.width(), AppearanceSettingsDialog::kMaxWidth);
    EXPECT_LE(dialog.height(), AppearanceSettingsDialog::kMaxHeight);

    ASSERT_NE(dialog.panel()->fontBox(), nullptr);
    ASSERT_NE(dialog.panel()->scaleBox(), nullptr);
    EXPECT_EQ(dialog.panel()->fontBox()->currentText(), QStringLiteral("기본"));
    EXPECT_EQ(dialog.panel()->scaleBox()->currentText(), QStringLiteral("기본 (100%)"));
    EXPECT_EQ(selectedCount(dialog), 1);
    EXPECT_TRUE(card(dialog, QStringLiteral("black"))->isSelected());
    auto *badge = dialog.findChild<QLabel *>(QStringLiteral("presetBadge"));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->text(), QStringLiteral("블랙"));

    // The stored preset again: nothing is written.
    QFile::remove(path);
    QTest::mouseClick(card(dialog, QStringLiteral("black")), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(path));

    QTest::mouseClick(card(dialog, QStringLiteral("lilac")), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(file()["themeId"], "lilac");
    // The old card must lose its mark when the new one gains it, so the count stays at one.
    EXPECT_EQ(selectedCount(dialog), 1);
    EXPECT_TRUE(card(dialog, QStringLiteral("lilac"))->isSelected());
    EXPECT_EQ(badge->text(), QStringLiteral("라일락"));
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("brightnessBadge"))->text(),
              QStringLiteral("라이트"));

    // The fields are made anew after each change: look them up each time.
    const auto choose = [&dialog](QComboBox *(AppearanceSettingsPanel::*box)() const,
                                  const QString &label) {
        QComboBox *combo = (dialog.panel()->*box)();
        const int index = combo->findText(label);
        ASSERT_GE(index, 0) << label.toStdString();
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so
        // the test emits it to act as one.
        Q_EMIT combo->activated(index);
    };
    choose(&AppearanceSettingsPanel::fontBox, QStringLiteral("나눔고딕"));
    choose(&AppearanceSettingsPanel::scaleBox, QStringLiteral("120%"));
    EXPECT_EQ(file()["screenFontId"], "nanum-gothic");
    EXPECT_EQ(file()["textScaleId"], "120");
    EXPECT_EQ(dialog.panel()->fontBox()->currentText(), QStringLiteral("나눔고딕"));
    EXPECT_EQ(dialog.panel()->scaleBox()->currentText(), QStringLiteral("120%"));

    choose(&AppearanceSettingsPanel::fontBox, QStringLiteral("기본"));
    choose(&AppearanceSettingsPanel::scaleBox, QStringLiteral("기본 (100%)"));
    // A default choice is stored by leaving its key out, so going back to the default removes the
    // key from the file.
    EXPECT_FALSE(file().contains("screenFontId"));
    EXPECT_FALSE(file().contains("textScaleId"));
    EXPECT_DOUBLE_EQ(holder.textScale(), 1.0);

    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ThemeDialogTest, CloseButtonClosesOutsideTheFirstRun) {
    AppearanceSettingsDialog dialog(holder, false);
    dialog.show();
    QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // Closing by the button counts as rejected, although changes made in the dialog would already
    // have been saved.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ThemeDialogTest, ApplierRestylesTheRunningApplication) {
    // Declared before the applier and so destroyed after it, when the applier can no longer
    // restyle the application.
    const AppLookGuard look;
    ThemeApplier applier(holder);
    // The constructor applies the current theme at once; the updates below then reach the
    // application through the controller without another call.
    EXPECT_EQ(AppColors::current().id, "black");
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), AppColors::current().background);

    holder.updateThemeId(QStringLiteral("white"));
    EXPECT_EQ(AppColors::current().id, "white");
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0xF4, 0xF7, 0xFB));
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("#1d4ed8")));

    holder.updateTextScaleId(QStringLiteral("150"));
    // The body font is 14 pixels at the default scale, and 14 x 1.5 = 21.
    EXPECT_EQ(QApplication::font().pixelSize(), 21);
    holder.updateTextScaleId(QStringLiteral("default"));
    EXPECT_EQ(QApplication::font().pixelSize(), 14);
}

TEST_F(ThemeDialogTest, LabelsWithTheirOwnFontFollowANewTextScale) {
    const AppLookGuard look;
    ThemeApplier applier(holder);
    SwitchRow row(QStringLiteral("근태"), QStringLiteral("출퇴근과 근태 화면"), true, {});
    // Looks the label up anew on each call, so the check also holds if the row rebuilds its
    // children.
    const auto titleOf = [&row] { return row.findChildren<QLabel *>().front(); };
    ASSERT_EQ(QApplication::font().pixelSize(), 14);
    ASSERT_EQ(titleOf()->font().pixelSize(), 14);
    // The weight is the label's own. A new scale has to change the size and keep it, which
    // replacing the label's font with the application font would not do.
    ASSERT_EQ(titleOf()->font().weight(), QFont::DemiBold);

    // Up and back again: the sizes follow the scale and do not drift.
    struct Step {
        const char *scale;
        int body;
    };
    // Going to 150 twice exposes a size worked out from the previous one: starting from 21, the
    // default would stay at 21 and the third step would give 31.5.
    for (const Step step : {Step{"150", 21}, Step{"default", 14}, Step{"150", 21}}) {
        holder.updateTextScaleId(QString::fromLatin1(step.scale));
        EXPECT_EQ(titleOf()->font().pixelSize(), step.body) << step.scale;
        EXPECT_EQ(titleOf()->font().weight(), QFont::DemiBold);
    }
    holder.updateTextScaleId(QStringLiteral("default"));
}

TEST_F(ThemeDialogTest, DialogPaintsInTheAppliedThemeInAScreenshot) {
    const AppLookGuard look;
    ThemeApplier applier(holder);
    holder.updateThemeId(QStringLiteral("cream"));
    // Both modes share the preset applied above, and each pass builds a new dialog so that nothing
    // carries over from the other.
    for (bool firstRun : {false, true}) {
        AppearanceSettingsDialog dialog(holder, firstRun);
        dialog.resize(AppearanceSettingsDialog::kMaxWidth, AppearanceSettingsDialog::kMaxHeight);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QImage picture = dialog.grab().toImage();
        const QSize whole(AppearanceSettingsDialog::kMaxWidth,
                          AppearanceSettingsDialog::kMaxHeight);
        testsupport::savePicture(picture,
                                 firstRun ? QStringLiteral("themes/dialog-first-run.png")
                                          : QStringLiteral("themes/dialog-settings.png"),
                                 whole);
        testsupport::expectVisibleText(dialog, firstRun ? QStringLiteral("초기 화면 설정")
                                                        : QStringLiteral("화면 스타일"));
        // A point just inside the corner, clear of text and controls, where only the dialog's
        // background shows.
        EXPECT_EQ(picture.pixelColor(2, 2), holder.themeColors().surface);
        // The stored preset's card carries the selection outline in the theme's accent.
        ThemeOptionCard *selected = card(dialog, QStringLiteral("cream"));
        QTest::qWait(250);  // let the outline animation finish
        const QImage cardPicture = selected->grab().toImage();
        // Row 1 at half the width lies on the top outline and away from the rounded corners. The
        // ocean card is sampled at the same place to show that the accent marks the selected card
        // only.
        EXPECT_EQ(cardPicture.pixelColor(cardPicture.width() / 2, 1), holder.themeColors().accent);
        const QImage plain = card(dialog, QStringLiteral("ocean"))->grab().toImage();
        EXPECT_NE(plain.pixelColor(plain.width() / 2, 1), holder.themeColors().accent);
        if (!firstRun) {
            auto *scroll = dialog.findChild<QScrollArea *>();
            // Scrolls to the end for a second picture, since the font and scale fields are missing
            // from the first-run mode and may lie below the visible part here.
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            testsupport::savePicture(dialog, QStringLiteral("themes/dialog-settings-bottom.png"),
                                     whole);
            testsupport::expectVisibleText(dialog, QStringLiteral("화면 설정"));
        }
        // Ends the dialog directly with a result, because the first-run mode ignores close() and
        // reject().
        dialog.done(QDialog::Accepted);
    }
    holder.updateThemeId(QStringLiteral("black"));
}

}  // namespace
