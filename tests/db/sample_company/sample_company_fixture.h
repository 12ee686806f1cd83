#pragma once

#include "support/store_fixture.h"
#include "support/store_kit.h"

#include <QString>
#include <QStringList>

#include <map>

class OpsDatabase;
class SqliteConnection;
class VaultDatabase;

using testsupport::TableRows;
using testsupport::tableRows;
// Row counts by table, of the tables whose count differs between the two (after − before).
std::map<QString, qint64> countChanges(const TableRows &before, const TableRows &after);
// The snapshot without the named tables.
TableRows without(TableRows rows, const QStringList &tables);

// What the operator of a real company has on file around the sample company's months.
struct RealCompany {
    qint64 employeeId = 0;
    qint64 julyPeriodId = 0;
    qint64 payrollId = 0;
};

// An opened record store on a fresh documents folder.
class SampleCompanyTest : public testsupport::StoreFixture {
protected:
    void SetUp() override;

    OpsDatabase &ops() const;
    VaultDatabase &vault() const;
    SqliteConnection &opsDb() const;
    SqliteConnection &vaultDb() const;

    // An employee hired in 2025 who manages "HQ", with personal data, a contract, leave,
    // attendance on a sample date, a certificate, an evaluation in a cycle of the sample cycle's
    // name, an operator's own "HR" department, and a July 2026 payroll with its payslip and
    // month signatures.
    RealCompany addRealCompany();
    qint64 addRealEmployee(const QString &number, const QString &departmentCode);
    void addSignature(const char *documentType, qint64 documentId, const char *role,
                      const QString &documentKey = QString());
    qint64 sampleEmployeeId(int index) const;
};
