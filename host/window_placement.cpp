/*
 * Turns a window placement into its fixed byte form and back, and decides which values are worth
 * saving or restoring. Restoring goes through decoding, then the area check, then a comparison
 * with each screen until one overlaps; a failure at any step gives none. Saving applies the same
 * area check before encoding, so a value refused for its size at startup is not written at close
 * either. Nothing here keeps state or touches a file.
 */
#include "window_placement.h"

#include <QtEndian>

#include <algorithm>

namespace {

void putInt(char *at, qint32 value) { qToLittleEndian<qint32>(value, at); }

qint32 takeInt(const char *at) { return qFromLittleEndian<qint32>(at); }

// Half-open rectangles in 64 bits: a saved value near the 32-bit limits must not wrap around.
bool touches(const WindowPlacement &placement, const QRect &screen) {
    const qint64 left = std::max<qint64>(placement.left, screen.left());
    const qint64 top = std::max<qint64>(placement.top, screen.top());
    // The far edge is left + width, one past the last column, because QRect::right() would be one
    // less. For left -1000 and width 1001 on a screen starting at 0, the overlap runs from 0 to 1
    // and counts. Widening must come before the addition, or the sum could overflow.
    const qint64 right = std::min<qint64>(qint64(placement.left) + placement.width,
                                          qint64(screen.left()) + screen.width());
    const qint64 bottom = std::min<qint64>(qint64(placement.top) + placement.height,
                                           qint64(screen.top()) + screen.height());
    return left < right && top < bottom;
}

}  // namespace

QByteArray WindowPlacementCodec::encode(const WindowPlacement &placement) {
    QByteArray bytes(kByteSize, '\0');
    char *data = bytes.data();
    putInt(data, placement.left);
    putInt(data + 4, placement.top);
    putInt(data + 8, placement.width);
    putInt(data + 12, placement.height);
    putInt(data + 16, placement.maximised ? 1 : 0);
    return bytes;
}

std::optional<WindowPlacement> WindowPlacementCodec::decode(const QByteArray &bytes) {
    // The size is checked first because the reads below use fixed offsets up to byte 19.
    if (bytes.size() != kByteSize) {
        return std::nullopt;
    }
    const char *data = bytes.constData();
    WindowPlacement placement;
    placement.left = takeInt(data);
    placement.top = takeInt(data + 4);
    placement.width = takeInt(data + 8);
    placement.height = takeInt(data + 12);
    placement.maximised = takeInt(data + 16) != 0;
    return placement;
}

void PrintTo(const WindowPlacement &placement, std::ostream *out) {
    *out << '(' << placement.left << ", " << placement.top << ", " << placement.width << " x "
         << placement.height << (placement.maximised ? ", maximised)" : ")");
}

std::optional<WindowPlacement> WindowPlacementCodec::restorable(const QByteArray &bytes,
                                                                const QList<QRect> &screens) {
    const std::optional<WindowPlacement> placement = decode(bytes);
    if (!placement || !placement->hasArea()) {
        return std::nullopt;
    }
    // With an empty screen list any_of gives false, so nothing is restored.
    const bool onScreen = std::any_of(screens.begin(), screens.end(), [&](const QRect &screen) {
        return touches(*placement, screen);
    });
    if (!onScreen) {
        return std::nullopt;
    }
    return placement;
}

std::optional<QByteArray> WindowPlacementCodec::forSaving(const WindowPlacement &placement) {
    if (!placement.hasArea()) {
        return std::nullopt;
    }
    return encode(placement);
}
