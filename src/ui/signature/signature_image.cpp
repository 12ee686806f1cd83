/*
 * Decodes a PNG once and paints it scaled to the widget with its proportions kept. Bytes that do
 * not decode leave a null pixmap: the widget keeps its fixed height but paints nothing.
 */
#include "ui/signature/signature_image.h"

#include <QPainter>

#include <algorithm>

SignatureImage::SignatureImage(const QByteArray &png, int height, QWidget *parent)
    : QWidget(parent), height_(height) {
    picture_.loadFromData(png, "PNG");
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QRectF SignatureImage::placement(const QSizeF &picture, const QSizeF &box) {
    if (picture.isEmpty() || box.isEmpty()) {
        return {};
    }
    // The smaller ratio makes both sides fit: 520 x 180 in a 200 x 45 box gives min(0.38, 0.25) =
    // 0.25, drawn 130 x 45.
    const double scale = std::min(box.width() / picture.width(), box.height() / picture.height());
    const QSizeF drawn = picture * scale;
    return {0, (box.height() - drawn.height()) / 2, drawn.width(), drawn.height()};
}

QSize SignatureImage::sizeHint() const {
    if (picture_.isNull() || picture_.height() == 0) {
        return {0, height_};
    }
    return {qRound(picture_.width() * double(height_) / picture_.height()), height_};
}

void SignatureImage::paintEvent(QPaintEvent *) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(placement(picture_.size(), size()), picture_, QRectF(picture_.rect()));
}
