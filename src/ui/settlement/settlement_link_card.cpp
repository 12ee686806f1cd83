/*
 * Lays out an icon, two texts and a chevron in a row and runs a callback when the card is clicked.
 */
#include "ui/settlement/settlement_link_card.h"

#include "theme/app_colors.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/shell_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

SettlementLinkCard::SettlementLinkCard(const QString &title, const QString &subtitle,
                                       std::function<void()> onTap, QWidget *parent)
    : QFrame(parent), onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("settlementLink"));
    setProperty("surface", QStringLiteral("card"));
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    auto *icon = new QLabel(this);
    // The accent colour and pixel ratio are read once, here; a later theme change needs a new
    // card.
    icon->setPixmap(
        ShellIcons::pixmap(ShellIcon::clock, 22, AppColors::current().accent, devicePixelRatioF()));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    auto *heading = new QLabel(title, this);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(UiFonts::body(QFont::Bold));
    texts->addWidget(heading);
    auto *line = new QLabel(subtitle, this);
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    texts->addWidget(line);
    // The texts take all spare width, which keeps the chevron at the right edge.
    row->addLayout(texts, 1);
    auto *chevron = new QLabel(QStringLiteral("›"), this);
    chevron->setFont(UiFonts::mediumTitle());
    row->addWidget(chevron);
}

void SettlementLinkCard::mouseReleaseEvent(QMouseEvent *event) {
    // Acts on release, so dragging off the card before letting go cancels the click. An empty
    // callback is skipped.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_)
        onTap_();
    // The card is still used after the callback, so the callback must not delete it directly;
    // deleteLater() is fine.
    QFrame::mouseReleaseEvent(event);
}
