#pragma once

#include <QObject>

// Drop-downs, spin boxes and sliders inside a scrolling page take the mouse wheel only once
// they have the keyboard focus; until then the wheel scrolls the page, so scrolling past a
// setting never changes and saves it. Installed once on the application.
class WheelGuard : public QObject {
    Q_OBJECT

public:
    // Idempotent; the guard lives as long as the application.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
