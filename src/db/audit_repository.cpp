/*
 * Appends audit entries and reads back the newest ones with a readable name for what each is
 * about. Entries store just a type and an id, so auditLogs joins the tables those ids may point
 * to, and readAuditLog hands each row to subjectOf, which words the name from the joined columns.
 * The joins, their bound types and the column aliases must be changed together, as they are
 * matched by position and by name.
 */
#include "db/audit_repository.h"

#include "db/db_utils.h"
#include "db/row_list.h"
#include "db/sqlite_connection.h"
#include "models/audit_codes.h"
#include "models/audit_labels.h"

#include <QStringList>

namespace {

// Applied after the filters, so a search can reach entries older than the latest 200 overall.
constexpr int kAuditPageSize = 200;

// What each entry is about, joined by its entity type: the pay month, the employee and pay line
// of a payroll entry, the settlement's employee and year, the account, the approval. Entity
// types whose ids name different rows depending on the action (attendance, leave requests,
// careers, signatures) get no name.
const QString kSubjectJoins = QStringLiteral(
    " LEFT JOIN payroll_items si ON a.entity_type = ? AND si.id = a.entity_id"
    " LEFT JOIN payrolls sp ON (a.entity_type = ? AND sp.id = a.entity_id)"
    " OR sp.id = si.payroll_id"
    " LEFT JOIN payroll_periods sm ON (a.entity_type = ? AND sm.id = a.entity_id)"
    " OR sm.id = sp.payroll_period_id"
    " LEFT JOIN year_end_settlements sy ON a.entity_type = ? AND sy.id = a.entity_id"
    " LEFT JOIN severance_settlements ss ON a.entity_type = ? AND ss.id = a.entity_id"
    " LEFT JOIN leave_allowance_settlements sl ON a.entity_type = ? AND sl.id = a.entity_id"
    " LEFT JOIN employees se ON se.id = CASE WHEN a.entity_type IN (?, ?) THEN a.entity_id"
    " ELSE COALESCE(sp.employee_id, sy.employee_id, ss.employee_id, sl.employee_id) END"
    " LEFT JOIN app_users su ON a.entity_type = ? AND su.id = a.entity_id"
    " LEFT JOIN approvals sa ON a.entity_type = ? AND sa.id = a.entity_id");

// The s_ prefix keeps these names apart from the entry's own columns, which come from a.*.
// subjectOf looks them up by exactly these aliases.
const QString kSubjectColumns =
    QStringLiteral(", sm.year AS s_month_year, sm.month AS s_month, si.type_name AS s_item,"
                   " se.name AS s_employee, se.employee_no AS s_employee_no, sy.year AS s_year_end,"
                   " ss.id AS s_severance, sl.year AS s_leave_year, su.username AS s_user,"
                   " sa.title AS s_approval");

// The ten types must follow the placeholders of kSubjectJoins from left to right; employee and
// leaveBalance fill its IN (?, ?). A payroll item shows the chain: its entry finds si, si leads to
// the payroll sp, and sp to both the month sm and the employee se. With two types swapped, ids
// would be looked up in the wrong tables.
void bindSubjectJoins(SqlParams &params) {
    for (const char *type :
         {AuditEntity::payrollItem, AuditEntity::payroll, AuditEntity::payrollPeriod,
          AuditEntity::yearEnd, AuditEntity::severance, AuditEntity::leaveAllowance,
          AuditEntity::employee, AuditEntity::leaveBalance, AuditEntity::appUser,
          AuditEntity::approval}) {
        params.emplace_back(QString::fromLatin1(type));
    }
}

// "2026년 11월 급여", "홍길동 2026년 11월 급여", "사원 홍길동 (E001)"; none when the row is gone.
std::optional<QString> subjectOf(const QString &type, const SqlRow &row) {
    // Both helpers give an empty result for NULL, which is what a LEFT JOIN leaves when it finds
    // no row.
    const auto text = [&](const char *column) { return asStringOrNull(row[column]); };
    const auto number = [&](const char *column) { return asIntOrNull(row[column]); };
    const std::optional<QString> employee = text("s_employee");
    const std::optional<qint64> year = number("s_month_year");
    const std::optional<qint64> month = number("s_month");
    const QString payMonth =
        year && month ? QStringLiteral("%1년 %2월").arg(*year).arg(*month) : QString();
    // Dereferences `employee`, so it may only be called once that is known to be set. A missing
    // employee number leaves empty brackets.
    const auto person = [&] {
        return *employee + QStringLiteral(" (") + text("s_employee_no").value_or(QString()) +
               QLatin1Char(')');
    };
    // Each branch demands the joined parts its text needs; an entry lacking one falls through to
    // the final return and gets no name rather than half of one.
    if (type == QLatin1String(AuditEntity::payrollPeriod) && year && month) {
        return payMonth + QStringLiteral(" 급여");
    }
    if (type == QLatin1String(AuditEntity::payroll) && employee && year && month) {
        return *employee + QLatin1Char(' ') + payMonth + QStringLiteral(" 급여");
    }
    if (type == QLatin1String(AuditEntity::payrollItem) && employee && year && month) {
        return *employee + QLatin1Char(' ') + payMonth + QLatin1Char(' ') +
               text("s_item").value_or(QString());
    }
    // For both types the entry's id is an employee id, which is why the joins treat them alike;
    // only the label in front differs.
    if ((type == QLatin1String(AuditEntity::employee) ||
         type == QLatin1String(AuditEntity::leaveBalance)) &&
        employee) {
        return auditEntityLabel(type) + QLatin1Char(' ') + person();
    }
    if (type == QLatin1String(AuditEntity::yearEnd) && employee && number("s_year_end")) {
        return *employee + QStringLiteral(" %1년 연말정산").arg(*number("s_year_end"));
    }
    // The settlement id is not shown; it only proves that the settlement row was found.
    if (type == QLatin1String(AuditEntity::severance) && employee && number("s_severance")) {
        return *employee + QStringLiteral(" 퇴직금");
    }
    if (type == QLatin1String(AuditEntity::leaveAllowance) && employee && number("s_leave_year")) {
        return *employee + QStringLiteral(" %1년 연차수당").arg(*number("s_leave_year"));
    }
    if (type == QLatin1String(AuditEntity::appUser) && text("s_user")) {
        return auditEntityLabel(type) + QLatin1Char(' ') + *text("s_user");
    }
    if (type == QLatin1String(AuditEntity::approval) && text("s_approval")) {
        return auditEntityLabel(type) + QLatin1Char(' ') + *text("s_approval");
    }
    return std::nullopt;
}

AuditLog readAuditLog(const SqlRow &row) {
    AuditLog log;
    log.action = asString(row["action"]);
    log.entityType = asString(row["entity_type"]);
    log.entityId = asIntOrNull(row["entity_id"]);
    log.detail = asStringOrNull(row["detail"]);
    log.createdAt = asString(row["created_at"]);
    log.actorEmail = asStringOrNull(row["actor_email"]);
    log.actorUsername = asStringOrNull(row["actor_username"]);
    log.actorRole = asStringOrNull(row["actor_role"]);
    // Needs entityType from above, since the type picks the wording.
    log.entityName = subjectOf(log.entityType, row);
    return log;
}

}  // namespace

// The actor is taken from the session at the moment of the call, not from the caller, so a change
// of actor must come before the entries meant to carry it.
void AuditRepository::writeAudit(const QString &action, const QString &entityType,
                                 std::optional<qint64> entityId, std::optional<QString> detail) {
    db_.exec(QStringLiteral("INSERT INTO audit_logs "
                            "(actor_user_id, action, entity_type, entity_id, detail, created_at) "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {actor_.userId(), action, entityType, entityId, detail, nowIso()});
}

std::vector<AuditLog> AuditRepository::auditLogs(const std::optional<QString> &entityType,
                                                 const QString &search) const {
    QStringList conditions;
    SqlParams params;
    // Must come first: values are bound by position, and the joins stand before WHERE and LIMIT in
    // the statement.
    bindSubjectJoins(params);
    // An empty type means no filter, just like an absent one.
    if (entityType && !entityType->isEmpty()) {
        conditions << QStringLiteral("a.entity_type = ?");
        params.emplace_back(*entityType);
    }
    const QString text = search.trimmed();
    if (!text.isEmpty()) {
        // Not escaped: "%" and "_" typed by the operator work as wildcards.
        conditions << QStringLiteral(
            "(a.detail LIKE ? OR a.action LIKE ? OR "
            "IFNULL(u.email, '') LIKE ? OR IFNULL(u.username, '') LIKE ?)");
        // One pattern for the four LIKE tests above: " pay " is trimmed and becomes "%pay%", which
        // matches anywhere in the text.
        const QString pattern = QLatin1Char('%') + text + QLatin1Char('%');
        for (int i = 0; i < 4; ++i) params.emplace_back(pattern);
    }
    // LEFT JOINs keep entries whose actor or subject no longer exists; inner joins would make them
    // vanish from the log.
    QString sql =
        QStringLiteral("SELECT a.*, u.email AS actor_email, u.username AS actor_username, "
                       "u.role AS actor_role") +
        kSubjectColumns +
        QStringLiteral(" FROM audit_logs a "
                       "LEFT JOIN app_users u ON u.id = a.actor_user_id") +
        kSubjectJoins;
    // The search conditions carry their own parentheses, so the type filter joined by AND applies
    // to all four of them.
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    // The limit is the last placeholder, so its value is added after those of the filters.
    // Descending id puts the latest insert first.
    sql += QStringLiteral(" ORDER BY a.id DESC LIMIT ?");
    params.emplace_back(kAuditPageSize);

    return mapRows<AuditLog>(db_.query(sql, params), readAuditLog);
}
