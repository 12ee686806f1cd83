#pragma once

#include "utils/app_error.h"

#include <QString>

#include <optional>

// The per-user protected key-value store (a secret kept under the user's own credentials).
// A store that cannot be reached reads as holding no entry, so that start-up never fails
// because of it; a write or delete that cannot be carried out is always raised.
class ProtectedStore {
public:
    virtual ~ProtectedStore() = default;

    virtual std::optional<QString> read(const QString &entry) = 0;
    // Replaces any value kept under the entry.
    virtual void write(const QString &entry, const QString &value) = 0;
    // Deleting an entry that does not exist succeeds.
    virtual void remove(const QString &entry) = 0;

protected:
    // One wording for every store, whatever the platform reports as the reason.
    static FileSystemError writeFailed(const QString &reason);
    static FileSystemError removeFailed(const QString &reason);
};
