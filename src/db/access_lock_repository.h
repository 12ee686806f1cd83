#pragma once

#include "db/password_salt.h"

#include <QSet>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

class SettingsRepository;
class SqliteConnection;

// The access lock: which capabilities are locked, and the passwords (administrator, capability,
// position, employee) and grants that open them.
class AccessLockRepository {
public:
    AccessLockRepository(SqliteConnection &db, SettingsRepository &settings)
        : db_(db), settings_(settings) {}
    AccessLockRepository(const AccessLockRepository &) = delete;
    AccessLockRepository &operator=(const AccessLockRepository &) = delete;

    // Capabilities with their lock flags, in a fixed order, stored extras at the end.
    using CapabilityFlags = std::vector<std::pair<QString, bool>>;

    bool accessLockEnabled() const;
    void setAccessLockEnabled(bool enabled);
    bool capabilityLockFlag(const QString &capability) const;
    // Nothing is locked while the lock is off.
    bool isCapabilityLocked(const QString &capability) const;
    CapabilityFlags accessLockCapFlags() const;
    void setCapabilityLocked(const QString &capability, bool locked);
    void seedDefaultLockCaps();

    bool hasAccessPassword(const QString &scopeType, const QString &scopeId) const;
    // Throws FormatError "비밀번호는 4자 이상이어야 합니다." below 4 characters.
    // The scope ids of one scope type that hold a password, read in one query.
    QSet<QString> accessPasswordScopeIds(const QString &scopeType) const;
    void setAccessPassword(const QString &password, const QString &scopeId,
                           const QString &scopeType, const SaltSource &newSalt);
    void deleteAccessPassword(const QString &scopeType, const QString &scopeId);
    bool adminPasswordMatches(const QString &password) const;
    // Tries the ADMIN, CAP, POSITION and EMPLOYEE passwords that may open the capability.
    bool passwordUnlocksCapability(const QString &capability, const QString &password) const;

    bool positionCapAllowed(qint64 positionId, const QString &capability) const;
    void setPositionCap(const QString &capability, qint64 positionId);
    void deletePositionCap(qint64 positionId, const QString &capability);
    // None while the position decides.
    std::optional<bool> employeeCapOverride(qint64 employeeId, const QString &capability) const;
    void setEmployeeCap(bool allowed, const QString &capability, qint64 employeeId);
    void deleteEmployeeCap(qint64 employeeId, const QString &capability);

    void enableAccessLock(const QString &adminPassword, const SaltSource &newSalt);
    void resetAccessLock();

private:
    bool accessPasswordMatches(const QString &scopeType, const QString &scopeId,
                               const QString &password) const;
    bool employeeMayUseCapability(qint64 employeeId, const QString &capability) const;

    SqliteConnection &db_;
    SettingsRepository &settings_;
};
