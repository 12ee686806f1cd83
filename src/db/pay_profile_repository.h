#pragma once

#include "models/pay_profile.h"

#include <QtGlobal>

#include <vector>

class PersonnelRepository;
class SqliteConnection;

// The pay profile of each employee: working week, insurances, tax type and family facts.
class PayProfileRepository {
public:
    PayProfileRepository(SqliteConnection &db, PersonnelRepository &personnel)
        : db_(db), personnel_(personnel) {}
    PayProfileRepository(const PayProfileRepository &) = delete;
    PayProfileRepository &operator=(const PayProfileRepository &) = delete;

    // The stored profile, or an unstored default one (40 h, 5 days, all insurances, "EARNED").
    PayProfile payProfile(qint64 employeeId) const;
    // Of ACTIVE employees by employee number, after ensurePayProfiles.
    std::vector<PayProfile> payProfiles() const;
    // A profile fitted to the employment type for every employee without one.
    // Open and every employee save create these rows already; readers call it only as a guard,
    // so it counts as a read.
    void ensurePayProfiles() const;
    void upsertPayProfile(const PayProfile &profile);

private:
    SqliteConnection &db_;
    PersonnelRepository &personnel_;
};
