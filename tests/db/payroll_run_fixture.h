#pragma once

#include "db/vault_database.h"
#include "models/employee.h"
#include "models/salary_term.h"
#include "support/ops_file_fixture.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

// A fresh, migrated operations file and an encrypted vault per test. Attendance, leave,
// holidays and contracts go in by plain SQL, so the figures do not depend on the writers that
// compute them. Two leave types of its own: "T_PAID" (paid) and "T_UNPAID" (unpaid).
class PayrollRunTest : public testsupport::OpsFileFixture {
protected:
    void SetUp() override;

    Employee addEmployee(const QString &employeeNo, const QString &hireDate,
                         const std::optional<QString> &resignDate = std::nullopt);
    void addContract(qint64 employeeId, const QString &startDate, const QString &workDays,
                     const std::optional<QString> &endDate = std::nullopt,
                     const QString &status = QStringLiteral("ACTIVE"));
    void addHoliday(const QString &date);
    // Minutes are stored as given; `workMinutes` is a real only when a test needs one.
    void addAttendance(qint64 employeeId, const QString &date, const QString &status,
                       double workMinutes = 0, int overtimeMinutes = 0, int nightMinutes = 0,
                       bool compInLieu = false);
    void addLeave(qint64 employeeId, bool paid, const QString &start, const QString &end,
                  double days, const QString &status = QStringLiteral("APPROVED"),
                  const QString &halfDay = QStringLiteral("FULL"));
    void setProfile(qint64 employeeId, double weeklyHours, double weeklyDays);

    static SalaryTerm monthly(qint64 baseSalary);
    static SalaryTerm hourly(qint64 hourlyRate);

    std::unique_ptr<SqliteConnection> vaultConn;
    std::unique_ptr<VaultDatabase> vault;

private:
    qint64 departmentId_ = 0;
    qint64 positionId_ = 0;
    qint64 paidTypeId_ = 0;
    qint64 unpaidTypeId_ = 0;
};
