/*
 * Turns logical rectangles into device ones and back by scaling the corner's distance from the
 * screen's corner and, separately, the size; Qt rounds each result to whole pixels.
 */
#include "device_pixels.h"

#include <QPoint>
#include <QSize>

namespace {

QPoint scaleAbout(const QPoint &point, const QPoint &origin, qreal factor) {
    return origin + (point - origin) * factor;
}

}  // namespace

QRect DevicePixels::screenInDevice(const QRect &screenGeometry, qreal ratio) {
    return QRect(screenGeometry.topLeft(), screenGeometry.size() * ratio);
}

QRect DevicePixels::toDevice(const QRect &logical, const QRect &screenGeometry, qreal ratio) {
    return QRect(scaleAbout(logical.topLeft(), screenGeometry.topLeft(), ratio),
                 logical.size() * ratio);
}

QRect DevicePixels::fromDevice(const QRect &device, const QRect &screenGeometry, qreal ratio) {
    // The ratio must not be zero. A ratio of 2.0 gives 0.5.
    const qreal factor = 1.0 / ratio;
    return QRect(scaleAbout(device.topLeft(), screenGeometry.topLeft(), factor),
                 device.size() * factor);
}
