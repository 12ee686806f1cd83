#pragma once

#include "window_placement.h"
#include "window_placement_store.h"

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QString>

// The program's main window: it holds the module's root widget, opens where the user left it
// and remembers that place when it is closed.
class HostWindow : public QMainWindow {
    Q_OBJECT

public:
    // In device-independent pixels; Qt scales them by the screen's device-pixel ratio.
    static constexpr QPoint kDefaultOrigin{10, 10};
    static constexpr QSize kDefaultSize{1280, 720};
    static constexpr QSize kMinimumSize{1024, 680};

    static QString title();

    explicit HostWindow(WindowPlacementStore store = WindowPlacementStore(),
                        QWidget *parent = nullptr);

    // The window takes ownership of the content.
    void setContent(QWidget *content);
    // Before the first show: the saved placement when it is usable, else the default one.
    void placeAtStart();
    // Shown maximised when the restored placement says so.
    void showPlaced();

    // The normal rectangle in device pixels (the frame's origin, the client area's size) and
    // whether the window is maximised right now.
    WindowPlacement currentPlacement() const;

Q_SIGNALS:
    // The placement has been saved and the window is going away.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    WindowPlacementStore store_;
    // Where the frame stood in the normal state, kept while the window is maximised.
    QPoint normalOrigin_;
    bool showMaximised_ = false;
};
