#pragma once

#include <QString>

// Hands a file or a web address to the program the desktop has chosen for it.
class SystemOpener {
public:
    virtual ~SystemOpener() = default;
    // True when the desktop took the target: its opening program started and did not report
    // within a moment that it found nothing to open it with. Nothing waits for the viewer.
    virtual bool open(const QString &fileOrUrl) = 0;
};
