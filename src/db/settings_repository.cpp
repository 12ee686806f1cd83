/*
 * Keeps settings as text rows in app_settings and turns them into typed values on the way out. The
 * pay schedule and feature switches go through settingValue and putSetting, so defaults, clamping
 * and text formats are decided here, while the table holds plain strings.
 */
#include "db/settings_repository.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"
#include "db/whole_number.h"

#include <QStringList>

#include <algorithm>

namespace {

// Clamps before narrowing, so an oversized number cannot wrap in the int cast: 0 becomes 1 and 45
// becomes 31.
int clampPayDay(qint64 day) { return static_cast<int>(std::clamp<qint64>(day, 1, 31)); }

}  // namespace

QString SettingsRepository::settingValue(const QString &key, const QString &fallback) const {
    const auto row =
        db_.queryOne(QStringLiteral("SELECT value FROM app_settings WHERE key = ?"), {key});
    if (!row) return fallback;
    return asString((*row)["value"], fallback);
}

void SettingsRepository::putSetting(const QString &key, const QString &value) {
    db_.exec(QStringLiteral("INSERT INTO app_settings (key, value, updated_at) VALUES (?, ?, ?) "
                            "ON CONFLICT(key) DO UPDATE SET value = excluded.value, "
                            "updated_at = excluded.updated_at"),
             {key, value, nowIso()});
}

PaySchedule SettingsRepository::paySchedule() const {
    PaySchedule schedule;
    // Day 10 is the default twice over: for a missing row and for text that does not parse.
    const auto day =
        parseWholeNumber(settingValue(QStringLiteral("pay_day"), QStringLiteral("10")));
    schedule.payDay = clampPayDay(day.value_or(10));
    // Any stored text other than "0" counts as true.
    schedule.nextMonth = settingValue(QStringLiteral("pay_in_next_month"), QStringLiteral("1")) !=
                         QLatin1String("0");
    return schedule;
}

void SettingsRepository::savePaySchedule(const PaySchedule &schedule) {
    putSetting(QStringLiteral("pay_day"), QString::number(clampPayDay(schedule.payDay)));
    putSetting(QStringLiteral("pay_in_next_month"),
               schedule.nextMonth ? QStringLiteral("1") : QStringLiteral("0"));
}

QSet<QString> SettingsRepository::disabledFeatureGroups() const {
    const QString stored = settingValue(QStringLiteral("disabled_features"), QString());
    QSet<QString> groups;
    // Splitting empty text gives one empty part, which the check below drops, so nothing stored
    // means an empty set.
    for (const QString &part : stored.split(QLatin1Char(','))) {
        const QString id = part.trimmed();
        if (!id.isEmpty()) groups.insert(id);
    }
    return groups;
}

void SettingsRepository::setDisabledFeatureGroups(const QSet<QString> &groups) {
    QStringList ids(groups.begin(), groups.end());
    // QSet has no stable order; sorting makes equal sets store identical text.
    std::sort(ids.begin(), ids.end());
    putSetting(QStringLiteral("disabled_features"), ids.join(QLatin1Char(',')));
}
