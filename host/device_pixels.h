#pragma once

#include <QRect>
#include <QtGlobal>

// Qt places windows in device-independent pixels, the saved placement is in device pixels.
// Qt scales every screen about its own top-left corner, which keeps its place, so a window's
// device rectangle depends on the screen it is on and on that screen's device-pixel ratio.
class DevicePixels {
public:
    DevicePixels() = delete;

    static QRect screenInDevice(const QRect &screenGeometry, qreal ratio);
    static QRect toDevice(const QRect &logical, const QRect &screenGeometry, qreal ratio);
    static QRect fromDevice(const QRect &device, const QRect &screenGeometry, qreal ratio);
};
