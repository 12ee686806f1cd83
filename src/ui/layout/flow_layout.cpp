/*
 * Lays items out from left to right and starts a new line when the next one no longer fits. One
 * routine, arrange(), both measures and places, so the height reported for a width follows the
 * same line breaks as the final geometry. Items that report themselves empty, such as those of
 * hidden widgets, take neither room nor a gap.
 */
#include "ui/layout/flow_layout.h"

#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

FlowLayout::FlowLayout(QWidget *parent, int spacing, int runSpacing)
    : QLayout(parent), spacing_(spacing), runSpacing_(runSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

// The layout owns its items. takeAt() returns null once the list is empty, which ends the loop.
FlowLayout::~FlowLayout() {
    while (QLayoutItem *item = takeAt(0)) {
        delete item;
    }
}

void FlowLayout::addItem(QLayoutItem *item) { items_.append(item); }

QLayoutItem *FlowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

// The rectangle can have height 0 because arrange() never reads the height it is given.
int FlowLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::sizeHint() const {
    // One line of everything is the natural size.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem *item : items_) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize hint = item->sizeHint();
        width += hint.width() + (shown > 0 ? spacing_ : 0);
        height = std::max(height, hint.height());
        ++shown;
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

// In the narrowest case each item has a line to itself, so the widest and the tallest minimum are
// enough.
QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem *item : items_) {
        if (!item->isEmpty()) {
            size = size.expandedTo(item->minimumSize());
        }
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    bool any = false;
    // The items of the line being filled, placed once its height is known.
    std::vector<std::pair<QLayoutItem *, QRect>> line;
    // Reads y and lineHeight by reference, so it must run before either of them moves on to the
    // next line.
    const auto place = [&] {
        for (auto &[item, at] : line) {
            if (item->alignment() & Qt::AlignVCenter) {
                at.moveTop(y + (lineHeight - at.height()) / 2);
            }
            item->setGeometry(at);
        }
        line.clear();
    };
    for (QLayoutItem *item : items_) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize hint = item->sizeHint();
        // An item wider than the area is narrowed to it instead of running over the edge.
        const int width = std::min(hint.width(), std::max(0, area.width()));
        // The first item of a line never wraps, or an area without room would only add blank
        // lines. With width 100, spacing 8 and three items of 40, the second ends at 88 and stays,
        // while the third would end at 136 and wraps.
        if (x > area.x() && x + width > area.x() + area.width()) {
            if (apply) {
                place();
            }
            x = area.x();
            y += lineHeight + runSpacing_;
            lineHeight = 0;
        }
        if (apply) {
            line.emplace_back(item, QRect(QPoint(x, y), QSize(width, hint.height())));
        }
        x += width + spacing_;
        lineHeight = std::max(lineHeight, hint.height());
        any = true;
    }
    // The loop places a line only when the next one begins, so the last line is still waiting
    // here.
    if (apply) {
        place();
    }
    const QMargins m = contentsMargins();
    return (any ? y + lineHeight - area.y() : 0) + m.top() + m.bottom();
}
