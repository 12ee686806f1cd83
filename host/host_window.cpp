#include "host_window.h"

#include "device_pixels.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace {

QRect deviceGeometry(const QScreen *screen) {
    return DevicePixels::screenInDevice(screen->geometry(), screen->devicePixelRatio());
}

// The screen that holds most of the rectangle; null when none touches it.
QScreen *screenHolding(const QRect &device) {
    QScreen *best = nullptr;
    qint64 bestArea = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect overlap = device.intersected(deviceGeometry(screen));
        const qint64 area = qint64(overlap.width()) * overlap.height();
        if (!overlap.isEmpty() && area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

// Neither maximised, minimised nor full screen: the state whose frame origin is kept.
bool isNormal(Qt::WindowStates state) {
    return !(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

}  // namespace

QString HostWindow::title() {
    return QStringLiteral("Vantorel 급여관리 / 사원관리") + QString(8, QLatin1Char(' ')) +
           QStringLiteral("WWW.VANTOREL.CO.KR");
}

HostWindow::HostWindow(WindowPlacementStore store, QWidget *parent)
    : QMainWindow(parent), store_(std::move(store)) {
    setWindowTitle(title());
    setMinimumSize(kMinimumSize);
}

void HostWindow::setContent(QWidget *content) {
    setCentralWidget(content);
    if (content != nullptr) {
        content->setFocus();
    }
}

void HostWindow::placeAtStart() {
    showMaximised_ = false;
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens()) {
        screens.append(deviceGeometry(screen));
    }
    const std::optional<QByteArray> saved = store_.read();
    const std::optional<WindowPlacement> placement =
        saved ? WindowPlacementCodec::restorable(*saved, screens) : std::nullopt;
    QScreen *screen = placement ? screenHolding(placement->rect()) : nullptr;
    // The origin is the frame's, so the title bar lands on the screen; the size is the client's.
    const QRect place = screen == nullptr
                            ? QRect(kDefaultOrigin, kDefaultSize)
                            : DevicePixels::fromDevice(placement->rect(), screen->geometry(),
                                                       screen->devicePixelRatio());
    resize(place.size());
    move(place.topLeft());
    normalOrigin_ = place.topLeft();
    showMaximised_ = screen != nullptr && placement->maximised;
}

void HostWindow::showPlaced() {
    if (showMaximised_) {
        showMaximized();
    } else {
        showNormal();
    }
}

WindowPlacement HostWindow::currentPlacement() const {
    // Saved as it is restored: the frame's origin with the client's size. A maximised window keeps
    // the origin it had in its normal state.
    const Qt::WindowStates state = windowState();
    const bool normalNow = isNormal(state);
    const QSize normalSize =
        normalGeometry().isValid() && !normalNow ? normalGeometry().size() : size();
    const QRect normal(normalNow ? pos() : normalOrigin_, normalSize);
    const QScreen *at = screen();
    const QRect device =
        at != nullptr ? DevicePixels::toDevice(normal, at->geometry(), at->devicePixelRatio())
                      : normal;
    WindowPlacement placement;
    placement.left = device.left();
    placement.top = device.top();
    placement.width = device.width();
    placement.height = device.height();
    // A minimised window reopens in its normal state, whatever it was before.
    placement.maximised =
        state.testFlag(Qt::WindowMaximized) && !state.testFlag(Qt::WindowMinimized);
    return placement;
}

void HostWindow::moveEvent(QMoveEvent *event) {
    QMainWindow::moveEvent(event);
    if (isNormal(windowState())) normalOrigin_ = pos();
}

void HostWindow::closeEvent(QCloseEvent *event) {
    if (const std::optional<QByteArray> bytes =
            WindowPlacementCodec::forSaving(currentPlacement())) {
        // A placement that cannot be written is lost; closing goes on.
        store_.write(*bytes);
    }
    event->accept();
    Q_EMIT closed();
}
