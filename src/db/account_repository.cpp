/*
 * Looks up and creates rows of app_users and settles which of them the current run acts as. The
 * actor's id sits in the shared SessionActor, and a copy in the settings lets restoreSessionActor
 * pick it up again. ensureNamedActor and ensureDeviceSignerId turn to insertSystemAccount when no
 * fitting row exists; setSessionActorUserId then makes an id current, stores it and audits it.
 */
#include "db/account_repository.h"

#include "db/audit_repository.h"
#include "db/db_utils.h"
#include "db/password_hash.h"
#include "db/row_list.h"
#include "db/settings_repository.h"
#include "db/sqlite_connection.h"
#include "db/whole_number.h"
#include "models/audit_codes.h"
#include "models/mail_placeholders.h"
#include "models/stored_codes.h"
#include "utils/app_error.h"

#include <chrono>

namespace {

AppUser readAppUser(const SqlRow &row) {
    AppUser user;
    user.id = asInt(row["id"]);
    user.username = asString(row["username"]);
    user.email = asString(row["email"]);
    user.role = asString(row["role"]);
    user.isActive = asBool(row["is_active"]);
    return user;
}

QString microsSinceEpoch() {
    using namespace std::chrono;
    return QString::number(
        duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

void AccountRepository::setSessionActorUserId(qint64 id) {
    const auto user = appUserById(id);
    if (!user || !user->isActive) {
        throw StateError(QStringLiteral("계정을 찾을 수 없습니다."));
    }
    // The actor is switched before the audit row is written, because writeAudit takes the actor
    // from the session: the entry is recorded under the new account, not the previous one.
    actor_.userId_ = id;
    settings_.putSetting(QStringLiteral("session_actor_user_id"), QString::number(id));
    settings_.putSetting(QStringLiteral("session_actor_name"), user->username);
    audit_.writeAudit(AuditAction::sessionActor, AuditEntity::appUser, id, user->username);
}

qint64 AccountRepository::ensureNamedActor(const QString &name, const SaltSource &newSalt) {
    const QString username = name.trimmed();
    if (username.isEmpty()) throw StateError(QStringLiteral("이름을 넣으세요."));

    qint64 id = 0;
    // An inactive account of the same name is passed over, so the insert below is tried for it as
    // for an unknown name.
    const auto found = db_.queryOne(
        QStringLiteral("SELECT id FROM app_users WHERE is_active = 1 AND username = ? LIMIT 1"),
        {username});
    if (found) {
        id = asInt((*found)["id"]);
    } else {
        // The time keeps generated addresses apart: at 1700000000000000 microseconds the local
        // part is "actor.1700000000000000".
        const QString email = QStringLiteral("actor.") + microsSinceEpoch() + QLatin1Char('@') +
                              QLatin1String(accountMailDomain);
        id =
            insertSystemAccount(username, email, QString::fromLatin1(AppUserRole::viewer), newSalt);
    }
    // Runs for a found account too, so each successful call stores the actor again and adds an
    // audit entry, even when the actor stays the same.
    setSessionActorUserId(id);
    return id;
}

void AccountRepository::restoreSessionActor() {
    std::optional<qint64> actor;
    if (const auto id = parseWholeNumber(
            settings_.settingValue(QStringLiteral("session_actor_user_id"), QString()))) {
        const auto user = appUserById(*id);
        if (user && user->isActive) actor = *id;
    }
    // Assigned even when empty: an actor set earlier in the run is dropped if the stored one is
    // unknown or inactive.
    actor_.userId_ = actor;
}

std::optional<AppUser> AccountRepository::sessionActor() const {
    if (!actor_.userId()) return std::nullopt;
    return appUserById(*actor_.userId());
}

std::optional<AppUser> AccountRepository::appUserById(qint64 id) const {
    const auto row = db_.queryOne(QStringLiteral("SELECT * FROM app_users WHERE id = ?"), {id});
    if (!row) return std::nullopt;
    return readAppUser(*row);
}

std::vector<AppUser> AccountRepository::appUsers() const {
    return mapRows<AppUser>(
        db_.query(QStringLiteral("SELECT * FROM app_users ORDER BY role, email")), readAppUser);
}

std::optional<qint64> AccountRepository::firstAppUserId() const {
    const auto row = db_.queryOne(QStringLiteral("SELECT id FROM app_users ORDER BY id LIMIT 1"));
    if (!row) return std::nullopt;
    return asInt((*row)["id"]);
}

// The lowest id wins whatever its role or active flag, so the "device" account is created only
// while the table is empty.
qint64 AccountRepository::ensureDeviceSignerId(const SaltSource &newSalt) {
    if (const auto first = firstAppUserId()) return *first;
    return insertSystemAccount(QStringLiteral("device"),
                               QStringLiteral("device@") + QLatin1String(accountMailDomain),
                               AppUserRole::admin, newSalt);
}

qint64 AccountRepository::insertSystemAccount(const QString &username, const QString &email,
                                              const QString &role, const SaltSource &newSalt) {
    // Nobody ever learns the hashed text, so the account cannot be signed into.
    const QString salt = newSalt();
    // A second draw from newSalt serves as the password; only the first draw is stored, as the
    // salt.
    const QString hash = PasswordHash::hashPassword(newSalt(), salt);
    db_.exec(QStringLiteral("INSERT INTO app_users (username, email, password_hash, password_salt, "
                            "role, employee_id, is_active, created_at) "
                            "VALUES (?, ?, ?, ?, ?, NULL, 1, ?)"),
             {username, email, hash, salt, role, nowIso()});
    // Read straight after the insert, since another insert on this connection would replace the
    // value.
    return db_.lastInsertId();
}
