/*
 * Draws a faint full ring and over it a 100-degree arc that goes round once in 1.2 seconds. The
 * animation runs between the show and hide events, and each new value only asks for a repaint;
 * paintEvent then reads the angle from the animation itself.
 */
#include "ui/components/progress_circle.h"

#include <QPainter>

ProgressCircle::ProgressCircle(const QColor &color, int diameter, QWidget *parent)
    : QWidget(parent), color_(color), diameter_(diameter) {
    setFixedSize(diameter, diameter);
    turn_.setStartValue(0.0);
    turn_.setEndValue(360.0);
    turn_.setDuration(1200);
    // -1 repeats until stop is called; 360 and 0 degrees look the same, so the loop shows no jump.
    turn_.setLoopCount(-1);
    connect(&turn_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void ProgressCircle::setColor(const QColor &color) {
    color_ = color;
    update();
}

void ProgressCircle::showEvent(QShowEvent *event) {
    turn_.start();
    QWidget::showEvent(event);
}

void ProgressCircle::hideEvent(QHideEvent *event) {
    turn_.stop();
    QWidget::hideEvent(event);
}

void ProgressCircle::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = 4;
    // The pen is centred on the ring's line, so an inset of 4 leaves 2 pixels free outside the
    // stroke; a diameter of 36 gives a ring 28 wide.
    const QRectF ring = QRectF(rect()).adjusted(stroke, stroke, -stroke, -stroke);
    QColor track = color_;
    track.setAlphaF(color_.alphaF() * 0.15);
    painter.setPen(QPen(track, stroke));
    painter.drawEllipse(ring);
    painter.setPen(QPen(color_, stroke, Qt::SolidLine, Qt::RoundCap));
    // An angle of 0 starts the arc at the top (90 * 16 = 1440) and 90 starts it at the right (0);
    // the negative span runs clockwise.
    const double angle = turn_.currentValue().toDouble();
    // QPainter counts angles in sixteenths of a degree, counter-clockwise.
    painter.drawArc(ring, qRound((90 - angle) * 16), -100 * 16);
}
