/*
 * Lays out a title that takes the spare width, followed by four icon buttons whose clicks are
 * passed on as the bar's own signals, so the owner decides what they do. The icons are pixmaps
 * tinted with a theme colour, so they are made at construction and again on each palette change.
 * The background and bottom line read the current colours at every repaint and need no such
 * refresh.
 */
#include "ui/shell/shell_top_bar.h"

#include "theme/app_colors.h"
#include "ui/components/shell_icons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace {

// Leaves the icon empty; restyle() supplies it in the theme's tint.
QToolButton *iconButton(const QString &tooltip, const QString &name, QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setToolTip(tooltip);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIconSize(QSize(22, 22));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

ShellTopBar::ShellTopBar(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("shellTopBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 8, 8);
    row->setSpacing(2);
    title_ = new QLabel(this);
    // Markup characters in a title are shown as typed instead of being read as rich text.
    title_->setTextFormat(Qt::PlainText);
    title_->setProperty("textRole", QStringLiteral("topBarTitle"));
    row->addWidget(title_, 1);
    theme_ = iconButton(QStringLiteral("화면 스타일"), QStringLiteral("topThemeButton"), this);
    manual_ =
        iconButton(QStringLiteral("사용설명서 (F1)"), QStringLiteral("topManualButton"), this);
    about_ = iconButton(QStringLiteral("프로그램 정보"), QStringLiteral("topAboutButton"), this);
    search_ = iconButton(QStringLiteral("검색 (Ctrl+K)"), QStringLiteral("topSearchButton"), this);
    for (QToolButton *button : {theme_, manual_, about_, search_}) {
        row->addWidget(button);
    }
    connect(theme_, &QToolButton::clicked, this, &ShellTopBar::themeRequested);
    connect(manual_, &QToolButton::clicked, this, &ShellTopBar::manualRequested);
    connect(about_, &QToolButton::clicked, this, &ShellTopBar::aboutRequested);
    connect(search_, &QToolButton::clicked, this, &ShellTopBar::searchRequested);
    // Has to come after the buttons exist, since restyle() sets an icon on all four.
    restyle();
}

void ShellTopBar::setTitle(const QString &title) { title_->setText(title); }

QString ShellTopBar::title() const { return title_->text(); }

void ShellTopBar::restyle() {
    const AppColors &colors = AppColors::current();
    const qreal dpr = devicePixelRatioF();
    theme_->setIcon(QIcon(ShellIcons::pixmap(ShellIcon::palette, 22, colors.textMuted, dpr)));
    manual_->setIcon(QIcon(ShellIcons::pixmap(ShellIcon::book, 22, colors.textMuted, dpr)));
    about_->setIcon(QIcon(ShellIcons::pixmap(ShellIcon::info, 22, colors.textMuted, dpr)));
    search_->setIcon(QIcon(ShellIcons::pixmap(ShellIcon::search, 22, colors.textMuted, dpr)));
}

void ShellTopBar::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    // The tint is baked into the pixmaps, so a palette change alone would leave the old colour.
    if (event->type() == QEvent::PaletteChange) {
        restyle();
    }
}

void ShellTopBar::paintEvent(QPaintEvent *) {
    const AppColors &colors = AppColors::current();
    QPainter p(this);
    p.fillRect(rect(), colors.surface);
    // One pixel along the bottom edge: at a height of 48 it fills y 47 to 48.
    p.fillRect(QRectF(0, height() - 1, width(), 1), colors.border);
}
