/*
 * Lays out a lock tile beside the notice text and paints a rounded, warning-tinted box behind
 * them. The child widgets get their colours from the theme callback, while the box reads the
 * current theme at each paint.
 */
#include "ui/components/vault_banner.h"

#include "ui/components/component_icons.h"
#include "theme/app_colors.h"
#include "ui/components/color_opacity.h"
#include "ui/components/text_colour.h"
#include "ui/components/theme_follower.h"
#include "ui/components/ui_fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

const QString VaultBanner::kText = QStringLiteral(
    "주민번호·연락처·계좌·급여 금액은 기본으로 가려 둡니다. 표시를 눌러야 보입니다.");

VaultBanner::VaultBanner(QWidget *parent) : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(10);

    auto *tile = new QLabel(this);
    tile->setAlignment(Qt::AlignCenter);
    // The 18-pixel icon with 6 pixels free on each side, 30 in all.
    tile->setFixedSize(18 + 12, 18 + 12);
    row->addWidget(tile, 0, Qt::AlignVCenter);

    auto *text = new QLabel(kText, this);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFont(UiFonts::sized(13, QFont::DemiBold));
    row->addWidget(text, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // The tinted pixmap and the style sheet hold fixed colours, so they have to be made again for
    // each theme.
    ThemeFollower::attach(this, [this, tile, text] {
        const AppColors &colors = AppColors::current();
        tile->setPixmap(ComponentIcons::tinted(ComponentIcons::lock(), 18, colors.warning,
                                               devicePixelRatioF()));
        tile->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 8px; }")
                                .arg(withOpacity(colors.warning, 0.16).name(QColor::HexArgb)));
        setTextColour(text, colors.text);
    });
}

void VaultBanner::paintEvent(QPaintEvent *) {
    const QColor warning = AppColors::current().warning;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    // The half-pixel inset centres the 1-pixel outline on whole pixels and keeps it inside the
    // widget: a width of 100 is drawn from 0.5 to 99.5.
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.fillPath(box, withOpacity(warning, 0.10));
    painter.setPen(QPen(withOpacity(warning, 0.30), 1));
    painter.drawPath(box);
}
