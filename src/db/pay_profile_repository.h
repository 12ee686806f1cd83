#pragma once

#include "models/pay_profile.h"

#include <QtGlobal>

#include <vector>

class PersonnelRepository;
class SettingsRepository;
class SqliteConnection;

// The pay profile of each employee: working week, insurances, tax type and family facts.
class PayProfileRepository {
public:
    PayProfileRepository(SqliteConnection &db, PersonnelRepository &personnel,
                         SettingsRepository &settings)
        : db_(db), personnel_(personnel), settings_(settings) {}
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
    bool hasPayProfile(qint64 employeeId) const;

    // What the clerk set by hand in the insurance settings; nothing for a profile never edited
    // there (the profiles of earlier versions included).
    PayProfileHandSet handSet(qint64 employeeId) const;
    // The insurance settings' save: the switches and the tax type it changes count as set by
    // hand from then on, and a change of the weekly hours brings the part-time defaults to
    // those not set by hand. The profile as stored afterwards.
    PayProfile saveEditedProfile(const PayProfile &profile);

private:
    void markHandSet(qint64 employeeId, const PayProfileHandSet &handSet);

    SqliteConnection &db_;
    PersonnelRepository &personnel_;
    SettingsRepository &settings_;
};
