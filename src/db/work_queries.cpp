/*
 * Answers lookups by leave type code and by an employee's working week, using cached statements on
 * the caller's connection. The week comes from the first source that has one: contract, pay
 * profile, then Monday to Friday.
 */
#include "db/work_queries.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

std::optional<qint64> WorkQueries::leaveTypeIdByCode(SqliteConnection &db, const QString &code) {
    const auto row = db.cached(QStringLiteral("SELECT id FROM leave_types WHERE code = ? LIMIT 1"))
                         .queryOne({code});
    if (!row) return std::nullopt;
    return asIntOrNull((*row)[QStringLiteral("id")]);
}

QString WorkQueries::workWeekdays(SqliteConnection &db, qint64 employeeId, const QString &date) {
    // The date is bound twice because both ends of a contract are inclusive, and a null end leaves
    // it open. The comparison is textual, so dates must share the YYYY-MM-DD form.
    const auto row =
        db.cached(QStringLiteral("SELECT work_days FROM employment_contracts WHERE employee_id = ? "
                                 "AND start_date <= ? AND (end_date IS NULL OR end_date >= ?) "
                                 "ORDER BY start_date DESC LIMIT 1"))
            .queryOne({employeeId, date, date});
    // Once a contract matches, the pay profile is not consulted, whatever its work_days holds.
    if (row) return asString((*row)[QStringLiteral("work_days")], QStringLiteral("1,2,3,4,5"));
    // Without a contract the employee's week is the pay profile's: as many days as it works,
    // from Monday on.
    const auto profile =
        db.cached(QStringLiteral("SELECT weekly_days FROM pay_profiles WHERE employee_id = ?"))
            .queryOne({employeeId});
    // A missing profile counts as 0 days, which gives an empty week and so the default below.
    const QString week =
        weekdaysOfDays(profile ? asDouble((*profile)[QStringLiteral("weekly_days")]) : 0);
    return week.isEmpty() ? QStringLiteral("1,2,3,4,5") : week;
}

QString WorkQueries::weekdaysOfDays(double weeklyDays) {
    // Written as a negation so that NaN is turned away too.
    if (!(weeklyDays > 0)) return QString();
    QStringList weekdays;
    // Rounds up and stops at Sunday: 4.5 gives "1,2,3,4,5", and 9 gives 1 to 7.
    for (int day = 1; day <= std::min(7, static_cast<int>(std::ceil(weeklyDays))); ++day)
        weekdays << QString::number(day);
    return weekdays.join(QLatin1Char(','));
}
