/*
 * Builds a fixed screen once, in the constructor: a header row with the title and, on request, a
 * back button, then an empty column, then the notice. addTopWidget fills that column later, so
 * widgets added after construction still land between header and notice, in the order of the
 * calls.
 */
#include "ui/shell/placeholder_page.h"

#include "theme/app_colors.h"
#include "ui/components/empty_state.h"
#include "ui/components/theme_follower.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/shell_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString &title, bool withBackButton, QWidget *parent)
    : QWidget(parent), title_(title) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 20, 24, 20);
    outer->setSpacing(12);
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    if (withBackButton) {
        auto *back = new QToolButton(this);
        back->setObjectName(QStringLiteral("backButton"));
        back->setToolTip(QStringLiteral("뒤로"));
        back->setIconSize(QSize(22, 22));
        // The pixmap is drawn in the current text colour, so the drawing is handed over as a step
        // that can be repeated when the theme changes.
        ThemeFollower::attach(back, [back] {
            back->setIcon(QIcon(ShellIcons::pixmap(ShellIcon::back, 22, AppColors::current().text,
                                                   back->devicePixelRatioF())));
        });
        connect(back, &QToolButton::clicked, this, [this] {
            // Looked up at click time, because the page may join a stack only after it is built;
            // without a stack the click does nothing.
            if (PageStack *stack = PageStack::of(this)) {
                stack->pop(this);
            }
        });
        header->addWidget(back);
    }
    auto *heading = new QLabel(title, this);
    // Keeps QLabel from rendering a title that contains markup as rich text.
    heading->setTextFormat(Qt::PlainText);
    heading->setProperty("textRole", QStringLiteral("topBarTitle"));
    header->addWidget(heading, 1);
    outer->addLayout(header);
    column_ = new QVBoxLayout;
    column_->setSpacing(12);
    outer->addLayout(column_);
    outer->addWidget(new EmptyState(ShellIcons::icon(ShellIcon::workspace), title_, notice(),
                                    nullptr, false, this),
                     1, Qt::AlignHCenter);
}

void PlaceholderPage::addTopWidget(QWidget *widget) { column_->addWidget(widget); }

QString PlaceholderPage::notice() {
    return QStringLiteral("이 화면은 다음 업데이트에서 제공됩니다.");
}
