#pragma once

#include <functional>

class QObject;

// Marks a screen busy for the length of one long store call or document build: sets the flag,
// shows the wait cursor and lets the screen disable its controls; all of it undone on leaving,
// failures included. `held` tells a second action to return at once.
class BusyGuard {
public:
    BusyGuard(bool &flag, std::function<void()> changed = {});
    ~BusyGuard();
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

    // The screen is gone: the flag is no longer touched on leaving.
    void release() { flag_ = nullptr; }

    // Runs work under a guard of the screen's flag; `changed` runs only while the screen lives,
    // and a screen gone meanwhile is not touched again. For a save's build and write.
    static std::function<void(const std::function<void()> &)> around(QObject *screen, bool &flag,
                                                                     std::function<void()> changed);

private:
    bool *flag_;
    std::function<void()> changed_;
};
