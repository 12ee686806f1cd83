/*
 * Sizes and paints the rows of a list view from its model. sizeHint() measures a widget row by its
 * widget and gives other rows a fixed height; paint() draws a built row from its ListRow. paint()
 * works inwards from both edges, icon on the left and trailing text on the right, and gives the
 * title and subtitle what remains. trailingRect() repeats the trailing text's geometry for code
 * that has no painter.
 */
#include "ui/components/list_row_delegate.h"

#include "ui/components/component_icons.h"
#include "ui/components/sectioned_list_model.h"
#include "theme/app_colors.h"
#include "ui/components/color_opacity.h"
#include "ui/components/ui_fonts.h"

#include <QFontMetrics>
#include <QListView>
#include <QPainter>

namespace {

constexpr int kPadX = 16;
constexpr int kIcon = 22;

}  // namespace

ListRowDelegate::ListRowDelegate(QListView *view, SectionedListModel *model)
    : QStyledItemDelegate(view), view_(view), model_(model) {}

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const {
    // The viewport's width excludes the scroll bar, so wrapped text in a widget row is measured at
    // the width the row really has.
    const int width = view_->viewport()->width();
    // Deciding the height must not build the row: only rows that come into view are built.
    if (QWidget *widget = model_->widgetAt(index.row())) {
        const int height = widget->hasHeightForWidth() ? widget->heightForWidth(width)
                                                       : widget->sizeHint().height();
        return {width, std::max(height, widget->minimumSizeHint().height())};
    }
    return {width, kRowHeight};
}

// Must use the same font, padding and width as paint(), or the returned rectangle drifts from the
// drawn text. In a box from x 0 with width 400, right() is 399, so the right edge is 383 and a
// text 60 wide starts at 323.
QRect ListRowDelegate::trailingRect(const ListRow &row, const QRect &box) {
    if (row.trailing.isEmpty()) return {};
    const int width = QFontMetrics(UiFonts::body(QFont::DemiBold)).horizontalAdvance(row.trailing);
    const int right = box.right() - kPadX;
    return {right - width, box.top(), width, box.height()};
}

void ListRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const {
    // The row is asked for, not built here; without one the cell stays blank.
    const ListRow *row = model_->builtRow(index.row());
    if (!row) {
        return;
    }
    const AppColors &colors = AppColors::current();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect box = option.rect;
    if (option.state & QStyle::State_MouseOver && row->onTap) {
        painter->fillRect(box, withOpacity(colors.accent, 0.06));
    }
    painter->setPen(QPen(colors.border, 1));
    painter->drawLine(box.bottomLeft() + QPoint(kPadX, 0), box.bottomRight() - QPoint(kPadX, 0));

    int left = box.left() + kPadX;
    if (!row->icon.isNull()) {
        const QPixmap glyph =
            ComponentIcons::tinted(row->icon, kIcon, colors.textMuted, view_->devicePixelRatioF());
        // QRect::center() rounds down, and the +1 makes up for it: in a row 56 high at y 0 the
        // centre is 27, so the icon starts at 27 - 11 + 1 = 17 and leaves 17 above and below.
        painter->drawPixmap(QPointF(left, box.center().y() - kIcon / 2.0 + 1), glyph);
        left += kIcon + 12;
    }
    int right = box.right() - kPadX;
    if (!row->trailing.isEmpty()) {
        const QFont font = UiFonts::body(QFont::DemiBold);
        painter->setFont(font);
        painter->setPen(row->trailingColor.value_or(colors.text));
        const int width = QFontMetrics(font).horizontalAdvance(row->trailing);
        painter->drawText(QRect(right - width, box.top(), width, box.height()),
                          Qt::AlignRight | Qt::AlignVCenter, row->trailing);
        right -= width + 12;
    }
    // With an icon, left is 16 + 22 + 12 = 50 from the row's edge. In a row 400 wide with a
    // trailing text of 60, right is 383 - 72 = 311, which leaves 261 for the texts. A long
    // trailing text in a narrow row would make this negative, hence the clamp to 0.
    const QRect texts(left, box.top(), std::max(0, right - left), box.height());
    const QFont titleFont = UiFonts::body(QFont::DemiBold);
    const QFontMetrics titleMetrics(titleFont);
    painter->setFont(titleFont);
    painter->setPen(colors.text);
    if (row->subtitle.isEmpty()) {
        painter->drawText(texts, Qt::AlignLeft | Qt::AlignVCenter,
                          titleMetrics.elidedText(row->title, Qt::ElideRight, texts.width()));
    } else {
        const QFont subFont = UiFonts::smallBody();
        const QFontMetrics subMetrics(subFont);
        const int block = titleMetrics.height() + 2 + subMetrics.height();
        // Centres title, gap of 2 and subtitle as one block: with heights of 20 and 16 the block
        // is 38, so in a row 56 high it starts 9 below the top.
        const int top = texts.top() + (texts.height() - block) / 2;
        painter->drawText(QRect(texts.left(), top, texts.width(), titleMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          titleMetrics.elidedText(row->title, Qt::ElideRight, texts.width()));
        painter->setFont(subFont);
        painter->setPen(colors.textMuted);
        painter->drawText(QRect(texts.left(), top + titleMetrics.height() + 2, texts.width(),
                                subMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          subMetrics.elidedText(row->subtitle, Qt::ElideRight, texts.width()));
    }
    painter->restore();
}
