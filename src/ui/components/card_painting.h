#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// The parts the card lists paint alike, for delegates that draw a row as a card.

// The card's rounded surface with its border; muted while the pointer is over it.
void paintCardSurface(QPainter &painter, const QRectF &card, qreal radius, bool hovered);

// The status chip in its tone and the chevron after it, at the card's right end, centred
// vertically. Returns the chip's box: what lies left of it is the room for the texts.
QRectF paintChipAndChevron(QPainter &painter, const QRectF &card, const QString &chip,
                           const QColor &tone);
