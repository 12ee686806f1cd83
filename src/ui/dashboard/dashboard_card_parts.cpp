/*
 * Builds the frame, header row and buttons that dashboard cards are put together from. Theme
 * colours are read once, while a part is built, and end up in pixmaps and in the tonal style
 * sheet, so parts have to be built again after a theme switch.
 */
#include "ui/dashboard/dashboard_card_parts.h"

#include "theme/app_colors.h"
#include "ui/components/color_opacity.h"
#include "ui/components/component_icons.h"
#include "ui/components/plain_label.h"
#include "ui/components/ui_fonts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kButtonIcon = 18;
constexpr int kHeaderIcon = 22;

QPushButton *makeButton(const QString &text, QWidget *parent, const QIcon &icon,
                        const QColor &iconColor) {
    auto *button = new QPushButton(text, parent);
    // Without an icon the button stays text only. The pixmap is drawn at the parent's pixel ratio
    // to stay sharp on scaled screens.
    if (!icon.isNull()) {
        button->setIcon(QIcon(
            ComponentIcons::tinted(icon, kButtonIcon, iconColor, parent->devicePixelRatioF())));
        button->setIconSize(QSize(kButtonIcon, kButtonIcon));
    }
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

QVBoxLayout *DashboardCardParts::dressCard(QFrame *card, const QString &objectName, int spacing) {
    card->setObjectName(objectName);
    card->setProperty("frameRole", QStringLiteral("card"));
    // Installs itself as the card's layout, so the card must not have one yet.
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(spacing);
    return column;
}

QHBoxLayout *DashboardCardParts::header(QWidget *card, DashboardIcon icon, const QString &title,
                                        QLabel **titleLabel) {
    const AppColors &colors = AppColors::current();
    // Has no parent until the caller adds it to a layout, which then owns it; the labels already
    // belong to the card.
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    auto *mark = new QLabel(card);
    mark->setPixmap(ComponentIcons::tinted(DashboardIcons::icon(icon), kHeaderIcon, colors.accent,
                                           card->devicePixelRatioF()));
    row->addWidget(mark, 0, Qt::AlignVCenter);
    QLabel *label = plainLabel(title, UiFonts::mediumTitle(QFont::ExtraBold), colors.text, card);
    row->addWidget(label, 1, Qt::AlignVCenter);
    // Only callers that change the title later need to pass a pointer for it.
    if (titleLabel != nullptr) {
        *titleLabel = label;
    }
    return row;
}

// The fill deepens from 16 % of the accent to 24 % on hover and 32 % when pressed. The colours are
// written as HexArgb because the plain name would drop the opacity.
QPushButton *DashboardCardParts::tonal(const QString &text, QWidget *parent, const QIcon &icon) {
    const AppColors &colors = AppColors::current();
    QPushButton *button = makeButton(text, parent, icon, colors.accent);
    // The application sheet has no tonal variant; only the colours differ from its buttons.
    button->setStyleSheet(
        QStringLiteral(
            "QPushButton { background-color: %1; color: %2; border: none; font-weight: 700; }"
            "QPushButton:hover { background-color: %3; }"
            "QPushButton:pressed { background-color: %4; }")
            .arg(withOpacity(colors.accent, 0.16).name(QColor::HexArgb), colors.text.name(),
                 withOpacity(colors.accent, 0.24).name(QColor::HexArgb),
                 withOpacity(colors.accent, 0.32).name(QColor::HexArgb)));
    return button;
}

// Sets no style sheet of its own, so the look comes from the application's.
QPushButton *DashboardCardParts::outlined(const QString &text, QWidget *parent, const QIcon &icon) {
    return makeButton(text, parent, icon, AppColors::current().text);
}
