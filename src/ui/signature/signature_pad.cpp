/*
 * Paints the controller's strokes in a rounded white box and turns left-button input into strokes
 * and points. The pad keeps no drawing itself: a press or drag changes the controller, whose
 * changed signal schedules the repaint.
 */
#include "ui/signature/signature_pad.h"

#include "theme/app_colors.h"
#include "ui/signature/signature_pad_controller.h"
#include "ui/signature/signature_stroke_painter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal kRadius = 8;

}  // namespace

SignaturePad::SignaturePad(SignaturePadController *controller, QWidget *parent)
    : QWidget(parent), controller_(controller) {
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::CrossCursor);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (controller_) {
        connect(controller_, &SignaturePadController::changed, this, qOverload<>(&QWidget::update));
    }
}

void SignaturePad::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    // The half-pixel inset centres the 1-wide border on whole pixels, so it is not cut at the
    // widget's edge.
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    painter.fillPath(box, Qt::white);
    if (controller_) {
        painter.save();
        // Clips ink that runs past the rounded corners; the border is drawn afterwards, so strokes
        // cannot cover it.
        painter.setClipPath(box);
        SignatureStrokePainter::paint(painter, controller_->strokes());
        painter.restore();
    }
    painter.setPen(QPen(AppColors::current().border, 1));
    painter.drawPath(box);
}

void SignaturePad::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !controller_) {
        QWidget::mousePressEvent(event);
        return;
    }
    controller_->beginStroke(event->position());
    event->accept();
}

void SignaturePad::mouseMoveEvent(QMouseEvent *event) {
    // Move events report no single button, so the held buttons are tested instead.
    if (!(event->buttons() & Qt::LeftButton) || !controller_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    controller_->extendStroke(event->position());
    event->accept();
}
