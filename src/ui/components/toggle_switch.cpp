/*
 * Paints a checkable button as a track with a sliding knob; QAbstractButton holds the state and
 * handles the input.
 */
#include "ui/components/toggle_switch.h"

#include "theme/app_colors.h"

#include <QPainter>
#include <QPainterPath>

ToggleSwitch::ToggleSwitch(QWidget *parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ToggleSwitch::paintEvent(QPaintEvent *) {
    const AppColors &colors = AppColors::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At the hinted size of 44 by 26 the track is 42 by 20, with a radius of 10.
    const QRectF track = QRectF(rect()).adjusted(1, 3, -1, -3);
    const double radius = track.height() / 2.0;
    QColor fill = isChecked() ? colors.accent : colors.surfaceMuted;
    QColor edge = isChecked() ? colors.accent : colors.borderStrong;
    if (!isEnabled()) {
        fill.setAlphaF(0.4);
        edge.setAlphaF(0.4);
    }
    QPainterPath path;
    path.addRoundedRect(track, radius, radius);
    painter.fillPath(path, fill);
    painter.setPen(QPen(edge, 1.2));
    painter.drawPath(path);
    if (hasFocus()) {
        QColor ring = colors.accent;
        ring.setAlphaF(0.35);
        painter.setPen(QPen(ring, 2));
        // The radius grows with the outset, keeping the ring parallel to the track. No brush is
        // set yet, so the ring stays hollow.
        painter.drawRoundedRect(track.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
    }
    // With a track 20 high the knob is 14 wide and 3 from the edges: x is 4 when off and 43 - 3 -
    // 14 = 26 when on.
    const double knob = track.height() - 6;
    const double x = isChecked() ? track.right() - 3 - knob : track.left() + 3;
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? colors.surface : colors.textMuted);
    painter.drawEllipse(QRectF(x, track.top() + 3, knob, knob));
}
