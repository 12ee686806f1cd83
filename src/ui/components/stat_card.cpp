/*
 * Shows a figure with its caption and icon on a card it paints itself, and acts as a button when
 * it has an action. Child colours are set by a restyle that runs at once and again on a palette
 * change, while paintEvent reads the current colours each time. Whether onTap_ is set decides the
 * chevron, cursor, focus, highlight and input handling. Mouse and keyboard both end in activate().
 */
#include "ui/components/stat_card.h"

#include "ui/components/component_icons.h"
#include "ui/components/guarded_call.h"
#include "theme/app_colors.h"
#include "ui/components/color_opacity.h"
#include "ui/components/text_colour.h"
#include "ui/components/theme_follower.h"
#include "ui/components/ui_fonts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int kTile = 44;
constexpr int kCardRadius = 14;

// The tinted square that carries the card's icon.
void paintIconTile(QLabel *tile, const QIcon &icon, const QColor &color) {
    tile->setPixmap(ComponentIcons::tinted(icon, 22, color, tile->devicePixelRatioF()));
    // HexArgb keeps the alpha in the colour name. The default format drops it, and the tile would
    // turn opaque.
    tile->setStyleSheet(
        QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(withOpacity(color, 0.12).name(QColor::HexArgb),
                 withOpacity(color, 0.24).name(QColor::HexArgb)));
}

}  // namespace

StatCard::StatCard(const QString &label, const QString &value, const QIcon &icon,
                   std::optional<QColor> color, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent), color_(std::move(color)), onTap_(std::move(onTap)),
      label_(new QLabel(label, this)), value_(new QLabel(value, this)) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(14);
    auto *tile = new QLabel(this);
    tile->setFixedSize(kTile, kTile);
    tile->setAlignment(Qt::AlignCenter);
    row->addWidget(tile, 0, Qt::AlignVCenter);

    label_->setTextFormat(Qt::PlainText);
    label_->setFont(UiFonts::smallBody(QFont::DemiBold));
    value_->setTextFormat(Qt::PlainText);
    value_->setFont(UiFonts::sized(18, QFont::ExtraBold));

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(label_);
    texts->addWidget(value_);
    row->addLayout(texts, 1);

    QLabel *chevron = nullptr;
    // Tests the member, not the parameter, which has been moved from by now. An empty function
    // counts as false.
    if (onTap_) {
        chevron = new QLabel(this);
        row->addWidget(chevron, 0, Qt::AlignVCenter);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }
    setAccessibleName(label);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // The icon is captured by value because the restyle outlives the constructor's arguments. The
    // chevron is null on a card without an action, hence the check inside.
    ThemeFollower::attach(this, [this, tile, icon, chevron] {
        const AppColors &colors = AppColors::current();
        paintIconTile(tile, icon, tint());
        setTextColour(label_, colors.textMuted);
        setTextColour(value_, colors.text);
        if (chevron) {
            chevron->setPixmap(ComponentIcons::tinted(ComponentIcons::chevronRight(), 18,
                                                      colors.textFaint, devicePixelRatioF()));
        }
    });
}

QColor StatCard::tint() const { return color_.value_or(AppColors::current().accent); }

QString StatCard::label() const { return label_->text(); }

QString StatCard::value() const { return value_->text(); }

void StatCard::activate() {
    if (onTap_) {
        guardedCall(this, onTap_);
    }
}

void StatCard::paintEvent(QPaintEvent *) {
    const AppColors &colors = AppColors::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // A 1-pixel pen is centred on its path, so the half-pixel inset keeps the whole border inside.
    // On a card 200 wide the path runs from 0.5 to 199.5 and the stroke covers 0 to 200.
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCardRadius, kCardRadius);
    painter.fillPath(card, colors.surface);
    if (onTap_ && (hovered_ || hasFocus())) {
        painter.fillPath(card, withOpacity(tint(), 0.06));
    }
    // Only a card with an action shows focus, by a border in its tint.
    painter.setPen(QPen(hasFocus() && onTap_ ? tint() : colors.border, 1));
    painter.drawPath(card);
}

void StatCard::mouseReleaseEvent(QMouseEvent *event) {
    // The release counts only inside the card, so dragging off before letting go cancels the
    // click.
    if (onTap_ && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        activate();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void StatCard::keyPressEvent(QKeyEvent *event) {
    // Return is the main key and Enter the one on the keypad; Qt reports them as different keys.
    if (onTap_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                   event->key() == Qt::Key_Space)) {
        activate();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StatCard::enterEvent(QEnterEvent *event) {
    hovered_ = true;
    // The highlight is drawn only in paintEvent, so a change of hovered_ needs a repaint to show.
    update();
    QWidget::enterEvent(event);
}

void StatCard::leaveEvent(QEvent *event) {
    hovered_ = false;
    update();
    QWidget::leaveEvent(event);
}
