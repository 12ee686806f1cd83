#pragma once

#include <QString>

// One running program per data folder: an exclusive lock on the file "pelmora.lock" in it, held
// while the object lives. The lock goes with the process, so a crash never leaves a stale one,
// and programs started from this one (a viewer for an exported file) do not inherit it.
class InstanceLock {
public:
    // Throws StateError when another program holds the folder, FileSystemError when the lock
    // file cannot be made.
    explicit InstanceLock(const QString &folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    static QString fileName();

private:
    int fd_ = -1;
};
