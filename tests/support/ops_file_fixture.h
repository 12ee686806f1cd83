#pragma once

#include "db/ops_database.h"
#include "db/sqlite_connection.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

namespace testsupport {

// A migrated operations file of its own per test, without the store around it.
class OpsFileFixture : public ::testing::Test {
protected:
    // Creates "hr_ops.db" in a fresh folder named after `prefix`, configured and migrated as the
    // store opens it; returns the folder.
    QString openOpsFile(const QString &prefix);

    std::unique_ptr<SqliteConnection> conn;
    std::unique_ptr<OpsDatabase> ops;
};

}  // namespace testsupport
