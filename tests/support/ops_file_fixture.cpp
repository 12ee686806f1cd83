/*
 * Gives a test a real operations file by opening a connection in a fresh folder, then configuring
 * and migrating through it; both objects stay in the fixture for the test to use.
 */
#include "support/ops_file_fixture.h"

#include "support/temp_home.h"

#include <QDir>

namespace testsupport {

QString OpsFileFixture::openOpsFile(const QString &prefix) {
    const QString folder = freshDir(prefix);
    const QString path = QDir(folder).filePath(QStringLiteral("hr_ops.db"));
    conn = std::make_unique<SqliteConnection>(path);
    ops = std::make_unique<OpsDatabase>(*conn, path);
    ops->configure();
    ops->migrate();
    return folder;
}

}  // namespace testsupport
