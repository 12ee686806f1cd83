/*
 * Renders the strokes with the same painter as the pad and returns PNG bytes, or throws if
 * encoding fails.
 */
#include "ui/signature/signature_png.h"

#include "ui/signature/signature_stroke_painter.h"
#include "utils/app_error.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

QByteArray encodeSignaturePng(const QList<SignatureStroke> &strokes) {
    QImage picture(kSignaturePngSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is encoded.
        QPainter painter(&picture);
        painter.setClipRect(picture.rect());
        SignatureStrokePainter::paint(painter, strokes);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG") || bytes.isEmpty()) {
        throw StateError(QStringLiteral("서명을 이미지로 만들지 못했습니다."));
    }
    return bytes;
}
