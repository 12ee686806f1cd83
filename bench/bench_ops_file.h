#pragma once

#include "db/ops_database.h"
#include "db/sqlite_connection.h"

#include <QTemporaryDir>

#include <memory>

// A migrated operations file in a temporary folder, opened as the program opens it; the
// benchmark fills it.
struct BenchOpsFile {
    BenchOpsFile() {
        conn = std::make_unique<SqliteConnection>(dir.filePath(QStringLiteral("hr_ops.db")));
        ops = std::make_unique<OpsDatabase>(*conn, conn->path());
        ops->configure();
        ops->migrate();
    }

    QTemporaryDir dir;
    std::unique_ptr<SqliteConnection> conn;
    std::unique_ptr<OpsDatabase> ops;
};
