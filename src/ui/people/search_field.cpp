/*
 * Sets up the search box and has its icon drawn in the theme's muted colour.
 */
#include "ui/people/search_field.h"

#include "theme/app_colors.h"
#include "ui/components/theme_follower.h"
#include "ui/components/shell_icons.h"

#include <QAction>

SearchField::SearchField(const QString &hint, QWidget *parent) : QLineEdit(parent) {
    setPlaceholderText(hint);
    setMinimumHeight(40);
    // Starts with an empty icon, which the callback below fills in.
    QAction *icon = addAction(QIcon(), QLineEdit::LeadingPosition);
    ThemeFollower::attach(this, [this, icon] {
        icon->setIcon(QIcon(ShellIcons::pixmap(
            ShellIcon::search, 18, AppColors::current().textMuted, devicePixelRatioF())));
    });
}
