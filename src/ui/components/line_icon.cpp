/*
 * Runs a caller's drawing function on a transparent pixmap and wraps the result as an icon.
 */
#include "ui/components/line_icon.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kCanvas = 48;

}  // namespace

QIcon lineIcon(const std::function<void(QPainter &)> &draw) {
    QPixmap pixmap(kCanvas, kCanvas);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The scale is 48 / 24 = 2, so a 2-unit line comes out 4 pixels wide.
    painter.scale(kCanvas / 24.0, kCanvas / 24.0);
    painter.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    draw(painter);
    painter.end();
    return QIcon(pixmap);
}
