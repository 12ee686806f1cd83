#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a request to close the main window on the event loop, so that
// being stopped by the desktop session or a terminal still saves the placement like a close.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // First thing in main. A request that comes during start-up waits until the event loop
    // runs. The two signals are unblocked here, as a launcher may have left them blocked.
    static void install();

    // Needs the application object; only one may exist.
    explicit TerminationSignals(QObject *parent = nullptr);

Q_SIGNALS:
    void closeRequested();

private:
    void drain();

    QSocketNotifier *notifier_;
};
