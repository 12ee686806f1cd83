/*
 * Stores and evaluates the access lock in the database: a main switch, a lock flag per capability,
 * salted password hashes per scope, and permissions for positions and employees. A capability is
 * locked when the switch is on and its flag, stored or default, says so. A password then opens it
 * if it matches the admin, the capability itself, or a position or employee that is permitted to
 * use it. Turning the lock on sets the admin password, fills in missing flags and only then sets
 * the switch; resetting turns it off and empties the lock's tables.
 */
#include "db/access_lock_repository.h"

#include "db/db_utils.h"
#include "db/password_hash.h"
#include "db/settings_repository.h"
#include "db/sqlite_connection.h"
#include "db/whole_number.h"
#include "models/stored_codes.h"
#include "services/access/access_lock.h"
#include "utils/app_error.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString kAdmin = QString::fromLatin1(AccessScope::admin);

}  // namespace

bool AccessLockRepository::accessLockEnabled() const {
    const auto row = db_.queryOne(
        QStringLiteral("SELECT value FROM app_settings WHERE key = 'access_lock_enabled'"));
    // Only the exact text "1" means on; a missing row or any other value means off.
    return row && asString((*row)["value"]) == QLatin1String("1");
}

void AccessLockRepository::setAccessLockEnabled(bool enabled) {
    settings_.putSetting(QStringLiteral("access_lock_enabled"),
                         enabled ? QStringLiteral("1") : QStringLiteral("0"));
}

bool AccessLockRepository::capabilityLockFlag(const QString &capability) const {
    const auto row = db_.queryOne(
        QStringLiteral("SELECT locked FROM access_lock_caps WHERE capability = ?"), {capability});
    // A capability without a stored row follows the built-in table, so it has a defined state
    // before seeding has run.
    if (!row) return AccessLock::lockedByDefault(capability);
    return asInt((*row)["locked"]) == 1;
}

bool AccessLockRepository::isCapabilityLocked(const QString &capability) const {
    // The switch is asked first: while it is off, the flag is not queried and no capability counts
    // as locked, whatever is stored.
    return accessLockEnabled() && capabilityLockFlag(capability);
}

// Starts with the built-in table, in its order and with its defaults, and then lays the stored
// rows over it. If the table has A locked and B open, and the rows say A = 0 and C = 1, the result
// is A open, B open, C locked. The stored row for C is kept although the table does not know it.
AccessLockRepository::CapabilityFlags AccessLockRepository::accessLockCapFlags() const {
    CapabilityFlags flags;
    for (const LockCapability &cap : AccessLock::table) {
        flags.emplace_back(QString::fromLatin1(cap.id), cap.lockedByDefault);
    }
    for (const SqlRow &row :
         db_.query(QStringLiteral("SELECT capability, locked FROM access_lock_caps"))) {
        const QString capability = asString(row["capability"]);
        const bool locked = asInt(row["locked"]) == 1;
        auto it = std::find_if(flags.begin(), flags.end(),
                               [&](const auto &entry) { return entry.first == capability; });
        if (it != flags.end()) {
            it->second = locked;
        } else {
            flags.emplace_back(capability, locked);
        }
    }
    return flags;
}

void AccessLockRepository::setCapabilityLocked(const QString &capability, bool locked) {
    db_.exec(QStringLiteral("INSERT INTO access_lock_caps (capability, locked) VALUES (?, ?) "
                            "ON CONFLICT(capability) DO UPDATE SET locked = excluded.locked"),
             {capability, locked});
}

// OR IGNORE leaves existing rows alone, so flags somebody has changed survive when the lock is
// switched on again; only capabilities without a row receive their default.
void AccessLockRepository::seedDefaultLockCaps() {
    for (const LockCapability &cap : AccessLock::table) {
        db_.exec(QStringLiteral(
                     "INSERT OR IGNORE INTO access_lock_caps (capability, locked) VALUES (?, ?)"),
                 {cap.id, cap.lockedByDefault});
    }
}

bool AccessLockRepository::hasAccessPassword(const QString &scopeType,
                                             const QString &scopeId) const {
    return scalarInt(db_,
                     QStringLiteral("SELECT COUNT(*) FROM access_passwords "
                                    "WHERE scope_type = ? AND scope_id = ?"),
                     {scopeType, scopeId}) > 0;
}

QSet<QString> AccessLockRepository::accessPasswordScopeIds(const QString &scopeType) const {
    QSet<QString> ids;
    for (const SqlRow &row :
         db_.query(QStringLiteral("SELECT scope_id FROM access_passwords WHERE scope_type = ?"),
                   {scopeType})) {
        ids.insert(asString(row["scope_id"]));
    }
    return ids;
}

void AccessLockRepository::setAccessPassword(const QString &password, const QString &scopeId,
                                             const QString &scopeType, const SaltSource &newSalt) {
    // The check comes before any write, so a password that is too short leaves the stored one in
    // force. size() counts UTF-16 units: "abc" is refused and "abcd" is accepted.
    if (password.size() < 4) {
        throw FormatError(QStringLiteral("비밀번호는 4자 이상이어야 합니다."));
    }
    // Each call takes a new salt, even when the password stays the same. Hash and salt are
    // replaced by one statement, because a hash can only be checked with the salt it was made
    // from.
    const QString salt = newSalt();
    db_.exec(QStringLiteral("INSERT INTO access_passwords "
                            "(scope_type, scope_id, password_hash, password_salt) "
                            "VALUES (?, ?, ?, ?) ON CONFLICT(scope_type, scope_id) DO UPDATE SET "
                            "password_hash = excluded.password_hash, "
                            "password_salt = excluded.password_salt"),
             {scopeType, scopeId, PasswordHash::hashPassword(password, salt), salt});
}

void AccessLockRepository::deleteAccessPassword(const QString &scopeType, const QString &scopeId) {
    db_.exec(QStringLiteral("DELETE FROM access_passwords WHERE scope_type = ? AND scope_id = ?"),
             {scopeType, scopeId});
}

bool AccessLockRepository::adminPasswordMatches(const QString &password) const {
    return accessPasswordMatches(kAdmin, QString(), password);
}

// Hashes the entered password with the salt stored for this scope and compares the results. A
// scope without a password matches nothing. The scope type comes before the id here, while
// setAccessPassword takes the id first; both are strings, so the compiler does not notice a swap.
bool AccessLockRepository::accessPasswordMatches(const QString &scopeType, const QString &scopeId,
                                                 const QString &password) const {
    const auto row = db_.queryOne(QStringLiteral("SELECT password_hash, password_salt FROM "
                                                 "access_passwords WHERE scope_type = ? AND "
                                                 "scope_id = ?"),
                                  {scopeType, scopeId});
    if (!row) return false;
    return PasswordHash::hashPassword(password, asString((*row)["password_salt"])) ==
           asString((*row)["password_hash"]);
}

// Tries the admin and the capability's own password first, since those need no permission check,
// then every position and employee that has a password. It does not look at the main switch or the
// lock flag; callers learn from isCapabilityLocked whether a password is needed at all.
bool AccessLockRepository::passwordUnlocksCapability(const QString &capability,
                                                     const QString &password) const {
    if (accessPasswordMatches(kAdmin, QString(), password)) return true;
    if (accessPasswordMatches(AccessScope::capability, capability, password)) return true;

    const auto scopeIdsOf = [this](const char *scopeType) {
        QStringList ids;
        for (const SqlRow &row :
             db_.query(QStringLiteral("SELECT scope_id FROM access_passwords WHERE scope_type = ?"),
                       {scopeType})) {
            ids << asString(row["scope_id"]);
        }
        return ids;
    };

    for (const QString &scopeId : scopeIdsOf(AccessScope::position)) {
        const auto positionId = parseWholeNumber(scopeId);
        // Scope ids are stored as text, so one that is not a whole number is passed over. The
        // permission is checked before the password, which spares the hashing for positions that
        // could not open this capability anyway. Overrides for single employees play no part here,
        // because a position's password does not tell who typed it.
        if (!positionId || !positionCapAllowed(*positionId, capability)) continue;
        if (accessPasswordMatches(AccessScope::position, scopeId, password)) return true;
    }
    for (const QString &scopeId : scopeIdsOf(AccessScope::employee)) {
        const auto employeeId = parseWholeNumber(scopeId);
        // Goes through the full employee rule, so a password that is still stored for someone who
        // has left does not open anything.
        if (!employeeId || !employeeMayUseCapability(*employeeId, capability)) continue;
        if (accessPasswordMatches(AccessScope::employee, scopeId, password)) return true;
    }
    return false;
}

bool AccessLockRepository::employeeMayUseCapability(qint64 employeeId,
                                                    const QString &capability) const {
    // Someone who has left (or whose record was switched off) keeps no key to the program.
    const auto employee = db_.queryOne(
        QStringLiteral("SELECT position_id, employment_status, is_active FROM employees "
                       "WHERE id = ?"),
        {employeeId});
    if (!employee) return false;
    if (asString((*employee)["employment_status"]) == QLatin1String(EmploymentStatus::resigned) ||
        !asBool((*employee)["is_active"])) {
        return false;
    }
    // An employee's own entry wins over the position in both directions: with the position allowed
    // and an own entry of 0 the answer is no, and with the position not allowed and an own entry
    // of 1 it is yes. Only without an entry does the position decide.
    if (const auto own = employeeCapOverride(employeeId, capability)) return *own;
    return positionCapAllowed(asInt((*employee)["position_id"]), capability);
}

bool AccessLockRepository::positionCapAllowed(qint64 positionId, const QString &capability) const {
    const auto row = db_.queryOne(QStringLiteral("SELECT allowed FROM access_position_caps "
                                                 "WHERE position_id = ? AND capability = ?"),
                                  {positionId, capability});
    // Positions have to be permitted explicitly: no row means not allowed, just like a stored
    // value other than 1.
    return row && asInt((*row)["allowed"]) == 1;
}

// Only ever grants. A permission is withdrawn by deleting the row, which positionCapAllowed reads
// as not allowed.
void AccessLockRepository::setPositionCap(const QString &capability, qint64 positionId) {
    db_.exec(QStringLiteral("INSERT INTO access_position_caps (position_id, capability, allowed) "
                            "VALUES (?, ?, 1) ON CONFLICT(position_id, capability) "
                            "DO UPDATE SET allowed = 1"),
             {positionId, capability});
}

void AccessLockRepository::deletePositionCap(qint64 positionId, const QString &capability) {
    db_.exec(
        QStringLiteral("DELETE FROM access_position_caps WHERE position_id = ? AND capability = ?"),
        {positionId, capability});
}

// Has three outcomes: none when the employee has no entry, otherwise an explicit yes or no.
// Callers must keep none apart from false, since none hands the decision to the position.
std::optional<bool> AccessLockRepository::employeeCapOverride(qint64 employeeId,
                                                              const QString &capability) const {
    const auto row = db_.queryOne(QStringLiteral("SELECT allowed FROM access_employee_caps "
                                                 "WHERE employee_id = ? AND capability = ?"),
                                  {employeeId, capability});
    if (!row) return std::nullopt;
    return asInt((*row)["allowed"]) == 1;
}

void AccessLockRepository::setEmployeeCap(bool allowed, const QString &capability,
                                          qint64 employeeId) {
    db_.exec(QStringLiteral("INSERT INTO access_employee_caps (employee_id, capability, allowed) "
                            "VALUES (?, ?, ?) ON CONFLICT(employee_id, capability) "
                            "DO UPDATE SET allowed = excluded.allowed"),
             {employeeId, capability, allowed});
}

// Removing the entry is not the same as setEmployeeCap with false: afterwards the position's
// permission applies again, while a stored false would keep refusing.
void AccessLockRepository::deleteEmployeeCap(qint64 employeeId, const QString &capability) {
    db_.exec(
        QStringLiteral("DELETE FROM access_employee_caps WHERE employee_id = ? AND capability = ?"),
        {employeeId, capability});
}

void AccessLockRepository::enableAccessLock(const QString &adminPassword,
                                            const SaltSource &newSalt) {
    // The password goes first because this call throws when it is too short. The flags and the
    // switch are then not reached, so the lock is not turned on without an admin password.
    setAccessPassword(adminPassword, QString(), kAdmin, newSalt);
    seedDefaultLockCaps();
    setAccessLockEnabled(true);
}

// Turns the switch off before emptying the tables. All passwords, flags and permissions are gone
// afterwards, so enabling the lock again starts from the defaults; setAccessLockEnabled(false)
// alone would keep them.
void AccessLockRepository::resetAccessLock() {
    setAccessLockEnabled(false);
    for (const char *table :
         {"access_lock_caps", "access_passwords", "access_position_caps", "access_employee_caps"}) {
        // A table name cannot be bound as a parameter, so it is joined into the statement from the
        // fixed list above.
        db_.exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    }
}
