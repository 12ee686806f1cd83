#pragma once

#include "db/password_salt.h"
#include "support/ops_file_fixture.h"

#include <QString>

#include <memory>

// A fresh, migrated operations file per test, with a salt source that counts ("salt-1", …) so
// stored hashes can be checked.
class OpsStoreTest : public testsupport::OpsFileFixture {
protected:
    void SetUp() override;

    SaltSource countingSalt();
    int saltsHandedOut() const { return *saltCount_; }

    qint64 insertDepartment(const QString &code);
    qint64 insertPosition(const QString &code);
    qint64 insertEmployee(const QString &employeeNo, qint64 departmentId, qint64 positionId,
                          const QString &status = QStringLiteral("ACTIVE"), bool active = true);
    qint64 insertAccount(const QString &username, const QString &role = QStringLiteral("VIEWER"),
                         bool active = true, const QString &email = QString());

    qint64 count(const QString &table);
    // The raw value of a setting, or "<none>" without a row.
    QString storedSetting(const char *key);

private:
    std::shared_ptr<int> saltCount_ = std::make_shared<int>(0);
};
