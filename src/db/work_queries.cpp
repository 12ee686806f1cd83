#include "db/work_queries.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"

std::optional<qint64> WorkQueries::leaveTypeIdByCode(SqliteConnection &db, const QString &code) {
    const auto row = db.cached(QStringLiteral("SELECT id FROM leave_types WHERE code = ? LIMIT 1"))
                         .queryOne({code});
    if (!row) return std::nullopt;
    return asIntOrNull((*row)[QStringLiteral("id")]);
}

QString WorkQueries::workWeekdays(SqliteConnection &db, qint64 employeeId, const QString &date) {
    const auto row =
        db.cached(QStringLiteral("SELECT work_days FROM employment_contracts WHERE employee_id = ? "
                                 "AND start_date <= ? AND (end_date IS NULL OR end_date >= ?) "
                                 "ORDER BY start_date DESC LIMIT 1"))
            .queryOne({employeeId, date, date});
    if (!row) return QStringLiteral("1,2,3,4,5");
    return asString((*row)[QStringLiteral("work_days")], QStringLiteral("1,2,3,4,5"));
}
