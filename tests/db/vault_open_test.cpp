/*
 * Exercises VaultDatabase::openEncrypted and VaultPassphrase against real files: creating a vault,
 * refusing keys that do not fit, and converting a file keyed with a raw key to the passphrase.
 * Most tests go through withVault, which opens, migrates, runs a callback and closes, so a second
 * withVault on the same path reads what the first one left on disk. writeLegacyVault builds the
 * raw-keyed input, and opensWithRawKey checks independently of VaultDatabase whether a file still
 * answers to that key.
 */
#include "db/db_utils.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/vault_passphrase.h"
#include "support/temp_home.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace {

const QString kPassphrase = QStringLiteral("test-passphrase-7");
const QString kLegacyHex =
    QStringLiteral("4f1c9a0be27d3356a8c0e9b1d2f3a4b5c6d7e8f90112233445566778899aabbc");
// The two refusal texts tell apart what the user has to do. This one is expected when no usable
// key was offered: none, a blank one, one of the wrong length or one that is not hex. The mismatch
// text below is for a well-formed key of 64 digits that does not open the file.
const QString kNeedsKeyFile = QStringLiteral(
    "민감정보를 열 수 없습니다. 예전 PC에서 가져온 데이터면 그때의 키 파일이 필요합니다.");
const QString kKeyMismatch =
    QStringLiteral("민감정보를 열 수 없습니다. 키 파일이 이 데이터와 맞지 않습니다.");

// Builds just the path; the file comes into being when a test opens or writes it.
QString newVaultPath() { return testsupport::freshDir(QStringLiteral("vault")) + "/pii_vault.db"; }

// SQLCipher takes a key in the form x'...' with 64 hex digits as the key bytes themselves, without
// deriving them from a passphrase. Without the wrapper the same digits would be treated as a
// passphrase and give a different key.
QByteArray rawKey(const QString &hex) { return "x'" + hex.toLatin1() + "'"; }

// The values are unusual enough not to turn up by chance when a test searches the raw file bytes.
// Tests look the row up again as employee 7.
PiiIdentity distinctiveIdentity() {
    PiiIdentity identity;
    identity.employeeId = 7;
    identity.nationalId = QStringLiteral("851231-2918374");
    identity.passportNo = QStringLiteral("M48213957");
    identity.nationality = QStringLiteral("KR");
    identity.gender = QStringLiteral("F");
    identity.birthDate = QStringLiteral("1985-12-31");
    return identity;
}

// Opens the vault, migrates it and hands it to `use`; the connection closes afterwards.
template <typename F>
bool withVault(const QString &path, const QString &passphrase,
               const std::optional<QString> &legacyKey, F use) {
    // `opened` owns the connection and `vault` works on a reference to it, so `opened` is declared
    // first and destroyed last. The conversion flag is a member of `opened` and can still be read
    // after the connection is closed.
    OpenedVault opened = VaultDatabase::openEncrypted(path, passphrase, legacyKey);
    VaultDatabase vault(*opened.db, path);
    vault.migrate();
    use(vault);
    opened.db->close();
    return opened.migratedFromLegacyKey;
}

// A vault as an older program left it: keyed with a raw key, in write-ahead-log mode, its
// latest writes still in the log (copied while the writer was open, as after a crash).
void writeLegacyVault(const QString &path, const QString &hex) {
    // The writer works on a scratch file because closing the last SQLite connection normally folds
    // the log into the database and deletes it. Copying both files while the writer is open keeps
    // a log with content beside the target.
    const QString scratch = path + ".writer";
    {
        SqliteConnection db(scratch);
        // The key has to be set before the first statement that touches the file's pages.
        db.key(rawKey(hex));
        db.exec("PRAGMA journal_mode = WAL");
        // With automatic checkpoints off, the log is folded into the main file only where this
        // function asks for it.
        db.exec("PRAGMA wal_autocheckpoint = 0");
        VaultDatabase vault(db, scratch);
        vault.migrate();
        // Moves the schema into the main file and cuts the log to zero length, so the identity
        // written next is in the log alone when the files are copied.
        db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        vault.upsertIdentity(distinctiveIdentity());
        ASSERT_TRUE(QFile::copy(scratch, path));
        ASSERT_TRUE(QFile::copy(scratch + "-wal", path + "-wal"));
    }
    ASSERT_GT(QFileInfo(path).size(), 0);
    ASSERT_GT(QFileInfo(path + "-wal").size(), 0);
}

// Setting a key does not test it; a wrong key shows at the first read. The query on sqlite_master
// forces that read, and its SqliteError becomes false.
bool opensWithRawKey(const QString &path, const QString &hex) {
    try {
        SqliteConnection db(path);
        db.key(rawKey(hex));
        db.queryOne("SELECT count(*) FROM sqlite_master");
        return true;
    } catch (const SqliteError &) {
        return false;
    }
}

// Sets or clears an environment variable for one test and puts the old value back.
class EnvGuard {
public:
    // The old value is read here, before a test can change it. had_ is needed besides old_ because
    // a variable set to empty and one that is not set would both restore as empty text.
    explicit EnvGuard(const char *name)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {}
    ~EnvGuard() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    void set(const QByteArray &value) { qputenv(name_, value); }
    void unset() { qunsetenv(name_); }

private:
    // The pointer is kept, not the text, so the name must outlive the guard.
    const char *name_;
    bool had_;
    QByteArray old_;
};

}  // namespace

TEST(VaultOpen, NewVaultIsEncryptedAndHoldsNoPersonalDataInTheClear) {
    const QString path = newVaultPath();
    PiiContact contact;
    contact.employeeId = 7;
    contact.emergencyName = QStringLiteral("탁윤슬아");
    contact.address1 = QStringLiteral("Zyxwvut-ro 4471");
    BankAccount account;
    account.employeeId = 7;
    account.bankCode = "088";
    account.bankName = QStringLiteral("신한은행");
    account.accountNo = "110-493-827165";
    account.accountHolder = QStringLiteral("탁윤슬아");

    const bool converted = withVault(path, kPassphrase, std::nullopt, [&](VaultDatabase &vault) {
        EXPECT_EQ(scalarInt(vault.db(), "PRAGMA user_version"), 2);
        // Left at SQLCipher's default: on, it would wipe and lock every allocation of the process.
        EXPECT_EQ(scalarInt(vault.db(), "PRAGMA cipher_memory_security"), 0);
        vault.upsertIdentity(distinctiveIdentity());
        vault.upsertContact(contact);
        vault.upsertPrimaryBank(account);
    });
    EXPECT_FALSE(converted);

    QByteArray bytes;
    // Recent writes may still be in a side file, so both possible ones are searched too. A file
    // that does not exist fails to open and adds nothing.
    for (const QString &file : {path, path + "-wal", path + "-journal"}) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) bytes += f.readAll();
    }
    // Without this check an empty buffer would pass every search below.
    ASSERT_GT(bytes.size(), 1024);
    // The length is given because the header ends in a zero byte: 15 characters plus the zero make
    // 16, and a plain C string would stop before it.
    EXPECT_NE(bytes.left(16), QByteArray("SQLite format 3\0", 16));
    for (const QString &secret :
         {QStringLiteral("851231-2918374"), QStringLiteral("M48213957"), QStringLiteral("탁윤슬아"),
          QStringLiteral("Zyxwvut-ro"), QStringLiteral("110-493-827165"),
          QStringLiteral("pii_identities")}) {
        EXPECT_FALSE(bytes.contains(secret.toUtf8())) << secret.toStdString();
        // Searches for the UTF-16 form as well, two bytes per code unit: the passport number has 9
        // characters, so 18 bytes are compared.
        EXPECT_FALSE(bytes.contains(
            QByteArray(reinterpret_cast<const char *>(secret.utf16()), secret.size() * 2)))
            << secret.toStdString();
    }

    // A reader without the passphrase sees no database at all.
    SqliteConnection plain(path);
    // Opening succeeds even without a key, since SQLite reads the file at the first query; the
    // error is therefore expected from the query.
    try {
        plain.query("SELECT name FROM sqlite_master");
        FAIL() << "read without the passphrase";
    } catch (const SqliteError &e) {
        EXPECT_EQ(e.libraryText(), QStringLiteral("file is not a database"));
        EXPECT_EQ(e.fault(), DatabaseFault::damaged);
    }
    plain.close();

    // Reading the values back shows that they were absent from the bytes because of encryption,
    // not because they were never stored.
    withVault(path, kPassphrase, std::nullopt, [&](VaultDatabase &vault) {
        ASSERT_TRUE(vault.identity(7));
        EXPECT_EQ(vault.identity(7)->nationalId, QStringLiteral("851231-2918374"));
        EXPECT_EQ(vault.contact(7)->emergencyName, QStringLiteral("탁윤슬아"));
        EXPECT_EQ(vault.primaryBank(7)->accountNo, QStringLiteral("110-493-827165"));
    });
}

// A file of zero bytes has no key to convert from. The legacy key offered here must be ignored:
// nothing is reported as converted, and the result does not open with it.
TEST(VaultOpen, EmptyFileBecomesANewVault) {
    const QString path = newVaultPath();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const bool converted = withVault(path, kPassphrase, kLegacyHex, [](VaultDatabase &vault) {
        vault.upsertIdentity(distinctiveIdentity());
    });
    EXPECT_FALSE(converted);
    EXPECT_FALSE(opensWithRawKey(path, kLegacyHex));
    withVault(path, kPassphrase, std::nullopt,
              [](VaultDatabase &vault) { EXPECT_EQ(vault.identityCount(), 1); });
}

TEST(VaultOpen, RefusalsNameTheMissingOrWrongKeyAndLeaveTheFileIntact) {
    const QString path = newVaultPath();
    withVault(path, kPassphrase, std::nullopt,
              [](VaultDatabase &vault) { vault.upsertIdentity(distinctiveIdentity()); });

    struct Case {
        const char *name;
        QString passphrase;
        std::optional<QString> legacyKey;
        QString message;
    };
    // The vault is keyed with kPassphrase, so all five attempts must fail. The "not hex" key is 63
    // digits plus "g": its length of 64 is right, so the digits themselves have to be checked.
    const Case cases[] = {
        {"other passphrase, no key", QStringLiteral("another-pass"), std::nullopt, kNeedsKeyFile},
        {"blank key", QStringLiteral("another-pass"), QStringLiteral("   "), kNeedsKeyFile},
        {"63 digits", QStringLiteral("another-pass"), kLegacyHex.left(63), kNeedsKeyFile},
        {"not hex", QStringLiteral("another-pass"), kLegacyHex.left(63) + "g", kNeedsKeyFile},
        {"wrong 64-digit key", QStringLiteral("another-pass"), kLegacyHex, kKeyMismatch},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            VaultDatabase::openEncrypted(path, c.passphrase, c.legacyKey);
            ADD_FAILURE() << "opened";
        } catch (const FormatError &e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    withVault(path, kPassphrase, std::nullopt, [](VaultDatabase &vault) {
        ASSERT_TRUE(vault.identity(7));
        EXPECT_EQ(vault.identity(7)->passportNo, QStringLiteral("M48213957"));
    });
}

TEST(VaultOpen, EmptyPassphraseNeverCreatesAPlainFile) {
    const QString path = newVaultPath();
    EXPECT_THROW(VaultDatabase::openEncrypted(path, QString()), StateError);
    // QFileInfo reports size 0 for a missing file too, so this holds whether nothing or an empty
    // file was left.
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST(VaultOpen, LegacyKeyedVaultInLogModeConvertsOnceToThePassphrase) {
    const QString path = newVaultPath();
    writeLegacyVault(path, kLegacyHex);
    ASSERT_TRUE(opensWithRawKey(path, kLegacyHex));

    // The key as a key file may hold it: upper case, blanks around it.
    const QString offered = "  " + kLegacyHex.toUpper() + "\n";
    bool converted = withVault(path, kPassphrase, offered, [](VaultDatabase &vault) {
        EXPECT_EQ(scalarInt(vault.db(), "PRAGMA cipher_memory_security"), 0);
        // This row was written after the checkpoint in writeLegacyVault, so finding it shows that
        // the log's content came through the conversion.
        ASSERT_TRUE(vault.identity(7));
        EXPECT_EQ(vault.identity(7)->nationalId, QStringLiteral("851231-2918374"));
    });
    EXPECT_TRUE(converted);
    EXPECT_FALSE(opensWithRawKey(path, kLegacyHex));

    converted = withVault(path, kPassphrase, std::nullopt, [](VaultDatabase &vault) {
        ASSERT_TRUE(vault.identity(7));
        EXPECT_EQ(vault.identity(7)->birthDate, QStringLiteral("1985-12-31"));
    });
    EXPECT_FALSE(converted);
    // Offering the old key again changes nothing once the file opens with the passphrase.
    EXPECT_FALSE(withVault(path, kPassphrase, kLegacyHex, [](VaultDatabase &) {}));
}

TEST(VaultOpen, ConversionThatCannotWriteIsNotReportedAndCanBeRetried) {
    const QString path = newVaultPath();
    {
        SqliteConnection db(path);
        db.key(rawKey(kLegacyHex));
        VaultDatabase vault(db, path);
        vault.migrate();
        vault.upsertIdentity(distinctiveIdentity());
    }
    {
        // Another program holds the write lock, so the re-key cannot rewrite a page.
        SqliteConnection other(path);
        other.key(rawKey(kLegacyHex));
        other.exec("BEGIN IMMEDIATE");
        // The key is right but the write is blocked, hence StateError and not the FormatError used
        // for keys that do not fit.
        EXPECT_THROW(VaultDatabase::openEncrypted(path, kPassphrase, kLegacyHex), StateError);
        // The lock has to go before the checks below, or the retry would fail for the same reason.
        other.exec("ROLLBACK");
    }
    EXPECT_TRUE(opensWithRawKey(path, kLegacyHex));
    EXPECT_TRUE(withVault(path, kPassphrase, kLegacyHex,
                          [](VaultDatabase &vault) { EXPECT_EQ(vault.identityCount(), 1); }));
}

TEST(VaultPassphraseSetting, EnvironmentOverridesTheBuiltInDefault) {
    // The guard restores the variable on every way out, including the early return that FAIL
    // makes.
    EnvGuard env(VaultPassphrase::environmentVariable);
    env.unset();
    // Vaults already in use were keyed with this value; changing it would lock them out.
    EXPECT_EQ(VaultPassphrase::current(), QStringLiteral("vmqzrtwpyg5940hbxnce"));
    // An empty value counts as not set and falls back to the default, so it cannot lead to an
    // empty passphrase.
    env.set("");
    EXPECT_EQ(VaultPassphrase::current(), QStringLiteral("vmqzrtwpyg5940hbxnce"));

    env.set("site-specific-secret");
    EXPECT_EQ(VaultPassphrase::current(), QStringLiteral("site-specific-secret"));
    const QString path = newVaultPath();
    withVault(path, VaultPassphrase::current(), std::nullopt,
              [](VaultDatabase &vault) { vault.upsertIdentity(distinctiveIdentity()); });

    env.unset();
    // The file is now keyed with the site's value, so the default must not open it. With no legacy
    // key passed, the refusal is the one asking for the key file.
    try {
        VaultDatabase::openEncrypted(path, VaultPassphrase::current());
        FAIL() << "opened with the default passphrase";
    } catch (const FormatError &e) {
        EXPECT_EQ(e.message(), kNeedsKeyFile);
    }
    env.set("site-specific-secret");
    withVault(path, VaultPassphrase::current(), std::nullopt,
              [](VaultDatabase &vault) { EXPECT_EQ(vault.identityCount(), 1); });
}
