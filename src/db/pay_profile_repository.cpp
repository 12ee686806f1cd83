/*
 * Reads, fits and stores pay profiles, with two different answers for an employee who has no row.
 * payProfile gives a fixed full-time default, while payProfiles and ensurePayProfiles share one
 * SQL sub-query that fits the profile to the employment type. saveEditedProfile ties the rest
 * together: it compares the edit with the stored profile, records the changed switches as set by
 * hand in the settings, lets PartTimeDeductions adjust the profile when the weekly hours changed,
 * and upserts the result.
 */
#include "db/pay_profile_repository.h"

#include "db/db_utils.h"
#include "db/pay_row_mapper.h"
#include "db/personnel_repository.h"
#include "db/row_list.h"
#include "db/settings_repository.h"
#include "db/sqlite_connection.h"
#include "models/stored_codes.h"
#include "services/payroll/part_time_deductions.h"

#include <QStringList>

#include <array>
#include <iterator>

namespace {

// The department join is a LEFT JOIN so that an employee without a department still yields a
// profile. Callers append their own WHERE.
const QString profileSelect =
    QStringLiteral("SELECT p.*, e.employee_no, e.name AS employee_name, e.employment_type, "
                   "d.name AS department_name FROM pay_profiles p "
                   "JOIN employees e ON e.id = p.employee_id "
                   "LEFT JOIN departments d ON d.id = e.department_id");

// The profile fitted to the employment type, one row an employee, in the columns it fills.
// Part-time and short-time workers: 15 hours on 1 day with the deductions those hours call
// for; day workers: the same week with employment insurance only and no income tax; everyone
// else the full set on 5 days.
const char *const kFittedColumns[] = {"employee_id", "weekly_hours", "weekly_days",
                                      "deduct_np",   "deduct_hi",    "deduct_ltc",
                                      "deduct_ei",   "tax_type",     "dependents"};
// Day workers count as is_short as well, which gives them the 15 hours and 1 day; is_daily is
// therefore tested first in the deduction and tax cases. A day worker thus gets 0 for np, hi and
// ltc and 1 for ei. Null weekly hours become 40, and a null employment type falls through to the
// full set. The columns stand in the order of kFittedColumns, which ensurePayProfiles depends on.
const QString fittedRows = QStringLiteral(
    "SELECT id AS employee_id, "
    "CASE WHEN is_short THEN ? ELSE COALESCE(weekly_work_hours, 40) END AS weekly_hours, "
    "CASE WHEN is_short THEN 1 ELSE 5 END AS weekly_days, "
    "CASE WHEN is_daily THEN 0 WHEN is_short THEN ? ELSE 1 END AS deduct_np, "
    "CASE WHEN is_daily THEN 0 WHEN is_short THEN ? ELSE 1 END AS deduct_hi, "
    "CASE WHEN is_daily THEN 0 WHEN is_short THEN ? ELSE 1 END AS deduct_ltc, 1 AS deduct_ei, "
    "CASE WHEN is_daily THEN ? WHEN is_short THEN ? ELSE ? END AS tax_type, 0 AS dependents "
    "FROM (SELECT id, weekly_work_hours, employment_type IN (?, ?, ?) AS is_short, "
    "employment_type = ? AS is_daily FROM employees)");

// The eleven values for the placeholders of fittedRows, in the order they appear in its text: the
// short week's hours, three deductions, three tax types, the three types that count as short, and
// the daily type. A placeholder added or moved there must be matched here.
SqlParams fittedParams() {
    constexpr double kShortWeekHours = 15.0;
    PayProfile partTime;
    partTime.weeklyHours = kShortWeekHours;
    partTime.deductEi = true;
    // An empty hand set marks nothing as the clerk's choice, so the outcome is the plain part-time
    // default for 15 hours. Taking it from PartTimeDeductions keeps the SQL in step with the rule
    // saveEditedProfile applies.
    partTime = PartTimeDeductions::applied(
        partTime, QString::fromLatin1(EmploymentTypeCode::partTime), PayProfileHandSet{});
    return {kShortWeekHours,
            partTime.deductNp,
            partTime.deductHi,
            partTime.deductLtc,
            QString::fromLatin1(TaxType::none),
            partTime.taxType,
            QString::fromLatin1(TaxType::earned),
            QString::fromLatin1(EmploymentTypeCode::partTime),
            QString::fromLatin1(EmploymentTypeCode::shortTime),
            QString::fromLatin1(EmploymentTypeCode::daily),
            QString::fromLatin1(EmploymentTypeCode::daily)};
}

// Kept among the key-value settings, one row per employee edited in the insurance settings,
// so that the profiles of earlier versions read as never set by hand.
QString handSetKey(qint64 employeeId) {
    // Employee 12 gets the key "pay_profile_hand_set.12".
    return QStringLiteral("pay_profile_hand_set.%1").arg(employeeId);
}

using HandSetMember = bool PayProfileHandSet::*;
// The stored names are the profile's column names.
constexpr std::array<std::pair<const char *, HandSetMember>, 5> kHandSetNames{{
    {"deduct_np", &PayProfileHandSet::deductNp},
    {"deduct_hi", &PayProfileHandSet::deductHi},
    {"deduct_ltc", &PayProfileHandSet::deductLtc},
    {"deduct_ei", &PayProfileHandSet::deductEi},
    {"tax_type", &PayProfileHandSet::taxType},
}};

}  // namespace

PayProfile PayProfileRepository::payProfile(qint64 employeeId) const {
    const auto row = db_.cached(profileSelect + QStringLiteral(" WHERE p.employee_id = ?"))
                         .queryOne({employeeId});
    if (row) return PayRowMapper::payProfile(*row);

    // Shown and used as is, never stored: ensurePayProfiles decides what a new row holds.
    PayProfile p;
    // These defaults ignore the employment type, so for a part-time employee without a row they
    // differ from what payProfiles reads.
    p.employeeId = employeeId;
    p.weeklyHours = 40.0;
    p.weeklyDays = 5.0;
    p.deductNp = p.deductHi = p.deductLtc = p.deductEi = true;
    p.taxType = QString::fromLatin1(TaxType::earned);
    p.taxFacts.deductSelf = true;
    // For an unknown employee id the names and employment type stay unset, and the default profile
    // is returned all the same.
    if (const auto employee = personnel_.employeeById(employeeId)) {
        p.employeeNo = employee->employeeNo;
        p.employeeName = employee->name;
        p.departmentName = employee->departmentName;
        p.employmentType = employee->employmentType;
    }
    return p;
}

std::vector<PayProfile> PayProfileRepository::payProfiles() const {
    // An employee without a row reads the row ensurePayProfiles would make; the columns it
    // leaves to their defaults read their fallbacks.
    QString columns;
    // Yields pieces such as "COALESCE(s.tax_type, f.tax_type) AS tax_type, ". The choice is made
    // column by column, so a null in a stored row also reads the fitted value. The closing comma
    // leads into the fixed columns that follow.
    for (const char *column : kFittedColumns) {
        columns += QStringLiteral("COALESCE(s.%1, f.%1) AS %1, ").arg(QLatin1String(column));
    }
    // Parameters bind by position: the placeholders of the fitted sub-query come before the status
    // in the WHERE clause, so the status is appended last.
    SqlParams params = fittedParams();
    params.push_back(QString::fromLatin1(EmploymentStatus::active));
    return mapRows<PayProfile>(
        db_.query(
            QStringLiteral("SELECT ") + columns +
                QStringLiteral("s.deduct_self, s.has_spouse, s.child_count, s.disabled_self, "
                               "s.disabled_dependents, s.elderly_dependents, s.is_single_parent, "
                               "s.is_female_householder, s.tax_withhold_80, e.employee_no, "
                               "e.name AS employee_name, e.employment_type, "
                               "d.name AS department_name FROM employees e JOIN (") +
                fittedRows +
                QStringLiteral(") f ON f.employee_id = e.id "
                               "LEFT JOIN pay_profiles s ON s.employee_id = e.id "
                               "LEFT JOIN departments d ON d.id = e.department_id "
                               "WHERE e.employment_status = ? ORDER BY e.employee_no"),
            params),
        PayRowMapper::payProfile);
}

void PayProfileRepository::ensurePayProfiles() {
    // The time stamp leads here because its placeholder stands in the outer select, ahead of the
    // sub-query's.
    SqlParams params{nowIso()};
    const SqlParams fitted = fittedParams();
    params.insert(params.end(), fitted.begin(), fitted.end());
    // f.* fills the columns by position, so kFittedColumns and fittedRows must list them in the
    // same order. The conflict to ignore is the one on employee_id. Employees of any status get a
    // row, although payProfiles lists the active ones.
    db_.exec(QStringLiteral("INSERT OR IGNORE INTO pay_profiles (") +
                 QStringList(std::begin(kFittedColumns), std::end(kFittedColumns))
                     .join(QStringLiteral(", ")) +
                 QStringLiteral(", updated_at) SELECT f.*, ? FROM (") + fittedRows +
                 QStringLiteral(") f"),
             params);
}

// Replaces the whole profile, family facts included, so the caller must pass a complete record
// rather than just the changed fields. The joined names and employment type are not written. A new
// column has to be added in four places: the column list, the placeholders, the update list and
// the values, in matching order.
void PayProfileRepository::upsertPayProfile(const PayProfile &p) {
    const FamilyTaxFacts &f = p.taxFacts;
    db_.exec(QStringLiteral(
                 "INSERT INTO pay_profiles (employee_id, weekly_hours, weekly_days, deduct_np, "
                 "deduct_hi, deduct_ltc, deduct_ei, tax_type, deduct_self, has_spouse, "
                 "dependents, child_count, disabled_self, disabled_dependents, "
                 "elderly_dependents, is_single_parent, is_female_householder, tax_withhold_80, "
                 "updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                 "ON CONFLICT(employee_id) DO UPDATE SET weekly_hours = excluded.weekly_hours, "
                 "weekly_days = excluded.weekly_days, deduct_np = excluded.deduct_np, "
                 "deduct_hi = excluded.deduct_hi, deduct_ltc = excluded.deduct_ltc, "
                 "deduct_ei = excluded.deduct_ei, tax_type = excluded.tax_type, "
                 "deduct_self = excluded.deduct_self, has_spouse = excluded.has_spouse, "
                 "dependents = excluded.dependents, child_count = excluded.child_count, "
                 "disabled_self = excluded.disabled_self, "
                 "disabled_dependents = excluded.disabled_dependents, "
                 "elderly_dependents = excluded.elderly_dependents, "
                 "is_single_parent = excluded.is_single_parent, "
                 "is_female_householder = excluded.is_female_householder, "
                 "tax_withhold_80 = excluded.tax_withhold_80, updated_at = excluded.updated_at"),
             {p.employeeId, p.weeklyHours, p.weeklyDays, p.deductNp, p.deductHi, p.deductLtc,
              p.deductEi, p.taxType, f.deductSelf, f.hasSpouse, f.dependents, f.childCount,
              f.disabledSelf, f.disabledDependents, f.elderlyDependents, f.isSingleParent,
              f.isFemaleHouseholder, f.taxWithhold80, nowIso()});
}

// Tells a stored profile from the default that payProfile returns in its place.
bool PayProfileRepository::hasPayProfile(qint64 employeeId) const {
    return db_.cached(QStringLiteral("SELECT 1 FROM pay_profiles WHERE employee_id = ?"))
        .queryOne({employeeId})
        .has_value();
}

PayProfileHandSet PayProfileRepository::handSet(qint64 employeeId) const {
    PayProfileHandSet set;
    // Without a setting the split gives a single empty name, which matches no member, so the set
    // comes back with nothing marked.
    const QStringList names =
        settings_.settingValue(handSetKey(employeeId), QString()).split(QLatin1Char(','));
    for (const auto &[name, member] : kHandSetNames) {
        // Whole names are compared, so their order in the setting is irrelevant and an unknown
        // name is passed over.
        if (names.contains(QLatin1String(name))) set.*member = true;
    }
    return set;
}

// Overwrites the stored list, so the set passed in must already contain the earlier marks. With
// deductNp and taxType marked it stores "deduct_np,tax_type".
void PayProfileRepository::markHandSet(qint64 employeeId, const PayProfileHandSet &set) {
    QStringList names;
    for (const auto &[name, member] : kHandSetNames) {
        if (set.*member) names << QString::fromLatin1(name);
    }
    settings_.putSetting(handSetKey(employeeId), names.join(QLatin1Char(',')));
}

PayProfile PayProfileRepository::saveEditedProfile(const PayProfile &edited) {
    // Read before the upsert below, since the comparisons need the values from before the edit.
    const PayProfile stored = payProfile(edited.employeeId);
    const PayProfileHandSet before = handSet(edited.employeeId);
    PayProfileHandSet set = before;
    // Marks are added and not taken back: switching a deduction off marks it, and switching it on
    // again in a later save leaves the mark in place.
    set.deductNp = set.deductNp || edited.deductNp != stored.deductNp;
    set.deductHi = set.deductHi || edited.deductHi != stored.deductHi;
    set.deductLtc = set.deductLtc || edited.deductLtc != stored.deductLtc;
    set.deductEi = set.deductEi || edited.deductEi != stored.deductEi;
    set.taxType = set.taxType || edited.taxType != stored.taxType;
    if (!(set == before)) markHandSet(edited.employeeId, set);
    PayProfile next = edited;
    // The set passed here includes the marks made by this very save, so a switch changed together
    // with the hours counts as the clerk's choice. The employment type comes from the stored
    // profile, not from the edited one, and an absent type is passed as empty text.
    if (edited.weeklyHours != stored.weeklyHours) {
        next = PartTimeDeductions::applied(next, stored.employmentType.value_or(QString()), set);
    }
    upsertPayProfile(next);
    // May differ from the edited profile after a change of hours, so callers should go on with
    // this one.
    return next;
}
