#pragma once

#include "db/password_salt.h"
#include "db/session_actor.h"
#include "models/app_user.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class AuditRepository;
class SettingsRepository;
class SqliteConnection;

// The program accounts and the session actor: who this run records its changes as. The actor's
// id lives in the operations database; this class sets it and remembers it in the settings.
class AccountRepository {
public:
    AccountRepository(SqliteConnection &db, SessionActor &actor, SettingsRepository &settings,
                      AuditRepository &audit)
        : db_(db), actor_(actor), settings_(settings), audit_(audit) {}
    AccountRepository(const AccountRepository &) = delete;
    AccountRepository &operator=(const AccountRepository &) = delete;

    // Throws StateError "계정을 찾을 수 없습니다." for an unknown or inactive account.
    void setSessionActorUserId(qint64 id);
    // Finds the active account of the trimmed name or creates one, and makes it the actor.
    qint64 ensureNamedActor(const QString &name, const SaltSource &newSalt);
    // Takes the stored actor back when it is still an active account; writes nothing.
    void restoreSessionActor();
    // Forgets the actor for this run, when its account is removed.
    void clearSessionActor() { actor_.userId_.reset(); }
    std::optional<AppUser> sessionActor() const;
    std::optional<AppUser> appUserById(qint64 id) const;
    std::vector<AppUser> appUsers() const;
    std::optional<qint64> firstAppUserId() const;
    qint64 ensureDeviceSignerId(const SaltSource &newSalt);

private:
    qint64 insertSystemAccount(const QString &username, const QString &email, const QString &role,
                               const SaltSource &newSalt);

    SqliteConnection &db_;
    // Owned by the operations database; read by every audit row.
    SessionActor &actor_;
    SettingsRepository &settings_;
    AuditRepository &audit_;
};
