#pragma once

#include <QString>

class OpsDatabase;
class SqliteConnection;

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
    static void run(OpsDatabase &ops);
    // Employment types, the company profile and one career row per employee, each only while
    // its table is empty.
    static void ensureOrgMasters(OpsDatabase &ops);

    // ---- Sample company (sample_seed_company.cpp) ---------------------------------------------

private:
    static void ensureMasterCatalog(OpsDatabase &ops);
    static void ensureBareOrg(SqliteConnection &db);
    static void seedLeaveTypes(SqliteConnection &db);
    static void ensureHolidaysAndPayCodes(OpsDatabase &ops);
    static void seedHrModules(SqliteConnection &db);
    static void seedEmploymentTypes(SqliteConnection &db);
    static void seedCompanyProfile(SqliteConnection &db);
    static void seedCareers(OpsDatabase &ops);
    // Removes the account the first versions created for themselves, and only that one.
    static void purgeSampleAdmin(OpsDatabase &ops);

    // A fixed table name of this class, never outside text.
    static bool isEmpty(SqliteConnection &db, const char *table);
};
