/*
 * Switches the theme under a page that is already shown and checks that its notice and back button
 * take the new colours while the widgets stay the same.
 */
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "ui/components/empty_state.h"
#include "ui/scoped_theme.h"
#include "ui/shell/placeholder_page.h"
#include "ui/shell/shell_icons.h"
#include "ui/theme_applier.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QToolButton>

namespace {

TEST(PlaceholderPageTest, KeepsItsNoticeAndBackButtonThroughAThemeSwitch) {
    // Starts from the light theme, so that the change to black is a real one.
    ScopedTheme light(QStringLiteral("white"));
    PlaceholderPage page(QStringLiteral("급여"), true);
    page.resize(1000, 700);
    page.show();
    auto *notice = page.findChild<EmptyState *>();
    ASSERT_NE(notice, nullptr);

    ThemeApplier::apply(
        AppTheme::buildTheme(AppTheme::presetById(QStringLiteral("black")), std::nullopt));
    QApplication::processEvents();
    const AppColors &colors = AppColors::current();
    ASSERT_EQ(colors.id, QStringLiteral("black"));

    // The same pointer means that the notice was recoloured, not replaced.
    EXPECT_EQ(page.findChild<EmptyState *>(), notice);
    const QLabel *title = nullptr;
    for (const QLabel *label : notice->findChildren<QLabel *>()) {
        title = label->text() == QStringLiteral("급여") ? label : title;
    }
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->palette().color(QPalette::WindowText), colors.text);
    auto *back = page.findChild<QToolButton *>(QStringLiteral("backButton"));
    ASSERT_NE(back, nullptr);
    // The icon is drawn again in the new text colour, at the button's own pixel ratio, to have
    // something to compare with.
    const QImage expected =
        ShellIcons::pixmap(ShellIcon::back, 22, colors.text, back->devicePixelRatioF()).toImage();
    // Converted to one image format first, because images in different formats do not compare as
    // equal.
    EXPECT_EQ(back->icon().pixmap(expected.size()).toImage().convertToFormat(expected.format()),
              expected);
}

}  // namespace
