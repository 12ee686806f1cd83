/*
 * Stores pay months, payrolls and pay lines, where a payroll belongs to a month and a line to a
 * payroll. A month is built from insertPayrollPeriod through insertCalculatedPayroll to
 * replaceAutoPayrollItems, the id returned by one step being needed by the next. The totals are
 * held on the payroll row and the line methods leave them alone, so refreshPayrollTotals has to
 * follow a change of lines. Confirming and unconfirming move the status of a month and its
 * payrolls together.
 */
#include "db/payroll_repository.h"

#include "db/db_utils.h"
#include "db/payroll_row_mapper.h"
#include "db/row_list.h"
#include "db/signature_repository.h"
#include "db/sqlite_connection.h"
#include "models/stored_codes.h"

#include <algorithm>

namespace {

// Head count and net total as sub-queries, so a month without payrolls still lists.
const QString kPeriodSelect = QStringLiteral(
    "SELECT pp.*, "
    "(SELECT COUNT(*) FROM payrolls c WHERE c.payroll_period_id = pp.id) AS employee_count, "
    "(SELECT COALESCE(SUM(n.net_pay), 0) FROM payrolls n WHERE n.payroll_period_id = pp.id) "
    "AS net_total FROM payroll_periods pp");

// The LEFT JOIN keeps the payroll of an employee without a department. Callers append their own
// conditions, starting with a space.
const QString kPayrollSelect =
    QStringLiteral("SELECT pr.*, e.employee_no, e.name AS employee_name, d.name AS department_name "
                   "FROM payrolls pr JOIN employees e ON e.id = pr.employee_id "
                   "JOIN departments d ON d.id = e.department_id");

// For lines entered singly; it sets no basis, unlike the statement autoItemsInsert builds.
const QString kInsertItem = QStringLiteral(
    "INSERT INTO payroll_items (payroll_id, item_kind, type_code, type_name, amount, is_manual) "
    "VALUES (?, ?, ?, ?, ?, ?)");

// "INSERT … VALUES (…), (…)" of `rows` automatic lines.
QString autoItemsInsert(size_t rows) {
    // Two rows give "VALUES (?, ?, ?, ?, ?, 0, ?), (?, ?, ?, ?, ?, 0, ?)": six values to bind for
    // each row, with is_manual fixed at 0. At least one row is required, as VALUES with nothing
    // after it is not valid SQL.
    QString sql = QStringLiteral(
        "INSERT INTO payroll_items (payroll_id, item_kind, type_code, type_name, amount, "
        "is_manual, basis) VALUES ");
    for (size_t i = 0; i < rows; ++i) {
        if (i > 0) sql += QStringLiteral(", ");
        sql += QStringLiteral("(?, ?, ?, ?, ?, 0, ?)");
    }
    return sql;
}

// Passes "no row" on as no payroll, for the lookups that expect a single one.
std::optional<Payroll> firstPayroll(const std::optional<SqlRow> &row) {
    if (!row) return std::nullopt;
    return PayrollRowMapper::payroll(*row);
}

}  // namespace

// ---- Pay months --------------------------------------------------------------------------------

std::vector<PayrollPeriod> PayrollRepository::payrollPeriods() const {
    // Newest month first.
    return mapRows<PayrollPeriod>(
        db_.query(kPeriodSelect + QStringLiteral(" ORDER BY pp.year DESC, pp.month DESC")),
        PayrollRowMapper::period);
}

std::optional<PayrollPeriod> PayrollRepository::payrollPeriodById(qint64 periodId) const {
    const auto row =
        db_.cached(kPeriodSelect + QStringLiteral(" WHERE pp.id = ?")).queryOne({periodId});
    if (!row) return std::nullopt;
    return PayrollRowMapper::period(*row);
}

std::optional<PayrollPeriod> PayrollRepository::payrollPeriodByYearMonth(int year,
                                                                         int month) const {
    const auto row =
        db_.cached(QStringLiteral("SELECT id FROM payroll_periods WHERE year = ? AND month = ?"))
            .queryOne({year, month});
    if (!row) return std::nullopt;
    // Loading by id sends both lookups through kPeriodSelect, so the head count and net total are
    // filled in here as well.
    return payrollPeriodById(asInt((*row)["id"]));
}

// A new month starts as calculated and with no closing time. Returns the id that its payrolls
// refer to.
qint64 PayrollRepository::insertPayrollPeriod(int year, int month, const QString &periodStart,
                                              const QString &periodEnd, const QString &payDate,
                                              const std::optional<QString> &note) {
    db_.exec(QStringLiteral("INSERT INTO payroll_periods (year, month, period_start, period_end, "
                            "pay_date, status, closed_at, note, created_at) "
                            "VALUES (?, ?, ?, ?, ?, ?, NULL, ?, ?)"),
             {year, month, periodStart, periodEnd, payDate, PayrollPeriodStatus::calculated, note,
              nowIso()});
    // Has to be read before another insert on this connection replaces it.
    return db_.lastInsertId();
}

// Writes both columns, so a caller changing the status must also pass the closing time that is to
// stand from then on.
void PayrollRepository::updatePeriodStatus(qint64 periodId, const QString &status,
                                           const std::optional<QString> &closedAt) {
    db_.exec(QStringLiteral("UPDATE payroll_periods SET status = ?, closed_at = ? WHERE id = ?"),
             {status, closedAt, periodId});
}

void PayrollRepository::confirmPeriodPayrolls(qint64 periodId) {
    // One instant for the payrolls and the month, so they read as confirmed together.
    const QString now = nowIso();
    // Covers all payrolls of the month, whatever status they had before.
    db_.exec(QStringLiteral(
                 "UPDATE payrolls SET status = ?, confirmed_at = ? WHERE payroll_period_id = ?"),
             {PayrollStatus::confirmed, now, periodId});
    updatePeriodStatus(periodId, PayrollPeriodStatus::confirmed, now);
}

// Reverses confirmPeriodPayrolls: payrolls go back to draft, the month to calculated, and the
// confirmation times are cleared.
void PayrollRepository::unconfirmPeriodPayrolls(qint64 periodId) {
    db_.exec(QStringLiteral("UPDATE payrolls SET status = ?, confirmed_at = NULL "
                            "WHERE payroll_period_id = ?"),
             {PayrollStatus::draft, periodId});
    updatePeriodStatus(periodId, PayrollPeriodStatus::calculated, std::nullopt);
    // The electronic signature kept for the month goes too, so a month confirmed again does not
    // carry the signature given to the earlier figures.
    signatures_.deleteElectronicSignature(periodId);
}

// ---- Payrolls ----------------------------------------------------------------------------------

std::optional<Payroll> PayrollRepository::payrollById(qint64 payrollId) const {
    return firstPayroll(
        db_.cached(kPayrollSelect + QStringLiteral(" WHERE pr.id = ?")).queryOne({payrollId}));
}

std::vector<Payroll> PayrollRepository::payrollsForPeriod(qint64 periodId) const {
    return mapRows<Payroll>(
        db_.cached(kPayrollSelect + QStringLiteral(" WHERE pr.payroll_period_id = ? "
                                                   "ORDER BY e.employee_no"))
            .query({periodId}),
        PayrollRowMapper::payroll);
}

std::optional<Payroll> PayrollRepository::payrollForEmployeeInPeriod(qint64 employeeId,
                                                                     qint64 periodId) const {
    // The month is bound first and the employee second, the reverse of the argument order.
    return firstPayroll(db_.cached(kPayrollSelect + QStringLiteral(" WHERE pr.payroll_period_id "
                                                                   "= ? AND pr.employee_id = ?"))
                            .queryOne({periodId, employeeId}));
}

void PayrollRepository::deletePayrollsForPeriod(qint64 periodId) {
    // Lines go first because they are found through their payrolls; with the payrolls already
    // deleted, the sub-query would match nothing and the lines would remain. Manual lines are
    // removed as well.
    db_.exec(QStringLiteral("DELETE FROM payroll_items WHERE payroll_id IN "
                            "(SELECT id FROM payrolls WHERE payroll_period_id = ?)"),
             {periodId});
    db_.exec(QStringLiteral("DELETE FROM payrolls WHERE payroll_period_id = ?"), {periodId});
}

// Writes the payroll row alone; its lines are stored separately under the returned id. The three
// totals come from the calculation result, so they leave out manual lines until
// refreshPayrollTotals sums what is stored. The status and confirmation time are the caller's
// choice.
qint64 PayrollRepository::insertCalculatedPayroll(qint64 periodId, qint64 employeeId,
                                                  const PayrollCalcResult &result,
                                                  const QString &status,
                                                  const std::optional<QString> &confirmedAt) {
    db_.cached(QStringLiteral("INSERT INTO payrolls (payroll_period_id, employee_id, work_days, "
                              "paid_leave_days, unpaid_leave_days, overtime_minutes, "
                              "work_minutes, night_minutes, holiday_minutes, absent_days, "
                              "gross_pay, total_deduction, net_pay, status, confirmed_at) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        .exec({periodId, employeeId, result.workDays, result.paidLeaveDays, result.unpaidLeaveDays,
               result.overtimeMinutes, result.workMinutes, result.nightMinutes,
               result.holidayWorkMinutes, result.absentDays, result.grossPay(),
               result.totalDeduction(), result.netPay(), status, confirmedAt});
    return db_.lastInsertId();
}

// Updates the day and minute counts and nothing else: totals, status and confirmation time stay as
// they are.
void PayrollRepository::updatePayrollWorkStats(qint64 payrollId, const PayrollCalcResult &result) {
    db_.cached(
           QStringLiteral("UPDATE payrolls SET work_days = ?, paid_leave_days = ?, "
                          "unpaid_leave_days = ?, overtime_minutes = ?, work_minutes = ?, "
                          "night_minutes = ?, holiday_minutes = ?, absent_days = ? WHERE id = ?"))
        .exec({result.workDays, result.paidLeaveDays, result.unpaidLeaveDays,
               result.overtimeMinutes, result.workMinutes, result.nightMinutes,
               result.holidayWorkMinutes, result.absentDays, payrollId});
}

// With allowances of 2,000,000 and deductions of 180,000, net pay becomes 1,820,000. The sub-query
// yields one row even for a payroll without lines, and COALESCE turns its null sums into 0, so
// removing the last line resets the totals. The payroll id is bound twice, once to pick the lines
// and once to pick the row to update.
void PayrollRepository::refreshPayrollTotals(qint64 payrollId) {
    // Summed where the lines are, in one statement; employer lines count in neither total and
    // net pay may go below zero.
    db_.cached(
           QStringLiteral("UPDATE payrolls SET gross_pay = t.gross, total_deduction = t.deduction, "
                          "net_pay = t.gross - t.deduction FROM (SELECT "
                          "COALESCE(SUM(CASE WHEN item_kind = ? THEN amount END), 0) AS gross, "
                          "COALESCE(SUM(CASE WHEN item_kind = ? THEN amount END), 0) AS deduction "
                          "FROM payroll_items WHERE payroll_id = ?) AS t WHERE payrolls.id = ?"))
        .exec({PayLineKind::allowance, PayLineKind::deduction, payrollId, payrollId});
}

// The gross pay, and whether the month is locked. No value means the employee has no payroll in
// that month, which differs from a payroll with a gross of 0.
std::optional<std::pair<qint64, bool>>
PayrollRepository::payrollGrossForMonth(qint64 employeeId, int year, int month) const {
    const auto row =
        db_.cached(QStringLiteral("SELECT pr.gross_pay, pp.status FROM payrolls pr "
                                  "JOIN payroll_periods pp ON pp.id = pr.payroll_period_id "
                                  "WHERE pr.employee_id = ? AND pp.year = ? AND pp.month = ?"))
            .queryOne({employeeId, year, month});
    if (!row) return std::nullopt;
    return std::make_pair(asInt((*row)["gross_pay"]),
                          isPayrollPeriodLocked(asString((*row)["status"])));
}

// ---- Pay lines ---------------------------------------------------------------------------------

std::vector<PayrollItem> PayrollRepository::payrollItems(qint64 payrollId) const {
    // Manual and automatic lines together, grouped by kind and in order of insertion within a
    // kind.
    std::vector<PayrollItem> items;
    for (const SqlRow &row :
         db_.cached(QStringLiteral("SELECT * FROM payroll_items WHERE payroll_id = ? "
                                   "ORDER BY item_kind, id"))
             .query({payrollId})) {
        items.push_back(PayrollRowMapper::item(row));
    }
    return items;
}

// Loads the lines of a whole month with one query instead of one for each payroll. A payroll
// without lines has no entry in the map, so callers must look it up with that in mind. Lines
// follow their ids here and are not grouped by kind as in payrollItems.
std::map<qint64, std::vector<PayrollItem>>
PayrollRepository::payrollItemsByPeriod(qint64 periodId) const {
    std::map<qint64, std::vector<PayrollItem>> byPayroll;
    for (const SqlRow &row :
         db_.query(QStringLiteral("SELECT pi.* FROM payroll_items pi "
                                  "JOIN payrolls pr ON pr.id = pi.payroll_id "
                                  "WHERE pr.payroll_period_id = ? ORDER BY pi.id"),
                   {periodId})) {
        PayrollItem item = PayrollRowMapper::item(row);
        // The map creates the list when the first line of a payroll arrives.
        byPayroll[item.payrollId].push_back(std::move(item));
    }
    return byPayroll;
}

// Adds one line without touching the payroll's totals.
void PayrollRepository::insertPayrollItem(qint64 payrollId, const QString &kind,
                                          const QString &code, const QString &name, qint64 amount,
                                          bool isManual) {
    db_.cached(kInsertItem).exec({payrollId, kind, code, name, amount, isManual});
}

void PayrollRepository::replaceAutoPayrollItems(qint64 payrollId,
                                                const std::vector<PayrollLineDraft> &lines) {
    // Manual lines stay. The new lines should therefore already have been through
    // PayrollLineComposition::besideManual, or a kind and code set by hand would appear twice.
    db_.cached(QStringLiteral("DELETE FROM payroll_items WHERE payroll_id = ? AND is_manual = 0"))
        .exec({payrollId});
    // Many rows per statement: with every statement committing on its own, a commit per line
    // would dominate the time of a whole month's generation. Rows go in list order.
    constexpr size_t kRowsPerStatement = 64;
    // 150 lines go in as 64, 64 and 22. An empty list skips the loop, so the old automatic lines
    // are deleted and autoItemsInsert is not asked for zero rows.
    for (size_t first = 0; first < lines.size(); first += kRowsPerStatement) {
        const size_t count = std::min(kRowsPerStatement, lines.size() - first);
        SqlParams params;
        // Six values for each line, matching the placeholders of autoItemsInsert in number and
        // order.
        params.reserve(count * 6);
        for (size_t i = first; i < first + count; ++i) {
            const PayrollLineDraft &line = lines[i];
            // An empty basis is stored as null, the same state updatePayrollItemAmount leaves
            // behind.
            params.insert(params.end(), {payrollId, line.kind, line.code, line.name, line.amount,
                                         line.basis.isEmpty() ? SqlValue() : SqlValue(line.basis)});
        }
        // The statement text depends on the row count, so full batches reuse one cached statement
        // and a shorter last batch uses another.
        db_.cached(autoItemsInsert(count)).exec(params);
    }
}

// Deletes manual and automatic lines alike; the payroll's totals still include the amount until
// they are refreshed.
void PayrollRepository::deletePayrollItem(qint64 itemId) {
    db_.cached(QStringLiteral("DELETE FROM payroll_items WHERE id = ?")).exec({itemId});
}

// Kind and code stay the same, and these are what besideManual compares when it drops the
// calculated counterpart of a manual line. The totals are left for refreshPayrollTotals.
void PayrollRepository::updatePayrollItemAmount(qint64 itemId, qint64 amount) {
    // An edited line is the operator's from now on: recalculation keeps it.
    // Its working no longer explains the amount.
    db_.cached(QStringLiteral(
                   "UPDATE payroll_items SET amount = ?, is_manual = 1, basis = NULL WHERE id = ?"))
        .exec({amount, itemId});
}
