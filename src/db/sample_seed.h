#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class OpsDatabase;
class SqliteConnection;
class VaultDatabase;

// The catalogues every start makes sure of on the operations database: a new file gets the
// rows the screens and the payroll cannot do without, an older file the rows later versions
// introduced. Each step fills only what is empty or missing, so a second run changes nothing.
// Opens no transaction: a failing statement ends the run and what was written stays.
class SampleSeed {
public:
    SampleSeed() = delete;

    // The creation and update time of every row the seeding writes.
    static QString seedTimestamp() { return QStringLiteral("2019-01-01T09:00:00.000"); }

    // The seeding of every start, once the database is migrated and before the session actor
    // is restored.
    // `today` (the local date when none) decides which years get their public holidays.
    static void run(OpsDatabase &ops, const std::optional<QDate> &today = std::nullopt);
    // The statutory holidays of `today`'s year and of the next one, each only while that year
    // holds no holiday at all, so a day the operator deleted stays deleted. Years outside the
    // calendar's table are left alone.
    static void ensureYearHolidays(OpsDatabase &ops, const QDate &today);
    // Employment types, the company profile and one career row per employee, each only while
    // its table is empty. The career rows name the company as its profile does, the sample
    // employees' the sample company; once the profile has a name of its own, rows seeded
    // under the placeholder take it.
    static void ensureOrgMasters(OpsDatabase &ops);

    // ---- Sample company (sample_seed_company.cpp) ---------------------------------------------
    // Seven fictional employees with their organisation, personal data, a confirmed July 2026
    // payroll, leave, attendance, contracts and evaluations, recognised by their employee
    // numbers. Installing and removing each commit whole on both databases or not at all.

    // The employee numbers that mark the sample company, in the order of its employees.
    static const QStringList &sampleEmployeeNumbers();
    static bool hasSampleData(const OpsDatabase &ops);
    // Installs the sample company when `visible`, removes it otherwise.
    static void applyVisibility(OpsDatabase &ops, VaultDatabase &vault, bool visible);
    // Nothing while a sample employee is on file. A pay month that already holds payrolls gets
    // no sample payrolls. `today` (the local date when none) decides the day's clock-ins.
    static void install(OpsDatabase &ops, VaultDatabase &vault,
                        const std::optional<QDate> &today = std::nullopt);
    // The sample employees and what hangs on them; other employees' rows stay. Nothing while
    // no sample employee is on file.
    static void remove(OpsDatabase &ops, VaultDatabase &vault);

private:
    static void ensureMasterCatalog(OpsDatabase &ops);
    static void ensureBareOrg(SqliteConnection &db);
    static void seedLeaveTypes(SqliteConnection &db);
    static void ensureHolidaysAndPayCodes(OpsDatabase &ops);
    static void seedHrModules(SqliteConnection &db);
    static void seedEmploymentTypes(SqliteConnection &db);
    static void seedCompanyProfile(SqliteConnection &db);
    static void seedCareers(OpsDatabase &ops);
    static void nameSeededCareers(OpsDatabase &ops);
    // Removes the account the first versions created for themselves, and only that one.
    static void purgeSampleAdmin(OpsDatabase &ops);

    // A fixed table name of this class, never outside text.
    static bool isEmpty(SqliteConnection &db, const char *table);
};
