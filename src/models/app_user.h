#pragma once

#include <QString>
#include <QtGlobal>

// One program account.
struct AppUser {
    qint64 id = 0;
    QString username;
    QString email;
    QString role;
    bool isActive = false;

    // One of the accounts the system keeps for itself (the old built-in
    // administrator and the device signer), never offered as a session actor.
    bool isInternalAccount() const;
};
