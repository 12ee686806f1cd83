#pragma once

#include "models/leave_allowance_settlement.h"
#include "models/severance_settlement.h"
#include "models/year_end_payroll_snap.h"
#include "models/year_end_settlement.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class PayrollRepository;
class SqliteConnection;

// Leave-allowance, severance and year-end settlements, stored as given; the record store refuses
// changes to confirmed settlements.
class SettlementRepository {
public:
    SettlementRepository(SqliteConnection &db, PayrollRepository &payroll)
        : db_(db), payroll_(payroll) {}
    SettlementRepository(const SettlementRepository &) = delete;
    SettlementRepository &operator=(const SettlementRepository &) = delete;

    // Newest year first, then employee number and kind.
    std::vector<LeaveAllowanceSettlement>
    leaveAllowanceSettlements(std::optional<qint64> year) const;
    std::optional<LeaveAllowanceSettlement> leaveAllowanceById(qint64 settlementId) const;
    std::optional<LeaveAllowanceSettlement> leaveAllowanceByKey(qint64 employeeId, qint64 year,
                                                                const QString &kind) const;
    std::optional<LeaveAllowanceSettlement>
    lastConfirmedLeaveAllowance(qint64 employeeId, qint64 year,
                                const std::optional<QString> &kind) const;
    // Id 0 inserts; any other id rewrites every column but the employee.
    qint64 upsertLeaveAllowance(const LeaveAllowanceSettlement &settlement);
    // The settlement's payroll still exists and still holds its "ANNUAL_LEAVE" earning line.
    bool leaveAllowanceLinePresent(const LeaveAllowanceSettlement &settlement) const;
    bool hasAnnualLeaveLine(qint64 payrollId) const;

    // Latest as-of date first, then employee number.
    std::vector<SeveranceSettlement> severanceSettlements() const;
    std::optional<SeveranceSettlement> severanceById(qint64 settlementId) const;
    std::vector<SeveranceSettlement> severanceForEmployee(qint64 employeeId) const;
    std::optional<SeveranceSettlement>
    lastConfirmedSeverance(qint64 employeeId, const std::optional<QString> &kind) const;
    // Where the next service period begins after an interim settlement.
    std::optional<QString> lastConfirmedInterimAsOf(qint64 employeeId) const;
    // Id 0 inserts; any other id rewrites every column but the employee.
    qint64 upsertSeverance(const SeveranceSettlement &settlement);

    // By employee number.
    std::vector<YearEndSettlement> yearEndSettlements(qint64 year) const;
    std::optional<YearEndSettlement> yearEndByEmployee(qint64 year, qint64 employeeId) const;
    std::optional<YearEndSettlement> yearEndById(qint64 settlementId) const;
    // Id 0 inserts; any other id rewrites every column but the year and the employee.
    qint64 upsertYearEnd(const YearEndSettlement &settlement);
    // The year's read-only payrolls, or all of them when none is read-only yet.
    YearEndPayrollSnap payrollSnapForYear(qint64 employeeId, qint64 year) const;
    // Employees with a payroll in the year (only read-only months when asked), by id.
    std::vector<qint64> payrollEmployeeIdsForYear(qint64 year, bool confirmedOnly) const;

private:
    SqliteConnection &db_;
    PayrollRepository &payroll_;
};
