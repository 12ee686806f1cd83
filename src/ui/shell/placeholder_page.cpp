#include "ui/shell/placeholder_page.h"

#include "theme/app_colors.h"
#include "ui/components/empty_state.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/shell_icons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString &title, bool withBackButton, QWidget *parent)
    : QWidget(parent), title_(title) {
    auto *outer = new QVBoxLayout(this);
    outer_ = outer;
    outer->setContentsMargins(24, 20, 24, 20);
    outer->setSpacing(12);
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    if (withBackButton) {
        auto *back = new QToolButton(this);
        back_ = back;
        back->setObjectName(QStringLiteral("backButton"));
        back->setToolTip(QStringLiteral("뒤로"));
        back->setIcon(QIcon(ShellIcons::pixmap(ShellIcon::back, 22, AppColors::current().text, devicePixelRatioF())));
        back->setIconSize(QSize(22, 22));
        connect(back, &QToolButton::clicked, this, [this] {
            if (PageStack *stack = PageStack::of(this)) {
                stack->pop(this);
            }
        });
        header->addWidget(back);
    }
    auto *heading = new QLabel(title, this);
    heading->setTextFormat(Qt::PlainText);
    heading->setProperty("textRole", QStringLiteral("topBarTitle"));
    header->addWidget(heading, 1);
    outer->addLayout(header);
    column_ = new QVBoxLayout;
    column_->setSpacing(12);
    outer->addLayout(column_);
    buildNotice();
}

void PlaceholderPage::buildNotice() {
    if (notice_) {
        outer_->removeWidget(notice_);
        notice_->deleteLater();
    }
    notice_ = new EmptyState(ShellIcons::icon(ShellIcon::workspace), title_, notice(), nullptr, false, this);
    outer_->addWidget(notice_, 1, Qt::AlignHCenter);
    if (back_) {
        back_->setIcon(QIcon(ShellIcons::pixmap(ShellIcon::back, 22, AppColors::current().text, devicePixelRatioF())));
    }
}

void PlaceholderPage::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        buildNotice();
    }
}

void PlaceholderPage::addTopWidget(QWidget *widget) { column_->addWidget(widget); }

QString PlaceholderPage::notice() { return QStringLiteral("이 화면은 다음 업데이트에서 제공됩니다."); }
