/*
 * Builds a page's back button, whose icon is drawn in the theme's text colour by the callback
 * given to ThemeFollower.
 */
#include "ui/components/back_button.h"

#include "theme/app_colors.h"
#include "ui/components/theme_follower.h"
#include "ui/components/page_stack.h"
#include "ui/components/shell_icons.h"

#include <QIcon>
#include <QToolButton>

QToolButton *makeBackButton(QWidget *page) {
    auto *back = new QToolButton(page);
    back->setObjectName(QStringLiteral("backButton"));
    back->setToolTip(QStringLiteral("뒤로"));
    back->setIconSize(QSize(22, 22));
    ThemeFollower::attach(back, [back] {
        back->setIcon(QIcon(ShellIcons::pixmap(ShellIcon::back, 22, AppColors::current().text,
                                               back->devicePixelRatioF())));
    });
    // The stack is looked up on the click, so the button can be made before its page is pushed;
    // without a stack nothing happens.
    QObject::connect(back, &QToolButton::clicked, page, [page] {
        if (PageStack *stack = PageStack::of(page)) stack->pop(page);
    });
    return back;
}
