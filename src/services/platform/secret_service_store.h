#pragma once

#include "services/platform/protected_store.h"

#include <chrono>

// The protected store on Linux: the desktop's Secret Service (GNOME Keyring, KWallet) over the
// session bus, through libsecret. Every call connects afresh and lets go afterwards, so a bus
// that goes away never takes the program with it, and is bounded by a deadline, so a keyring
// that never answers (or an unlock prompt nobody answers) cannot hold the program for long.
class SecretServiceStore : public ProtectedStore {
public:
    // Long enough for the operator to answer the desktop's keyring unlock prompt.
    static constexpr std::chrono::milliseconds kDefaultTimeout{30000};

    explicit SecretServiceStore(std::chrono::milliseconds timeout = kDefaultTimeout);

    std::optional<QString> read(const QString &entry) override;
    void write(const QString &entry, const QString &value) override;
    void remove(const QString &entry) override;

private:
    std::chrono::milliseconds timeout_;
};
