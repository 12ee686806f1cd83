#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QtGlobal>

#include <optional>
#include <ostream>

// Where the main window was left: its normal (restored) rectangle in device pixels, also when
// it was maximised, and whether it was maximised.
struct WindowPlacement {
    qint32 left = 0;
    qint32 top = 0;
    qint32 width = 0;
    qint32 height = 0;
    bool maximised = false;

    bool hasArea() const { return width > 0 && height > 0; }
    QRect rect() const { return QRect(left, top, width, height); }

    bool operator==(const WindowPlacement &) const = default;
};

// Readable test failures.
void PrintTo(const WindowPlacement &placement, std::ostream *out);

// The saved form: five signed little-endian 32-bit integers (left, top, width, height,
// maximised as 1 or 0), exactly 20 bytes.
class WindowPlacementCodec {
public:
    static constexpr qsizetype kByteSize = 20;

    WindowPlacementCodec() = delete;

    static QByteArray encode(const WindowPlacement &placement);
    // None unless exactly 20 bytes; any maximised value other than 0 reads as maximised.
    static std::optional<WindowPlacement> decode(const QByteArray &bytes);

    // A saved value worth restoring: it decodes, has a positive width and height and touches
    // one of the screens (given in device pixels). A window is never put back off every screen.
    static std::optional<WindowPlacement> restorable(const QByteArray &bytes,
                                                     const QList<QRect> &screens);
    // What is written at close: nothing for a window without area.
    static std::optional<QByteArray> forSaving(const WindowPlacement &placement);
};
