/*
 * Draws a cell's text as a rounded button and emits clicked with the row when it is released upon.
 * Nothing is stored per cell: the text comes from the model each time, and an empty text means no
 * button. Painting and hit testing share buttonBox, so the area that reacts is the one drawn.
 */
#include "ui/components/cell_button_delegate.h"

#include "theme/app_colors.h"
#include "ui/components/color_opacity.h"
#include "ui/components/ui_fonts.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kPadX = 12;
constexpr int kHeight = 26;

}  // namespace

// Centres the button and shrinks it to a small cell. Text 40 wide in a 100 by 30 cell at the
// origin gives a width of min(96, 64) = 64, a height of min(28, 26) = 26 and a top left corner at
// (17, 1).
QRect CellButtonDelegate::buttonBox(const QRect &cell, const QString &text) {
    const QFontMetrics metrics(UiFonts::smallBody(QFont::DemiBold));
    const int width = std::min(cell.width() - 4, metrics.horizontalAdvance(text) + 2 * kPadX);
    const int height = std::min(cell.height() - 2, kHeight);
    return {cell.center().x() - width / 2, cell.center().y() - height / 2, width, height};
}

void CellButtonDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const {
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    const QString text = plain.text;
    // Cleared after the copy was taken, or the style would draw the text a second time beneath the
    // button.
    plain.text.clear();
    // The row's own background and selection without the text, then the button over it.
    const QWidget *view = plain.widget;
    QStyle *style = view != nullptr ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, view);
    if (text.isEmpty()) return;
    const AppColors &colors = AppColors::current();
    const QRect box = buttonBox(option.rect, text);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(box), 8, 8);
    // The state belongs to the whole cell, so the button brightens even while the pointer is
    // beside it.
    const bool hovered = (option.state & QStyle::State_MouseOver) != 0;
    painter->fillPath(shape, withOpacity(colors.accent, hovered ? 0.18 : 0.10));
    painter->setFont(UiFonts::smallBody(QFont::DemiBold));
    painter->setPen(colors.accent);
    painter->drawText(box, Qt::AlignCenter, text);
    painter->restore();
}

QSize CellButtonDelegate::sizeHint(const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const {
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    const QFontMetrics metrics(UiFonts::smallBody(QFont::DemiBold));
    // Leaves 16 beyond the padded text: 40 wide text asks for 80, more than the 64 its button
    // needs plus the 4 that buttonBox keeps free.
    const int width =
        metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 2 * kPadX + 16;
    return {std::max(base.width(), width), std::max(base.height(), kHeight + 6)};
}

bool CellButtonDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                     const QStyleOptionViewItem &option, const QModelIndex &index) {
    if (event->type() != QEvent::MouseButtonRelease) {
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QString text = index.data(Qt::DisplayRole).toString();
    // Releases of another button, on an empty cell or beside the drawn box return false, which
    // leaves them unhandled here.
    if (mouse->button() != Qt::LeftButton || text.isEmpty() ||
        !buttonBox(option.rect, text).contains(mouse->position().toPoint())) {
        return false;
    }
    Q_EMIT clicked(index.row());
    return true;
}
