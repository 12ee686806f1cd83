/*
 * Paints a work card straight from the model's roles and finds what the mouse hit by computing the
 * same geometry again. Painting, clicks and tooltips all take the button places from
 * actionBoxes(), so a button reacts exactly where it is drawn. Row heights come from the constants
 * that paint() lays the text out with, so a change to one of them moves both. No state is kept
 * between calls.
 */
#include "ui/components/work_card_delegate.h"

#include "theme/app_colors.h"
#include "ui/components/color_opacity.h"
#include "ui/components/status_chip.h"
#include "ui/components/ui_fonts.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {

constexpr int kPad = 16;
constexpr int kTitleHeight = 22;
constexpr int kLineHeight = 18;
constexpr int kActionHeight = 30;

// Counts the line breaks plus one, so two lines joined by one break give 2; an empty subtitle
// gives 0, not 1.
int lineCount(const QModelIndex &index) {
    const QString subtitle = index.data(WorkCardDelegate::subtitleRole).toString();
    return subtitle.isEmpty() ? 0 : static_cast<int>(subtitle.count(QLatin1Char('\n'))) + 1;
}

QSizeF chipSize(const QModelIndex &index) {
    const QString chip = index.data(WorkCardDelegate::chipRole).toString();
    return chip.isEmpty() ? QSizeF() : StatusChip::pillSize(chip);
}

// The gap between cards is the bottom strip of each row, outside the box. A row 70 high from 0
// gives a card from 0.5 to 61.5, the half pixels keeping the outline sharp.
QRectF cardBox(const QRect &rect) {
    return QRectF(rect).adjusted(0.5, 0.5, -0.5, -WorkCardDelegate::kGap - 0.5);
}

}  // namespace

QList<QRect> WorkCardDelegate::actionBoxes(const QRect &rect, const QModelIndex &index) {
    const QStringList actions = index.data(actionsRole).toStringList();
    const QRectF card = cardBox(rect);
    const QSizeF chip = chipSize(index);
    // The chip's width and its gap of 10 must match what paint() reserves, or the buttons would
    // run into the chip.
    int right = static_cast<int>(card.right()) - kPad -
                (chip.isEmpty() ? 0 : static_cast<int>(chip.width()) + 10);
    const QFontMetrics metrics(UiFonts::smallBody(QFont::DemiBold));
    QList<QRect> boxes;
    // Placed from the last button leftwards, then prepended, so box i still belongs to action i.
    // With right at 300 and widths of 60 and 50, the last button starts at 250 and the first at
    // 182.
    for (qsizetype i = actions.size() - 1; i >= 0; --i) {
        const int width = metrics.horizontalAdvance(actions.at(i)) + 24;
        const QRect box(right - width, static_cast<int>(card.center().y()) - kActionHeight / 2,
                        width, kActionHeight);
        boxes.prepend(box);
        right = box.left() - 8;
    }
    return boxes;
}

void WorkCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const {
    const AppColors &colors = AppColors::current();
    // The view uses one painter for many rows, so the pen, font and render hint set here are
    // undone at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF card = cardBox(option.rect);
    QPainterPath outline;
    outline.addRoundedRect(card, 12, 12);
    const bool tappable = index.data(tappableRole).toBool();
    // Only a tappable card lights up under the pointer; on others the hover would promise a click
    // that does nothing.
    painter->fillPath(outline, tappable && (option.state & QStyle::State_MouseOver)
                                   ? colors.surfaceMuted
                                   : colors.surface);
    painter->setPen(QPen(colors.border, 1));
    painter->drawPath(outline);

    qreal right = card.right() - kPad;
    const QString chip = index.data(chipRole).toString();
    if (!chip.isEmpty()) {
        const QVariant tone = index.data(chipColorRole);
        const QSizeF size = StatusChip::pillSize(chip);
        const QRectF box(right - size.width(), card.center().y() - size.height() / 2, size.width(),
                         size.height());
        StatusChip::paintPill(*painter, box, chip,
                              tone.isValid() ? tone.value<QColor>() : colors.accent);
        right = box.left() - 10;
    }
    const QStringList actions = index.data(actionsRole).toStringList();
    const QList<QRect> boxes = actionBoxes(option.rect, index);
    painter->setFont(UiFonts::smallBody(QFont::DemiBold));
    for (int i = 0; i < boxes.size(); ++i) {
        QPainterPath button;
        button.addRoundedRect(QRectF(boxes.at(i)), 8, 8);
        painter->fillPath(button, withOpacity(colors.accent, 0.10));
        painter->setPen(colors.accent);
        painter->drawText(boxes.at(i), Qt::AlignCenter, actions.at(i));
        // The boxes run from left to right, so the first pass already sets the tightest limit;
        // later passes move it right again and the title ends before the last button.
        right = boxes.at(i).left() - 10;
    }

    const qreal left = card.left() + kPad;
    // A narrow row can leave no room at all; the width then stays at 0 instead of turning
    // negative.
    const qreal width = std::max<qreal>(0, right - left);
    const int lines = lineCount(index);
    // Centres the title and its lines as one block: with two lines it is 22 + 36 = 58 high and
    // starts 29 above the middle.
    qreal top = card.center().y() - (kTitleHeight + lines * kLineHeight) / 2.0;
    painter->setFont(UiFonts::body(QFont::DemiBold));
    painter->setPen(colors.text);
    const QFontMetricsF titleMetrics(painter->font());
    painter->drawText(
        QRectF(left, top, width, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
        titleMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, width));
    top += kTitleHeight;
    if (lines > 0) {
        painter->setFont(UiFonts::smallBody());
        painter->setPen(colors.textMuted);
        const QFontMetricsF lineMetrics(painter->font());
        for (const QString &line : index.data(subtitleRole).toString().split(QLatin1Char('\n'))) {
            painter->drawText(QRectF(left, top, width, kLineHeight),
                              Qt::AlignLeft | Qt::AlignVCenter,
                              lineMetrics.elidedText(line, Qt::ElideRight, width));
            top += kLineHeight;
        }
    }
    painter->restore();
}

QSize WorkCardDelegate::sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    const int content = kTitleHeight + lineCount(index) * kLineHeight;
    // One subtitle line gives 40 + 24 + 8 = 72. Without a subtitle the button height of 30 wins
    // over the title's 22, which gives 62.
    return {option.rect.width(), std::max(content, kActionHeight) + 2 * 12 + kGap};
}

bool WorkCardDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                   const QStyleOptionViewItem &option, const QModelIndex &index) {
    // Acting on the release alone gives one signal per click; other events keep the base
    // behaviour.
    if (event->type() != QEvent::MouseButtonRelease) {
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const QStringList actions = index.data(actionsRole).toStringList();
    const QList<QRect> boxes = actionBoxes(option.rect, index);
    for (int i = 0; i < boxes.size(); ++i) {
        if (boxes.at(i).contains(mouse->position().toPoint())) {
            Q_EMIT actionClicked(index.row(), actions.at(i));
            return true;
        }
    }
    // Tested after the buttons, so a click on a button of a tappable card is not also a tap. The
    // gap below the card belongs to the row but does not count.
    if (index.data(tappableRole).toBool() && cardBox(option.rect).contains(mouse->position())) {
        Q_EMIT tapped(index.row());
        return true;
    }
    return false;
}

bool WorkCardDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                 const QStyleOptionViewItem &option, const QModelIndex &index) {
    const QStringList actions = index.data(actionsRole).toStringList();
    const QList<QRect> boxes = actionBoxes(option.rect, index);
    for (int i = 0; i < boxes.size(); ++i) {
        // Over a button the tooltip is its label; elsewhere the base class decides.
        if (boxes.at(i).contains(event->pos())) {
            QToolTip::showText(event->globalPos(), actions.at(i), view);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
