#pragma once

#include <QString>

// Hands a file or a web address to the program the desktop has chosen for it.
class SystemOpener {
public:
    virtual ~SystemOpener() = default;
    // True when the opening program was started; nothing waits for it.
    virtual bool open(const QString &fileOrUrl) = 0;
};
