/*
 * Keeps the holiday calendar, at most one entry per date, which the leave code reads to tell
 * working days from days off. Entries come in one at a time through saveHoliday or as a generated
 * year through insertKoreanHolidays, which gives way to dates already present.
 */
#include "db/work_repository.h"

#include "db/db_utils.h"
#include "db/row_list.h"
#include "db/sqlite_connection.h"
#include "db/work_row_mapper.h"
#include "services/payroll/korean_holidays.h"
#include "utils/app_error.h"

#include <sqlite3.h>

std::vector<Holiday> WorkRepository::holidays() const {
    return mapRows<Holiday>(
        db_.query(QStringLiteral("SELECT * FROM holidays ORDER BY holiday_date ASC")),
        WorkRowMapper::holiday);
}

// Both ends are included, and the dates compare as text, which matches calendar order for
// YYYY-MM-DD. An empty firstDate returns all stored dates and ignores lastDate.
QSet<QString> WorkRepository::holidayDates(const QString &firstDate,
                                           const QString &lastDate) const {
    const SqlRows rows =
        firstDate.isEmpty()
            ? db_.query(QStringLiteral("SELECT holiday_date FROM holidays"))
            : db_.query(QStringLiteral("SELECT holiday_date FROM holidays "
                                       "WHERE holiday_date >= ? AND holiday_date <= ?"),
                        {firstDate, lastDate});
    QSet<QString> dates;
    for (const SqlRow &row : rows) dates.insert(asString(row["holiday_date"]));
    return dates;
}

// Id 0 inserts and any other id updates that row. Date and name are trimmed before the checks, so
// a name of blanks counts as empty.
qint64 WorkRepository::saveHoliday(const Holiday &holiday) {
    const QString date = holiday.holidayDate.trimmed();
    const QString name = holiday.name.trimmed();
    if (date.size() < 10) throw StateError(QStringLiteral("공휴일 날짜는 YYYY-MM-DD 입니다."));
    if (name.isEmpty()) throw StateError(QStringLiteral("공휴일 이름을 넣으세요."));
    try {
        if (holiday.id != 0) {
            db_.exec(QStringLiteral("UPDATE holidays SET holiday_date = ?, name = ?, is_paid = ? "
                                    "WHERE id = ?"),
                     {date, name, holiday.isPaid, holiday.id});
            return holiday.id;
        }
        db_.exec(
            QStringLiteral("INSERT INTO holidays (holiday_date, name, is_paid) VALUES (?, ?, ?)"),
            {date, name, holiday.isPaid});
        return db_.lastInsertId();
    } catch (const SqliteError &e) {
        // The only constraint these values can break is the one holiday per date.
        if (e.code() == SQLITE_CONSTRAINT) {
            throw StateError(QStringLiteral("같은 날짜의 공휴일이 있습니다."));
        }
        // Other database errors, such as a locked file, must not be reported as a duplicate date.
        throw;
    }
}

void WorkRepository::deleteHoliday(qint64 id) {
    db_.exec(QStringLiteral("DELETE FROM holidays WHERE id = ?"), {id});
}

// Returns how many dates were added, not how many were generated. If 15 are generated and 4 are
// already stored, the result is 11; running it again at once gives 0. Added entries are marked
// paid.
int WorkRepository::insertKoreanHolidays(int year) {
    const QList<KoreanHoliday> generated = KoreanHolidays::forYear(year);
    int inserted = 0;
    atomically([&] {
        for (const KoreanHoliday &h : generated) {
            // A date the operator already keeps, under whatever name, stays as it is.
            if (db_.cached(QStringLiteral("SELECT 1 FROM holidays WHERE holiday_date = ?"))
                    .queryOne({h.date})) {
                continue;
            }
            db_.cached(QStringLiteral(
                           "INSERT INTO holidays (holiday_date, name, is_paid) VALUES (?, ?, 1)"))
                .exec({h.date, h.name});
            ++inserted;
        }
    });
    return inserted;
}
