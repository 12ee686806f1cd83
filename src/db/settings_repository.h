#pragma once

#include "models/pay_schedule.h"

#include <QSet>
#include <QString>

class SqliteConnection;

// The key-value settings of the operations file, and the pay schedule and feature switches
// kept among them.
class SettingsRepository {
public:
    explicit SettingsRepository(SqliteConnection &db) : db_(db) {}
    SettingsRepository(const SettingsRepository &) = delete;
    SettingsRepository &operator=(const SettingsRepository &) = delete;

    // The stored text of a setting, or the fallback when the key has no row.
    QString settingValue(const QString &key, const QString &fallback) const;
    void putSetting(const QString &key, const QString &value);
    PaySchedule paySchedule() const;
    void savePaySchedule(const PaySchedule &schedule);
    QSet<QString> disabledFeatureGroups() const;
    void setDisabledFeatureGroups(const QSet<QString> &groups);

private:
    SqliteConnection &db_;
};
