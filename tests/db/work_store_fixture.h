#pragma once

#include "schema_probe.h"  // readable QString failures

#include "db/work_repository.h"
#include "support/ops_file_fixture.h"
#include "support/refusals.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <memory>
#include <optional>

// A fresh, migrated operations file per test with one department and position; rows the work
// repository reads are put in with plain SQL. The fixed today is Wednesday 2025-03-12.
class WorkStoreTest : public testsupport::OpsFileFixture {
protected:
    void SetUp() override;

    static QDate today() { return QDate(2025, 3, 12); }
    static QDateTime at(const QString &date, const QString &hm);

    qint64 addEmployee(const QString &employeeNo,
                       const QString &hireDate = QStringLiteral("2020-01-02"),
                       const std::optional<QString> &resignDate = std::nullopt);
    void addContract(qint64 employeeId, const QString &startDate, const QString &workDays,
                     const std::optional<QString> &endDate = std::nullopt);
    void addHoliday(const QString &date, const QString &name = QStringLiteral("휴일"));
    void addCompanyRule(const QString &start, const QString &end, int breakMinutes, int grace = 5);
    qint64 leaveTypeId(const QString &code);
    void setBalance(qint64 employeeId, int year, const QString &typeCode, double granted,
                    double used, double carried = 0, double expired = 0);
    // granted, used, carried, expired; all -1 when there is no row.
    std::array<double, 4> balance(qint64 employeeId, int year, const QString &typeCode);
    qint64 addRequest(qint64 employeeId, const QString &typeCode, const QString &start,
                      const QString &end, double days,
                      const QString &status = QStringLiteral("PENDING"),
                      const QString &halfDay = QStringLiteral("FULL"));
    void addAttendance(qint64 employeeId, const QString &date, const QString &status,
                       const std::optional<QString> &clockIn = std::nullopt,
                       const std::optional<QString> &clockOut = std::nullopt);
    void lockMonth(int year, int month);
    void addPayPeriod(int year, int month, const QString &status);
    QString payPeriodStatus(int year, int month);
    QString requestStatus(qint64 requestId);

    qint64 count(const QString &table);
    // A text of every attendance row, to show that a refused write changed nothing.
    QString attendanceDump();

    std::unique_ptr<WorkRepository> work;
    qint64 departmentId = 0;
    qint64 positionId = 0;
};

// The message of the StateError the call raises, or "" when it raises none.
template <typename Call>
QString stateErrorOf(Call &&call) {
    return testsupport::refusalOf(std::forward<Call>(call), QString());
}
