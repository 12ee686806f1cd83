#pragma once

#include "models/payroll.h"
#include "models/payroll_calc_result.h"
#include "models/payroll_item.h"
#include "models/payroll_line_draft.h"
#include "models/payroll_period.h"

#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <utility>
#include <vector>

class SignatureRepository;
class SqliteConnection;

// Single steps of the payroll month: months, payrolls and their lines. The record store checks
// the month's rules first.
class PayrollRepository {
public:
    PayrollRepository(SqliteConnection &db, SignatureRepository &signatures)
        : db_(db), signatures_(signatures) {}
    PayrollRepository(const PayrollRepository &) = delete;
    PayrollRepository &operator=(const PayrollRepository &) = delete;

    // Newest first; each with its head count and net total.
    std::vector<PayrollPeriod> payrollPeriods() const;
    std::optional<PayrollPeriod> payrollPeriodById(qint64 periodId) const;
    std::optional<PayrollPeriod> payrollPeriodByYearMonth(int year, int month) const;
    // A new month is "CALCULATED" and not closed.
    qint64 insertPayrollPeriod(int year, int month, const QString &periodStart,
                               const QString &periodEnd, const QString &payDate,
                               const std::optional<QString> &note);
    // Without a time the month's closing time is cleared.
    void updatePeriodStatus(qint64 periodId, const QString &status,
                            const std::optional<QString> &closedAt);
    // The month and all its payrolls "CONFIRMED" at one and the same time.
    void confirmPeriodPayrolls(qint64 periodId);
    // Payrolls back to "DRAFT", the month to "CALCULATED", its approval signature dropped.
    void unconfirmPeriodPayrolls(qint64 periodId);

    // Payrolls carry the employee's number and name and the department's name.
    std::optional<Payroll> payrollById(qint64 payrollId) const;
    // By employee number.
    std::vector<Payroll> payrollsForPeriod(qint64 periodId) const;
    std::optional<Payroll> payrollForEmployeeInPeriod(qint64 employeeId, qint64 periodId) const;
    // The month's payrolls and their lines; the month row stays.
    void deletePayrollsForPeriod(qint64 periodId);
    // A payroll with the day and hour counts and the totals of a calculation; gives its id.
    qint64 insertCalculatedPayroll(qint64 periodId, qint64 employeeId,
                                   const PayrollCalcResult &result, const QString &status,
                                   const std::optional<QString> &confirmedAt = std::nullopt);
    // The day and hour counts of a new calculation; the totals stay.
    void updatePayrollWorkStats(qint64 payrollId, const PayrollCalcResult &result);
    // Gross from "ALLOWANCE" lines, deduction from "DEDUCTION" lines, net their difference.
    void refreshPayrollTotals(qint64 payrollId);
    // (gross pay, month read-only) of the employee's payroll of that pay month.
    std::optional<std::pair<qint64, bool>> payrollGrossForMonth(qint64 employeeId, int year,
                                                                int month) const;

    // Allowances, then deductions, then employer lines, each in insertion order.
    std::vector<PayrollItem> payrollItems(qint64 payrollId) const;
    // All lines of a month in one read, by payroll id, in line order; no entry without lines.
    std::map<qint64, std::vector<PayrollItem>> payrollItemsByPeriod(qint64 periodId) const;
    void insertPayrollItem(qint64 payrollId, const QString &kind, const QString &code,
                           const QString &name, qint64 amount, bool isManual = false);
    // Manual lines stay; the automatic ones give way to the given lines, in list order.
    void replaceAutoPayrollItems(qint64 payrollId, const std::vector<PayrollLineDraft> &lines);
    void deletePayrollItem(qint64 itemId);
    // The edited line becomes manual, loses its working and survives later recalculations.
    void updatePayrollItemAmount(qint64 itemId, qint64 amount);

private:
    SqliteConnection &db_;
    SignatureRepository &signatures_;
};
