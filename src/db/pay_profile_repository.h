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
    // Of ACTIVE employees by employee number; one without a row reads the profile
    // ensurePayProfiles would store for it, and nothing is written.
    std::vector<PayProfile> payProfiles() const;
    // A profile fitted to the employment type for every employee without one; existing
    // profiles stay as they are. Open and every employee save call it.
    void ensurePayProfiles();
    void upsertPayProfile(const PayProfile &profile);

private:
    SqliteConnection &db_;
    PersonnelRepository &personnel_;
};
