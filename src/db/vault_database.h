#pragma once

#include "db/opened_vault.h"
#include "models/bank_account.h"
#include "models/fixed_allowance_amount.h"
#include "models/pii_contact.h"
#include "models/pii_identity.h"
#include "models/salary_term.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class SqliteConnection;
class SqlRow;

// The personal-data vault "pii_vault.db": an encrypted file apart from the operations
// database, holding identity numbers, contacts, pay accounts, wage terms and fixed allowances.
// The record store owns and closes the connection; this class only uses it.
class VaultDatabase {
public:
    VaultDatabase(SqliteConnection &db, const QString &path);
    VaultDatabase(const VaultDatabase &) = delete;
    VaultDatabase &operator=(const VaultDatabase &) = delete;

    // Writable only: a reader holding the database as const reaches no connection.
    SqliteConnection &db() { return db_; }
    QString path;

    // ---- Opening (vault_database_open.cpp) ------------------------------------------------

    // Opens the vault keyed with `passphrase` (normally VaultPassphrase::current()), creating
    // a new one when the file is missing or empty. A file that does not open with the
    // passphrase is converted once from the legacy 64-hex-digit key, when one is given.
    // Throws FormatError when the file cannot be opened with either, StateError when this build
    // cannot encrypt or the conversion did not take, SqliteError for other database failures.
    static OpenedVault openEncrypted(const QString &path, const QString &passphrase,
                                     const std::optional<QString> &legacyKey = std::nullopt);

    // Whether the file opens with the passphrase or, failing that, with the legacy key; the file
    // is only read, never converted, so a part of a vault (its first pages) can be tried too.
    // Throws StateError when this build cannot encrypt.
    static bool opensWith(const QString &path, const QString &passphrase,
                          const std::optional<QString> &legacyKey = std::nullopt);

    // ---- Schema ---------------------------------------------------------------------------

    // Write-ahead logging, as the operations file has it: a reader never blocks a commit.
    void configure();

    void migrate();

    // ---- Reads ----------------------------------------------------------------------------

    std::optional<PiiIdentity> identity(qint64 employeeId) const;
    std::optional<PiiContact> contact(qint64 employeeId) const;
    std::optional<BankAccount> primaryBank(qint64 employeeId) const;
    // The term in force on `asOf` ("YYYY-MM-DD", today when absent).
    std::optional<SalaryTerm>
    currentSalary(qint64 employeeId, const std::optional<QString> &asOf = std::nullopt) const;
    // Latest first.
    QList<SalaryTerm> salaryHistory(qint64 employeeId) const;
    std::optional<SalaryTerm> salaryTerm(qint64 termId) const;
    QList<FixedAllowanceAmount> fixedAllowances(qint64 employeeId) const;
    qint64 identityCount() const;

    // ---- Writes ---------------------------------------------------------------------------

    void upsertIdentity(const PiiIdentity &identity);
    void upsertContact(const PiiContact &contact);
    // Rewrites the employee's primary account, or adds it when there is none.
    void upsertPrimaryBank(const BankAccount &account);
    // Closes the open terms that began earlier on the day before, then adds the term; whole or
    // not at all.
    void replaceCurrentSalary(const SalaryTerm &term);
    // Rewrites the stored term with the same id in place. A new start keeps the employee's terms
    // in order: it must lie after the start of the term before and before the start of the term
    // after, and the term before, when it ended next to the old start or runs into the new one,
    // ends the day before the new start. Throws StateError for a term of another employee or
    // none, an end before the start or a start out of order; whole or not at all.
    void correctSalaryTerm(const SalaryTerm &term);
    // Replaces all the employee's amounts with the positive ones of named codes; whole or not
    // at all.
    void replaceFixedAllowances(qint64 employeeId, const QList<FixedAllowanceAmount> &items);

private:
    static std::unique_ptr<SqliteConnection> open(const QString &path, const QString &passphrase);
    // The vault opened with the passphrase, or null when the passphrase does not open it.
    static std::unique_ptr<SqliteConnection> tryOpen(const QString &path,
                                                     const QString &passphrase);
    static void applyPassphrase(SqliteConnection &db, const QString &passphrase);
    static void applyRawKey(SqliteConnection &db, const QString &hex);
    static void requireCipher(SqliteConnection &db);
    static void verify(SqliteConnection &db);
    static std::optional<QString> legacyHex(const std::optional<QString> &keyText);
    static OpenedVault convertFromLegacyKey(const QString &path, const QString &hex,
                                            const QString &passphrase);

    static SalaryTerm salaryTermFrom(const SqlRow &row);
    // One transaction of its own, or a savepoint inside the caller's (the sample company).
    void atomically(const std::function<void()> &action);

    SqliteConnection &db_;
};
