#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class SqliteConnection;

// The operations database "hr_ops.db": one connection for the whole run, shared with the
// repositories. The record store owns and closes the connection; this class only uses it.
class OpsDatabase {
public:
    OpsDatabase(SqliteConnection &db, const QString &path);
    OpsDatabase(const OpsDatabase &) = delete;
    OpsDatabase &operator=(const OpsDatabase &) = delete;

    SqliteConnection &db() const { return db_; }

    // The file path, for backup and restore.
    QString path;
    // The app user in whose name this run works; none until a session actor is restored.
    std::optional<qint64> sessionActorUserId;

    // ---- Connection and schema (ops_database.cpp, ops_database_migration.cpp) ----------------

    // Foreign keys on and write-ahead logging; once, right after opening.
    void configure();
    // Brings the file to the current schema version; a failing step is rolled back whole and
    // its error passes on, leaving the file at the version before it.
    void migrate();
    // The built-in leave types, where their codes are missing.
    void ensureLeaveTypes();

private:
    void ensureAppSettingsDefaults();
    // Adds the column unless the table already has one of exactly that name.
    void addColumnIfMissing(const QString &table, const QString &column,
                            const QString &declaration);
    bool tableExists(const QString &table);
    bool hasColumn(const QString &table, const QString &column);

    void createFresh();
    void runStep(int step);
    void applyStep(int step);
    void rebuildEmployees();
    void rebuildPayrollItems();
    void fillMissingEmails();

    SqliteConnection &db_;
};
