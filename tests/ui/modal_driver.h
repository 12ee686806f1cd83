#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

// Runs `act` on the next modal dialog once its own event loop is running. A dialog that never
// shows fails the test: the checks in `act` would otherwise pass by never running.
inline void whenModalShown(std::function<void(QWidget *)> act, int triesLeft = 200) {
    QTimer::singleShot(0, [act = std::move(act), triesLeft]() mutable {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            act(modal);
        } else if (triesLeft > 0) {
            whenModalShown(std::move(act), triesLeft - 1);
        } else {
            ADD_FAILURE() << "no modal dialog was shown";
        }
    });
}
