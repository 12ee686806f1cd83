/*
 * Reads and writes three kinds of settlement, leave allowance, severance and year-end tax, and
 * gathers the payroll figures a year-end settlement starts from. Reads append a filter to a shared
 * joined SELECT and pass the rows to SettlementRowMapper. Writes build a column list and a value
 * list in parallel and hand both to saveRow, which inserts or updates by id. The payroll queries
 * share one set of period statuses that count as settled, and payrollSnapForYear falls back to the
 * other payrolls when a year has none of those.
 */
#include "db/settlement_repository.h"

#include "db/db_utils.h"
#include "db/payroll_repository.h"
#include "db/row_list.h"
#include "db/settlement_row_mapper.h"
#include "db/sqlite_connection.h"
#include "models/stored_codes.h"

#include <QStringList>

namespace {

// The filters added later rely on the aliases s and e. Both joins are inner, so a settlement whose
// employee or department row is missing does not appear in any result. The aliases employee_name
// and department_name keep the two name columns apart.
const QString kLeaveAllowanceSelect = QStringLiteral(
    "SELECT s.*, e.employee_no, e.name AS employee_name, d.name AS department_name, "
    "e.resign_date FROM leave_allowance_settlements s "
    "JOIN employees e ON e.id = s.employee_id JOIN departments d ON d.id = e.department_id");

const QString kSeveranceSelect = QStringLiteral(
    "SELECT s.*, e.employee_no, e.name AS employee_name, d.name AS department_name, "
    "e.hire_date, e.resign_date FROM severance_settlements s "
    "JOIN employees e ON e.id = s.employee_id JOIN departments d ON d.id = e.department_id");

// Here the settlement is aliased y, not s, so the year-end filters and sort orders must use that
// prefix.
const QString kYearEndSelect = QStringLiteral(
    "SELECT y.*, e.employee_no, e.name AS employee_name, d.name AS department_name "
    "FROM year_end_settlements y "
    "JOIN employees e ON e.id = y.employee_id JOIN departments d ON d.id = e.department_id");

// Carries "no row" through as nullopt, so the mapper is not called without a row. Record cannot be
// deduced from the arguments and has to be named at each call.
template <typename Record, typename Map>
std::optional<Record> mapFirst(const std::optional<SqlRow> &row, Map map) {
    if (!row) return std::nullopt;
    return map(*row);
}

// "a = ?, b = ?" for an UPDATE of the given columns.
QString assignments(const QStringList &columns) {
    QStringList parts;
    for (const QString &column : columns) parts << column + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(", "));
}

// A count of 3 gives "?, ?, ?"; saveRow passes the column count so that each column gets one mark.
QString placeholders(qsizetype count) {
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i) marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// Saves a whole settlement row: id 0 inserts every column, any other id rewrites all but the
// leading `keptOnUpdate` columns, which name the owner that never changes.
qint64 saveRow(SqliteConnection &db, const QString &table, qint64 id, const QStringList &columns,
               const SqlParams &values, qsizetype keptOnUpdate) {
    // Table and column names cannot be bound as parameters, so they are joined into the SQL text,
    // while the values are bound. Values are matched to columns by position alone, so both lists
    // must have the same length and order.
    if (id == 0) {
        db.exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                    columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                    placeholders(columns.size()) + QStringLiteral(")"),
                values);
        return db.lastInsertId();
    }
    // Drops the same leading entries from the values as mid() drops from the columns, then adds
    // the id for the closing WHERE. With 16 columns and keptOnUpdate 1, that is 15 assignments and
    // 16 parameters.
    SqlParams params(values.begin() + keptOnUpdate, values.end());
    params.emplace_back(id);
    db.exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
                assignments(columns.mid(keptOnUpdate)) + QStringLiteral(" WHERE id = ?"),
            params);
    return id;
}

// The period statuses whose payrolls count as settled. The queries that use this list spell out IN
// (?, ?, ?), so a change in its length must be made in those texts as well.
const SqlParams kLockedPeriodStatuses{PayrollPeriodStatus::confirmed, PayrollPeriodStatus::paid,
                                      PayrollPeriodStatus::locked};

}  // namespace

// ---- Leave allowance ---------------------------------------------------------------------------

std::vector<LeaveAllowanceSettlement>
SettlementRepository::leaveAllowanceSettlements(std::optional<qint64> year) const {
    // Newest year first, then by employee number and kind. It is kept apart because the optional
    // year filter has to come before ORDER BY.
    const QString order = QStringLiteral(" ORDER BY s.year DESC, e.employee_no, s.kind");
    const SqlRows rows =
        year ? db_.query(kLeaveAllowanceSelect + QStringLiteral(" WHERE s.year = ?") + order,
                         {*year})
             : db_.query(kLeaveAllowanceSelect + order);
    return mapRows<LeaveAllowanceSettlement>(rows, SettlementRowMapper::leaveAllowance);
}

std::optional<LeaveAllowanceSettlement>
SettlementRepository::leaveAllowanceById(qint64 settlementId) const {
    return mapFirst<LeaveAllowanceSettlement>(
        db_.queryOne(kLeaveAllowanceSelect + QStringLiteral(" WHERE s.id = ?"), {settlementId}),
        SettlementRowMapper::leaveAllowance);
}

std::optional<LeaveAllowanceSettlement>
SettlementRepository::leaveAllowanceByKey(qint64 employeeId, qint64 year,
                                          const QString &kind) const {
    return mapFirst<LeaveAllowanceSettlement>(
        db_.queryOne(kLeaveAllowanceSelect +
                         QStringLiteral(" WHERE s.employee_id = ? AND s.year = ? AND s.kind = ?"),
                     {employeeId, year, kind}),
        SettlementRowMapper::leaveAllowance);
}

std::optional<LeaveAllowanceSettlement>
SettlementRepository::lastConfirmedLeaveAllowance(qint64 employeeId, qint64 year,
                                                  const std::optional<QString> &kind) const {
    // The parameters are pushed in the order their marks appear in the text, so the optional kind
    // has to be added to both at the same point, before the ordering. Without a kind, confirmed
    // settlements of every kind compete.
    QString sql = kLeaveAllowanceSelect +
                  QStringLiteral(" WHERE s.employee_id = ? AND s.status = ? AND s.year = ?");
    SqlParams params{employeeId, SettlementStatus::confirmed, year};
    if (kind) {
        sql += QStringLiteral(" AND s.kind = ?");
        params.emplace_back(*kind);
    }
    // The latest confirmation wins, and the higher id breaks a tie between equal confirmation
    // times.
    sql += QStringLiteral(" ORDER BY s.confirmed_at DESC, s.id DESC LIMIT 1");
    return mapFirst<LeaveAllowanceSettlement>(db_.queryOne(sql, params),
                                              SettlementRowMapper::leaveAllowance);
}

qint64 SettlementRepository::upsertLeaveAllowance(const LeaveAllowanceSettlement &s) {
    // Built once and shared by later calls. Its order must match the values below entry by entry:
    // a swap would store a figure under the wrong column, and saveRow has no way to notice.
    static const QStringList columns{
        QStringLiteral("employee_id"),    QStringLiteral("year"),
        QStringLiteral("kind"),           QStringLiteral("as_of_date"),
        QStringLiteral("granted_days"),   QStringLiteral("used_days"),
        QStringLiteral("remaining_days"), QStringLiteral("remaining_manual"),
        QStringLiteral("daily_wage"),     QStringLiteral("amount"),
        QStringLiteral("status"),         QStringLiteral("note"),
        QStringLiteral("calculated_at"),  QStringLiteral("confirmed_at"),
        QStringLiteral("payroll_id"),     QStringLiteral("posted_at")};
    const LeaveAllowanceCalcResult &r = s.result;
    const SqlParams values{s.employeeId,   s.year,        s.kind,      s.asOfDate,
                           r.granted,      r.used,        r.remaining, r.manual,
                           r.dailyWage,    r.amount,      s.status,    s.note,
                           s.calculatedAt, s.confirmedAt, s.payrollId, s.postedAt};
    // The 1 keeps employee_id out of the update. Year and kind are rewritten from the record, so
    // an update can change those two parts of what leaveAllowanceByKey looks up.
    return saveRow(db_, QStringLiteral("leave_allowance_settlements"), s.id, columns, values, 1);
}

bool SettlementRepository::leaveAllowanceLinePresent(
    const LeaveAllowanceSettlement &settlement) const {
    // The recorded payroll id alone is not proof that the line exists. A settlement with no
    // payroll id, one whose payroll is gone, and one whose payroll no longer has the annual leave
    // line all give false.
    if (!settlement.payrollId) return false;
    if (!payroll_.payrollById(*settlement.payrollId)) return false;
    return hasAnnualLeaveLine(*settlement.payrollId);
}

bool SettlementRepository::hasAnnualLeaveLine(qint64 payrollId) const {
    // Only existence matters, so the query selects a constant and stops at the first match. The
    // line must be an allowance with the annual leave code; the amount is not looked at.
    return db_
        .queryOne(QStringLiteral("SELECT 1 FROM payroll_items WHERE payroll_id = ? AND "
                                 "item_kind = ? AND type_code = ? LIMIT 1"),
                  {payrollId, PayLineKind::allowance, PayLineCode::annualLeave})
        .has_value();
}

// ---- Severance ---------------------------------------------------------------------------------

std::vector<SeveranceSettlement> SettlementRepository::severanceSettlements() const {
    return mapRows<SeveranceSettlement>(
        db_.query(kSeveranceSelect + QStringLiteral(" ORDER BY s.as_of_date DESC, e.employee_no")),
        SettlementRowMapper::severance);
}

std::optional<SeveranceSettlement> SettlementRepository::severanceById(qint64 settlementId) const {
    return mapFirst<SeveranceSettlement>(
        db_.queryOne(kSeveranceSelect + QStringLiteral(" WHERE s.id = ?"), {settlementId}),
        SettlementRowMapper::severance);
}

std::vector<SeveranceSettlement>
SettlementRepository::severanceForEmployee(qint64 employeeId) const {
    return mapRows<SeveranceSettlement>(
        db_.query(kSeveranceSelect + QStringLiteral(" WHERE s.employee_id = ? "
                                                    "ORDER BY s.as_of_date DESC, s.id DESC"),
                  {employeeId}),
        SettlementRowMapper::severance);
}

std::optional<SeveranceSettlement>
SettlementRepository::lastConfirmedSeverance(qint64 employeeId,
                                             const std::optional<QString> &kind) const {
    // Built like the leave allowance lookup, with marks and parameters growing together, but
    // without a year: it searches the employee's whole history.
    QString sql = kSeveranceSelect + QStringLiteral(" WHERE s.employee_id = ? AND s.status = ?");
    SqlParams params{employeeId, SettlementStatus::confirmed};
    if (kind) {
        sql += QStringLiteral(" AND s.kind = ?");
        params.emplace_back(*kind);
    }
    // Ranks by as-of date, not by confirmation time as the leave allowance lookup does. A
    // settlement as of June beats one as of March even if the March one was confirmed later; for
    // equal dates the higher id wins.
    sql += QStringLiteral(" ORDER BY s.as_of_date DESC, s.id DESC LIMIT 1");
    return mapFirst<SeveranceSettlement>(db_.queryOne(sql, params), SettlementRowMapper::severance);
}

std::optional<QString> SettlementRepository::lastConfirmedInterimAsOf(qint64 employeeId) const {
    // Restricting the kind matters: without it, a later confirmed settlement of another kind could
    // supply the date.
    const auto interim = lastConfirmedSeverance(employeeId, QString(SeveranceKind::interim));
    if (!interim) return std::nullopt;
    return interim->asOfDate;
}

qint64 SettlementRepository::upsertSeverance(const SeveranceSettlement &s) {
    // Nineteen columns in the same order as the nineteen values below; a new column needs its
    // value at the same position in both lists.
    static const QStringList columns{QStringLiteral("employee_id"),
                                     QStringLiteral("kind"),
                                     QStringLiteral("as_of_date"),
                                     QStringLiteral("hire_date_snapshot"),
                                     QStringLiteral("service_days"),
                                     QStringLiteral("service_years"),
                                     QStringLiteral("avg_wage_daily"),
                                     QStringLiteral("ordinary_wage_daily"),
                                     QStringLiteral("used_wage_daily"),
                                     QStringLiteral("wage_3m_total"),
                                     QStringLiteral("wage_3m_manual"),
                                     QStringLiteral("amount"),
                                     QStringLiteral("used_fallback_wages"),
                                     QStringLiteral("under_one_year"),
                                     QStringLiteral("reason"),
                                     QStringLiteral("status"),
                                     QStringLiteral("note"),
                                     QStringLiteral("calculated_at"),
                                     QStringLiteral("confirmed_at")};
    const SeveranceCalcResult &r = s.result;
    // The calculation figures come from the nested result, while the identity, status, reason,
    // note and timestamps come from the settlement itself.
    const SqlParams values{
        s.employeeId,   s.kind,         s.asOfDate,          s.hireDateSnapshot, r.serviceDays,
        r.serviceYears, r.avgWageDaily, r.ordinaryWageDaily, r.usedWageDaily,    r.wage3mTotal,
        r.wage3mManual, r.amount,       r.usedFallbackWages, r.underOneYear,     s.reason,
        s.status,       s.note,         s.calculatedAt,      s.confirmedAt};
    // The employee stays fixed on update; the kind, the as-of date and the hire date snapshot are
    // rewritten with the rest.
    return saveRow(db_, QStringLiteral("severance_settlements"), s.id, columns, values, 1);
}

// ---- Year-end tax ------------------------------------------------------------------------------

std::vector<YearEndSettlement> SettlementRepository::yearEndSettlements(qint64 year) const {
    return mapRows<YearEndSettlement>(
        db_.query(kYearEndSelect + QStringLiteral(" WHERE y.year = ? ORDER BY e.employee_no"),
                  {year}),
        SettlementRowMapper::yearEnd);
}

std::optional<YearEndSettlement> SettlementRepository::yearEndByEmployee(qint64 year,
                                                                         qint64 employeeId) const {
    return mapFirst<YearEndSettlement>(
        db_.queryOne(kYearEndSelect + QStringLiteral(" WHERE y.year = ? AND y.employee_id = ?"),
                     {year, employeeId}),
        SettlementRowMapper::yearEnd);
}

std::optional<YearEndSettlement> SettlementRepository::yearEndById(qint64 settlementId) const {
    return mapFirst<YearEndSettlement>(
        db_.queryOne(kYearEndSelect + QStringLiteral(" WHERE y.id = ?"), {settlementId}),
        SettlementRowMapper::yearEnd);
}

qint64 SettlementRepository::upsertYearEnd(const YearEndSettlement &y) {
    // Not static like the other column lists, because the amount columns are appended on each
    // call. The year and the employee must stay in the first two places, since saveRow leaves out
    // exactly those on an update.
    QStringList columns{QStringLiteral("year"), QStringLiteral("employee_id"),
                        QStringLiteral("status"), QStringLiteral("payroll_months"),
                        QStringLiteral("used_draft_payrolls")};
    SqlParams values{y.year, y.employeeId, y.status, y.payroll.payrollMonths,
                     y.payroll.usedDraftPayrolls};
    // Each entry supplies both the column name and the way to read its value from the record, so
    // the two lists grow in step and a new entry in the mapper's table is saved here without
    // further change.
    for (const auto &amount : SettlementRowMapper::yearEndAmounts()) {
        columns << QLatin1String(amount.column);
        values.emplace_back(amount.of(y));
    }
    columns << QStringLiteral("note") << QStringLiteral("calculated_at")
            << QStringLiteral("confirmed_at");
    // An empty note is stored as a default SqlValue instead of as an empty string.
    values.emplace_back(y.extras.note.isEmpty() ? SqlValue() : SqlValue(y.extras.note));
    values.emplace_back(y.calculatedAt);
    values.emplace_back(y.confirmedAt);
    // Year and employee are the settlement's key: a rewrite never moves it.
    return saveRow(db_, QStringLiteral("year_end_settlements"), y.id, columns, values, 2);
}

// Works in two steps: choose which payrolls count and sum their gross pay, then add up selected
// pay lines of those same payrolls. Fields without a matching line keep the value they have in a
// fresh snap.
YearEndPayrollSnap SettlementRepository::payrollSnapForYear(qint64 employeeId, qint64 year) const {
    const QString idsSql = QStringLiteral("SELECT pr.id, pr.gross_pay FROM payrolls pr "
                                          "JOIN payroll_periods pp ON pp.id = pr.payroll_period_id "
                                          "WHERE pr.employee_id = ? AND pp.year = ?");
    const QString order = QStringLiteral(" ORDER BY pp.month");
    YearEndPayrollSnap snap;
    // Employee and year come first because their marks are in the shared text; the three statuses
    // follow for the IN list added after it.
    SqlParams lockedParams{employeeId, year};
    lockedParams.insert(lockedParams.end(), kLockedPeriodStatuses.begin(),
                        kLockedPeriodStatuses.end());
    SqlRows payrolls =
        db_.query(idsSql + QStringLiteral(" AND pp.status IN (?, ?, ?)") + order, lockedParams);
    // Drafts are not mixed with settled payrolls. With three settled months and two drafts, the
    // snap covers three months and the flag is left alone; with two drafts only, it covers two and
    // the flag is set. A year with no payrolls at all leaves the flag false.
    if (payrolls.empty()) {
        payrolls = db_.query(idsSql + order, {employeeId, year});
        snap.usedDraftPayrolls = !payrolls.empty();
    }
    // Counts payroll rows, not distinct months, so two payrolls in the same month would count as
    // two.
    snap.payrollMonths = static_cast<int>(payrolls.size());
    // Returning here also keeps the item query below from running with an empty id list.
    if (payrolls.empty()) return snap;

    QList<qint64> ids;
    for (const SqlRow &row : payrolls) {
        snap.grossPay += asInt(row["gross_pay"]);
        ids << asInt(row["id"]);
    }
    // Ties a line's code and kind to the snap field that collects it through a member pointer, so
    // one loop serves all the totals. To collect another line, add a row to the table.
    struct Target {
        const char *code;
        const char *kind;
        qint64 YearEndPayrollSnap::*field;
    };
    static constexpr Target kTargets[] = {
        {PayLineCode::meal, PayLineKind::allowance, &YearEndPayrollSnap::meal},
        {PayLineCode::np, PayLineKind::deduction, &YearEndPayrollSnap::nationalPension},
        {PayLineCode::hi, PayLineKind::deduction, &YearEndPayrollSnap::health},
        {PayLineCode::ltc, PayLineKind::deduction, &YearEndPayrollSnap::longTermCare},
        {PayLineCode::ei, PayLineKind::deduction, &YearEndPayrollSnap::employment},
        {PayLineCode::it, PayLineKind::deduction, &YearEndPayrollSnap::withheldIncomeTax},
        {PayLineCode::lit, PayLineKind::deduction, &YearEndPayrollSnap::withheldLocalTax},
    };
    // The lines of all the year's payrolls in one read.
    for (const SqlRow &row : db_.query(QStringLiteral("SELECT item_kind, type_code, amount FROM "
                                                      "payroll_items WHERE payroll_id IN ") +
                                       sqlIdList(ids))) {
        const QString code = asString(row["type_code"]);
        const QString kind = asString(row["item_kind"]);
        for (const Target &target : kTargets) {
            // Code and kind must both match, so a deduction that carries the meal code is not
            // added to the meal total. Lines that match no target are passed over and still count
            // in the gross pay read earlier.
            if (code == QLatin1String(target.code) && kind == QLatin1String(target.kind)) {
                // Adds instead of assigning, because the rows span all chosen payrolls: meal lines
                // of 100 in each of three months give 300. One line feeds at most one field, hence
                // the break.
                snap.*target.field += asInt(row["amount"]);
                break;
            }
        }
    }
    return snap;
}

std::vector<qint64> SettlementRepository::payrollEmployeeIdsForYear(qint64 year,
                                                                    bool confirmedOnly) const {
    // DISTINCT gives an employee with twelve payrolls in the year a single entry.
    QString sql = QStringLiteral("SELECT DISTINCT pr.employee_id FROM payrolls pr "
                                 "JOIN payroll_periods pp ON pp.id = pr.payroll_period_id "
                                 "WHERE pp.year = ?");
    SqlParams params{year};
    // Despite the flag's name, paid and locked periods pass as well as confirmed ones. There is no
    // fallback to drafts here, so an employee with only drafts is left out, although
    // payrollSnapForYear would still return figures for them.
    if (confirmedOnly) {
        sql += QStringLiteral(" AND pp.status IN (?, ?, ?)");
        params.insert(params.end(), kLockedPeriodStatuses.begin(), kLockedPeriodStatuses.end());
    }
    sql += QStringLiteral(" ORDER BY pr.employee_id");
    std::vector<qint64> ids;
    for (const SqlRow &row : db_.query(sql, params)) ids.push_back(asInt(row["employee_id"]));
    return ids;
}
