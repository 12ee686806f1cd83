/*
 * Fills a card with a lock icon and, beside it, a fixed title over a message that the caller sets
 * through the returned pointer. The card owns the widgets, so the pointers last only as long as it
 * does.
 */
#include "ui/components/read_only_notice.h"

#include "theme/app_colors.h"
#include "ui/components/theme_follower.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/shell_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ReadOnlyNotice ReadOnlyNotice::fill(QWidget *card) {
    ReadOnlyNotice notice;
    notice.row = new QHBoxLayout(card);
    notice.row->setContentsMargins(16, 12, 16, 12);
    auto *lock = new QLabel(card);
    // The pixmap's colour is fixed when it is made, so a change of theme needs a new one.
    ThemeFollower::attach(lock, [lock] {
        lock->setPixmap(ShellIcons::pixmap(ShellIcon::lockClosed, 22, AppColors::current().accent,
                                           lock->devicePixelRatioF()));
    });
    notice.row->addWidget(lock, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(QStringLiteral("읽기 전용"), card);
    title->setFont(UiFonts::body(QFont::Bold));
    texts->addWidget(title);
    notice.text = new QLabel(card);
    notice.text->setTextFormat(Qt::PlainText);
    notice.text->setWordWrap(true);
    texts->addWidget(notice.text);
    // The stretch of 1 gives the texts the spare width, so what a caller appends sits at the right
    // edge.
    notice.row->addLayout(texts, 1);
    return notice;
}
