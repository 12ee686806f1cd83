#pragma once

#include "services/platform/protected_store.h"

#include <QHash>

// A protected store held in memory, standing in for the keyring; it can also play a store that
// cannot be reached.
class MemoryProtectedStore : public ProtectedStore {
public:
    std::optional<QString> read(const QString &entry) override;
    void write(const QString &entry, const QString &value) override;
    void remove(const QString &entry) override;

    // While unreachable, reads find nothing and writes and deletes fail, as with a missing keyring.
    void setReachable(bool reachable) { reachable_ = reachable; }

private:
    QHash<QString, QString> entries_;
    bool reachable_ = true;
};
