/*
 * Stores and reads employees' identity, contact, bank account, salary terms and fixed allowances
 * through a borrowed connection that must outlive the object. Single-record reads return nothing
 * when no row matches. Salary terms form a timeline per employee: start and end days are inclusive
 * text dates, and a missing end means the term is open. replaceCurrentSalary and correctSalaryTerm
 * adjust the neighbouring term along with the one they write and, like replaceFixedAllowances, run
 * their steps inside atomically.
 */
#include "db/vault_database.h"

#include "db/db_utils.h"
#include "db/nested_transaction.h"
#include "db/sqlite_connection.h"
#include "db/vault_schema.h"
#include "services/payroll/pay_period_days.h"
#include "utils/app_error.h"
#include "models/stored_codes.h"

namespace {

// Takes and returns the text form used in the date columns: 2024-03-01 gives 2024-02-29.
// correctSalaryTerm compares the result with stored ends as strings, so the format has to match
// theirs.
QString dayBefore(const QString &date) {
    return PayPeriodDays::ymd(PayPeriodDays::parseYmd(date).addDays(-1));
}

}  // namespace

VaultDatabase::VaultDatabase(SqliteConnection &db, const QString &path) : path(path), db_(db) {}

void VaultDatabase::configure() { db_.exec(QStringLiteral("PRAGMA journal_mode = WAL")); }

void VaultDatabase::migrate() {
    const qint64 version = scalarInt(db_, QStringLiteral("PRAGMA user_version"));
    // A file at the current version or a higher one is left untouched.
    if (version >= VaultSchema::currentVersion) return;
    // A new SQLite file has user_version 0 and gets the full schema; an older nonzero version gets
    // just the fixed allowances table. Nonzero versions are not told apart, so a further schema
    // change needs a step of its own here.
    const QStringList statements = version == 0 ? VaultSchema::creationStatements()
                                                : QStringList{VaultSchema::fixedAllowancesTable()};
    // The version is raised in the same transaction as the tables, so a failed statement does not
    // leave a half-built file marked as current.
    runInTransaction(db_, [&] {
        for (const QString &sql : statements) db_.exec(sql);
        db_.exec(QStringLiteral("PRAGMA user_version = %1").arg(VaultSchema::currentVersion));
    });
}

// ---- Reads -------------------------------------------------------------------------------

std::optional<PiiIdentity> VaultDatabase::identity(qint64 employeeId) const {
    const auto row = db_.queryOne(
        QStringLiteral("SELECT * FROM pii_identities WHERE employee_id = ?"), {employeeId});
    if (!row) return std::nullopt;
    PiiIdentity identity;
    identity.employeeId = asInt((*row)["employee_id"]);
    identity.nationalId = asStringOrNull((*row)["national_id"]);
    identity.alienRegNo = asStringOrNull((*row)["alien_reg_no"]);
    identity.passportNo = asStringOrNull((*row)["passport_no"]);
    // Nationality has a fallback, Nationality::korea, while the other text fields stay optional
    // and can be absent.
    identity.nationality = asString((*row)["nationality"], QString::fromLatin1(Nationality::korea));
    identity.gender = asStringOrNull((*row)["gender"]);
    identity.birthDate = asStringOrNull((*row)["birth_date"]);
    return identity;
}

std::optional<PiiContact> VaultDatabase::contact(qint64 employeeId) const {
    const auto row = db_.queryOne(
        QStringLiteral("SELECT * FROM pii_contacts WHERE employee_id = ?"), {employeeId});
    if (!row) return std::nullopt;
    PiiContact contact;
    contact.employeeId = asInt((*row)["employee_id"]);
    contact.mobile = asStringOrNull((*row)["mobile"]);
    contact.phone = asStringOrNull((*row)["phone"]);
    contact.email = asStringOrNull((*row)["email"]);
    contact.zipCode = asStringOrNull((*row)["zip_code"]);
    contact.address1 = asStringOrNull((*row)["address1"]);
    contact.address2 = asStringOrNull((*row)["address2"]);
    contact.emergencyName = asStringOrNull((*row)["emergency_name"]);
    contact.emergencyPhone = asStringOrNull((*row)["emergency_phone"]);
    contact.emergencyRelation = asStringOrNull((*row)["emergency_relation"]);
    return contact;
}

std::optional<BankAccount> VaultDatabase::primaryBank(qint64 employeeId) const {
    // A flagged account comes first, then the lowest id. With accounts 4 (is_primary 0) and 7
    // (is_primary 1) the result is 7; if neither is flagged it is 4, so an employee with at least
    // one account gets an answer. upsertPrimaryBank relies on this same choice.
    const auto row = db_.cached(QStringLiteral("SELECT * FROM pii_bank_accounts "
                                               "WHERE employee_id = ? "
                                               "ORDER BY is_primary DESC, id LIMIT 1"))
                         .queryOne({employeeId});
    if (!row) return std::nullopt;
    BankAccount account;
    account.id = asInt((*row)["id"]);
    account.employeeId = asInt((*row)["employee_id"]);
    account.bankCode = asString((*row)["bank_code"]);
    account.bankName = asString((*row)["bank_name"]);
    account.accountNo = asString((*row)["account_no"]);
    account.accountHolder = asString((*row)["account_holder"]);
    return account;
}

SalaryTerm VaultDatabase::salaryTermFrom(const SqlRow &row) {
    SalaryTerm term;
    term.id = asInt(row["id"]);
    term.employeeId = asInt(row["employee_id"]);
    term.effectiveFrom = asString(row["effective_from"]);
    // An empty end, as older files and imports may hold, is an open end like NULL.
    term.effectiveTo = asStringOrNull(row["effective_to"]);
    if (term.effectiveTo && term.effectiveTo->isEmpty()) term.effectiveTo.reset();
    term.payCycle = asString(row["pay_cycle"], QString::fromLatin1(PayCycle::monthly));
    term.baseSalary = asInt(row["base_salary"]);
    term.annualSalary = asInt(row["annual_salary"]);
    term.hourlyRate = asInt(row["hourly_rate"]);
    term.currency = asString(row["currency"], QString::fromLatin1(Currency::krw));
    term.note = asStringOrNull(row["note"]);
    return term;
}

std::optional<SalaryTerm> VaultDatabase::currentSalary(qint64 employeeId,
                                                       const std::optional<QString> &asOf) const {
    // Without asOf the day is today: the first ten characters of the timestamp are its date.
    const QString day = asOf.value_or(nowIso().left(10));
    // Both ends count as part of the term, and text comparison follows date order because the
    // dates are year first. With one term from 2024-01-01 to 2024-06-30 and an open one from
    // 2024-07-01, the day 2024-06-30 finds the first and 2024-07-01 the second. If terms overlap,
    // the one with the latest start wins. The day is bound twice, once for each end.
    const auto row = db_.cached(QStringLiteral("SELECT * FROM pii_salary_terms "
                                               "WHERE employee_id = ? AND effective_from <= ? "
                                               "AND (COALESCE(effective_to, '') = '' "
                                               "OR effective_to >= ?) "
                                               "ORDER BY effective_from DESC LIMIT 1"))
                         .queryOne({employeeId, day, day});
    if (!row) return std::nullopt;
    return salaryTermFrom(*row);
}

QList<SalaryTerm> VaultDatabase::salaryHistory(qint64 employeeId) const {
    QList<SalaryTerm> terms;
    // Newest start first; the higher id leads where two terms start on the same day.
    for (const SqlRow &row :
         db_.query(QStringLiteral("SELECT * FROM pii_salary_terms WHERE employee_id = ? "
                                  "ORDER BY effective_from DESC, id DESC"),
                   {employeeId})) {
        terms << salaryTermFrom(row);
    }
    return terms;
}

std::optional<SalaryTerm> VaultDatabase::salaryTerm(qint64 termId) const {
    // Looks up by id alone. A caller that cares whose term it is must compare employeeId, as
    // correctSalaryTerm does.
    const auto row =
        db_.queryOne(QStringLiteral("SELECT * FROM pii_salary_terms WHERE id = ?"), {termId});
    if (!row) return std::nullopt;
    return salaryTermFrom(*row);
}

QList<FixedAllowanceAmount> VaultDatabase::fixedAllowances(qint64 employeeId) const {
    QList<FixedAllowanceAmount> items;
    for (const SqlRow &row :
         db_.cached(QStringLiteral("SELECT employee_id, type_code, monthly_amount "
                                   "FROM pii_fixed_allowances WHERE employee_id = ? "
                                   "ORDER BY type_code"))
             .query({employeeId})) {
        items << FixedAllowanceAmount{asString(row["type_code"]), asInt(row["monthly_amount"])};
    }
    return items;
}

qint64 VaultDatabase::identityCount() const {
    return scalarInt(db_, QStringLiteral("SELECT COUNT(*) FROM pii_identities"));
}

// ---- Writes ------------------------------------------------------------------------------

void VaultDatabase::upsertIdentity(const PiiIdentity &identity) {
    // A second write for the same employee updates the existing row. Every column listed is
    // overwritten, so an absent optional clears what was stored; callers must pass the whole
    // record, not just the changed fields.
    db_.exec(QStringLiteral("INSERT INTO pii_identities "
                            "(employee_id, national_id, alien_reg_no, passport_no, nationality, "
                            "gender, birth_date, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
                            "ON CONFLICT (employee_id) DO UPDATE SET "
                            "national_id = excluded.national_id, "
                            "alien_reg_no = excluded.alien_reg_no, "
                            "passport_no = excluded.passport_no, "
                            "nationality = excluded.nationality, "
                            "gender = excluded.gender, "
                            "birth_date = excluded.birth_date, "
                            "updated_at = excluded.updated_at"),
             {identity.employeeId, identity.nationalId, identity.alienRegNo, identity.passportNo,
              identity.nationality, identity.gender, identity.birthDate, nowIso()});
}

void VaultDatabase::upsertContact(const PiiContact &contact) {
    // Overwrites the whole record in the same way as upsertIdentity. The values must follow the
    // column order, and a forgotten one at the end is not reported: SqliteStatement::bind rejects
    // only too many values and leaves the rest NULL.
    db_.exec(QStringLiteral("INSERT INTO pii_contacts "
                            "(employee_id, mobile, phone, email, zip_code, address1, address2, "
                            "emergency_name, emergency_phone, emergency_relation, updated_at) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                            "ON CONFLICT (employee_id) DO UPDATE SET "
                            "mobile = excluded.mobile, "
                            "phone = excluded.phone, "
                            "email = excluded.email, "
                            "zip_code = excluded.zip_code, "
                            "address1 = excluded.address1, "
                            "address2 = excluded.address2, "
                            "emergency_name = excluded.emergency_name, "
                            "emergency_phone = excluded.emergency_phone, "
                            "emergency_relation = excluded.emergency_relation, "
                            "updated_at = excluded.updated_at"),
             {contact.employeeId, contact.mobile, contact.phone, contact.email, contact.zipCode,
              contact.address1, contact.address2, contact.emergencyName, contact.emergencyPhone,
              contact.emergencyRelation, nowIso()});
}

void VaultDatabase::upsertPrimaryBank(const BankAccount &account) {
    // The row to change is the one primaryBank would return, so a later read shows the new
    // details. The id inside account is not used.
    const std::optional<BankAccount> existing = primaryBank(account.employeeId);
    if (!existing) {
        db_.exec(QStringLiteral("INSERT INTO pii_bank_accounts "
                                "(employee_id, bank_code, bank_name, account_no, account_holder, "
                                "is_primary, updated_at) VALUES (?, ?, ?, ?, ?, 1, ?)"),
                 {account.employeeId, account.bankCode, account.bankName, account.accountNo,
                  account.accountHolder, nowIso()});
        return;
    }
    // Only the details and the time change; is_primary keeps its value, even for an account picked
    // by lowest id alone.
    db_.exec(QStringLiteral("UPDATE pii_bank_accounts SET bank_code = ?, bank_name = ?, "
                            "account_no = ?, account_holder = ?, updated_at = ? WHERE id = ?"),
             {account.bankCode, account.bankName, account.accountNo, account.accountHolder,
              nowIso(), existing->id});
}

void VaultDatabase::replaceCurrentSalary(const SalaryTerm &term) {
    // The new row goes in last: inserted earlier, an open term would match the DELETE, which looks
    // for an open term with this very start day. term.id plays no part, as the INSERT creates a
    // new row.
    atomically([&] {
        // An open term of the same start day is the one being corrected: it is replaced, so
        // the employee never has two open terms. Only terms that began earlier are closed.
        db_.exec(QStringLiteral("DELETE FROM pii_salary_terms WHERE employee_id = ? "
                                "AND COALESCE(effective_to, '') = '' AND effective_from = ?"),
                 {term.employeeId, term.effectiveFrom});
        // Closes the earlier open term on the day before the new one starts. With an open term
        // from 2024-01-01 and a new start of 2024-07-01, the old one ends on 2024-06-30 and no day
        // is covered twice.
        db_.exec(QStringLiteral("UPDATE pii_salary_terms SET effective_to = DATE(?, '-1 day') "
                                "WHERE employee_id = ? AND COALESCE(effective_to, '') = '' "
                                "AND effective_from < ?"),
                 {term.effectiveFrom, term.employeeId, term.effectiveFrom});
        db_.exec(QStringLiteral("INSERT INTO pii_salary_terms "
                                "(employee_id, effective_from, effective_to, pay_cycle, "
                                "base_salary, annual_salary, hourly_rate, currency, note, "
                                "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {term.employeeId, term.effectiveFrom, term.effectiveTo, term.payCycle,
                  term.baseSalary, term.annualSalary, term.hourlyRate, term.currency, term.note,
                  nowIso()});
    });
}

void VaultDatabase::correctSalaryTerm(const SalaryTerm &term) {
    atomically([&] {
        // The stored term is read inside the transaction, together with the checks and writes that
        // depend on it. A term of another employee is treated as not found.
        const std::optional<SalaryTerm> old = salaryTerm(term.id);
        if (!old || old->employeeId != term.employeeId)
            throw StateError(QStringLiteral("임금 계약을 찾을 수 없습니다."));
        // An end equal to the start is allowed and makes a term of one day; an absent end skips
        // the check.
        if (term.effectiveTo && *term.effectiveTo < term.effectiveFrom)
            throw StateError(QStringLiteral("계약 종료일은 계약 시작일보다 앞설 수 없습니다."));
        // Neighbours matter only when the start moves. They are looked up around the old start, so
        // the term keeps its place in the order and cannot jump over another one; its own id is
        // left out.
        if (term.effectiveFrom != old->effectiveFrom) {
            const SqlParams around{term.employeeId, term.id, old->effectiveFrom};
            const auto before = db_.queryOne(
                QStringLiteral("SELECT * FROM pii_salary_terms WHERE employee_id = ? AND id <> ? "
                               "AND effective_from < ? ORDER BY effective_from DESC, id DESC "
                               "LIMIT 1"),
                around);
            const auto after = db_.queryOne(
                QStringLiteral("SELECT * FROM pii_salary_terms WHERE employee_id = ? AND id <> ? "
                               "AND effective_from > ? ORDER BY effective_from, id LIMIT 1"),
                around);
            if (before) {
                const SalaryTerm previous = salaryTermFrom(*before);
                // Equal starts are refused too: with the earlier term starting on 2024-01-01, the
                // first day allowed here is 2024-01-02.
                if (term.effectiveFrom <= previous.effectiveFrom) {
                    throw StateError(
                        QStringLiteral(
                            "계약 시작일은 앞선 임금 계약의 시작일(%1)보다 뒤여야 합니다.")
                            .arg(previous.effectiveFrom));
                }
                // The term before stays next to this one, as a new term would have closed it.
                if (previous.effectiveTo &&
                    (*previous.effectiveTo == dayBefore(old->effectiveFrom) ||
                     *previous.effectiveTo >= term.effectiveFrom)) {
                    // Reached when the earlier term ended right before the old start, or would now
                    // overlap the new one. Moving a start from 2024-07-01 to 2024-08-01 shifts an
                    // end of 2024-06-30 to 2024-07-31. An end of 2024-05-31 left a gap, so it
                    // stays for a new start of 2024-06-15 but is cut to 2024-05-14 for 2024-05-15.
                    // An earlier term without an end is not changed.
                    db_.exec(
                        QStringLiteral("UPDATE pii_salary_terms SET effective_to = ? WHERE id = ?"),
                        {dayBefore(term.effectiveFrom), previous.id});
                }
            }
            if (after) {
                const QString nextStart = salaryTermFrom(*after).effectiveFrom;
                // This refusal can come after the earlier term has already been updated above, so
                // the method depends on the transaction to undo that write.
                if (term.effectiveFrom >= nextStart) {
                    throw StateError(
                        QStringLiteral(
                            "계약 시작일은 다음 임금 계약의 시작일(%1)보다 앞서야 합니다.")
                            .arg(nextStart));
                }
            }
        }
        // The row keeps its id, employee_id and created_at; the other fields take the values
        // passed in, so an absent end reopens the term.
        db_.exec(QStringLiteral("UPDATE pii_salary_terms SET effective_from = ?, "
                                "effective_to = ?, pay_cycle = ?, base_salary = ?, "
                                "annual_salary = ?, hourly_rate = ?, currency = ?, note = ? "
                                "WHERE id = ?"),
                 {term.effectiveFrom, term.effectiveTo, term.payCycle, term.baseSalary,
                  term.annualSalary, term.hourlyRate, term.currency, term.note, term.id});
    });
}

void VaultDatabase::replaceFixedAllowances(qint64 employeeId,
                                           const QList<FixedAllowanceAmount> &items) {
    // The list passed in becomes the whole set: old rows go first, and an empty list leaves the
    // employee with none.
    atomically([&] {
        db_.exec(QStringLiteral("DELETE FROM pii_fixed_allowances WHERE employee_id = ?"),
                 {employeeId});
        // Taken once, so the rows of one save share the same time.
        const QString now = nowIso();
        for (const FixedAllowanceAmount &item : items) {
            const QString code = item.typeCode.trimmed();
            // An amount of zero or less, or a code that is blank after trimming, is skipped
            // without an error. As the old rows are already deleted, passing 0 for a type removes
            // it: amounts of 200000 and 0 leave one row.
            if (item.monthlyAmount <= 0 || code.isEmpty()) continue;
            db_.exec(QStringLiteral("INSERT INTO pii_fixed_allowances "
                                    "(employee_id, type_code, monthly_amount, updated_at) "
                                    "VALUES (?, ?, ?, ?)"),
                     {employeeId, code, item.monthlyAmount, now});
        }
    });
}

void VaultDatabase::atomically(const std::function<void()> &action) {
    // Runs on the same connection as the statements inside the action; work done through another
    // connection would not be part of this transaction.
    runNestedTransaction(db_, action);
}
