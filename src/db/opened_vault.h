#pragma once

#include "db/sqlite_connection.h"

#include <memory>

// What opening the vault hands back: a keyed, verified connection that the caller takes over.
struct OpenedVault {
    std::unique_ptr<SqliteConnection> db;
    // True only when the file opened with the legacy key and has just been re-keyed to the
    // passphrase; the caller may then forget the legacy key.
    bool migratedFromLegacyKey = false;
};
