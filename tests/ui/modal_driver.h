#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `act` on the next modal dialog once its own event loop is running.
inline void whenModalShown(std::function<void(QWidget *)> act, int triesLeft = 200) {
    QTimer::singleShot(0, [act = std::move(act), triesLeft]() mutable {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            act(modal);
        } else if (triesLeft > 0) {
            whenModalShown(std::move(act), triesLeft - 1);
        }
    });
}
