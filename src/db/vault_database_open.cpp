#include "db/vault_database.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"
#include "utils/app_error.h"

#include <QFileInfo>

namespace {

const char *const kNeedsKeyFile =
    "민감정보를 열 수 없습니다. 예전 PC에서 가져온 데이터면 그때의 키 파일이 필요합니다.";
const char *const kKeyMismatch = "민감정보를 열 수 없습니다. 키 파일이 이 데이터와 맞지 않습니다.";

}  // namespace

OpenedVault VaultDatabase::openEncrypted(const QString &path, const QString &passphrase,
                                         const std::optional<QString> &legacyKey) {
    const QFileInfo file(path);
    // A missing or empty file becomes a new vault keyed with the passphrase.
    if (!file.exists() || file.size() == 0) return OpenedVault{open(path, passphrase), false};
    // The key derivation is most of an open's time: the connection that proved the passphrase
    // is the one kept.
    if (std::unique_ptr<SqliteConnection> db = tryOpen(path, passphrase)) {
        return OpenedVault{std::move(db), false};
    }
    const std::optional<QString> hex = legacyHex(legacyKey);
    if (!hex) throw FormatError(QString::fromUtf8(kNeedsKeyFile));
    return convertFromLegacyKey(path, *hex, passphrase);
}

OpenedVault VaultDatabase::convertFromLegacyKey(const QString &path, const QString &hex,
                                                const QString &passphrase) {
    std::unique_ptr<SqliteConnection> db;
    try {
        db = std::make_unique<SqliteConnection>(path);
        applyRawKey(*db, hex);
        requireCipher(*db);
        verify(*db);
    } catch (const StateError &) {
        throw;
    } catch (const std::exception &) {
        if (db) db->close();
        throw FormatError(QString::fromUtf8(kKeyMismatch));
    }
    // Frames still in the log were written under the old key; fold them in first.
    try {
        db->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    } catch (const std::exception &) {
    }
    db->rekey(passphrase.toUtf8());
    verify(*db);
    // The re-key reports success even when it could not rewrite the file (another connection
    // holding the write lock, a read-only file); only a fresh open with the passphrase proves
    // it took. Reporting a conversion that did not happen would let the caller drop the only
    // key that still opens the data.
    if (!tryOpen(path, passphrase)) {
        db->close();
        throw StateError(QStringLiteral("민감정보를 새 암호로 바꾸지 못했습니다. 이 파일을 쓰는 "
                                        "다른 프로그램을 닫고 다시 여세요."));
    }
    return OpenedVault{std::move(db), true};
}

bool VaultDatabase::opensWith(const QString &path, const QString &passphrase,
                              const std::optional<QString> &legacyKey) {
    if (tryOpen(path, passphrase)) return true;
    const std::optional<QString> hex = legacyHex(legacyKey);
    if (!hex) return false;
    try {
        SqliteConnection db(path);
        applyRawKey(db, *hex);
        requireCipher(db);
        verify(db);
        return true;
    } catch (const StateError &) {
        throw;
    } catch (const std::exception &) {
        return false;
    }
}

std::unique_ptr<SqliteConnection> VaultDatabase::open(const QString &path,
                                                      const QString &passphrase) {
    auto db = std::make_unique<SqliteConnection>(path);
    try {
        applyPassphrase(*db, passphrase);
        requireCipher(*db);
        verify(*db);
    } catch (...) {
        db->close();
        throw;
    }
    return db;
}

std::unique_ptr<SqliteConnection> VaultDatabase::tryOpen(const QString &path,
                                                         const QString &passphrase) {
    try {
        return open(path, passphrase);
    } catch (const StateError &) {
        // No encryption or no passphrase: no key file can help, so the cause must surface.
        throw;
    } catch (const std::exception &) {
        return nullptr;
    }
}

void VaultDatabase::applyPassphrase(SqliteConnection &db, const QString &passphrase) {
    // An empty key would leave the file unencrypted.
    if (passphrase.isEmpty()) {
        throw StateError(
            QStringLiteral("민감정보 암호가 설정되지 않아 민감정보를 열 수 없습니다."));
    }
    // cipher_memory_security stays at its default (off): turned on it wipes and locks every
    // SQLite allocation of the process, the operations database included, and costs more than
    // half of a month's generation. SQLCipher wipes its own key material either way.
    db.key(passphrase.toUtf8());
}

void VaultDatabase::applyRawKey(SqliteConnection &db, const QString &hex) {
    // SQLCipher takes key material of the form x'<64 hex digits>' as the raw 256-bit key,
    // skipping the passphrase derivation.
    db.key(QByteArrayLiteral("x'") + hex.toLatin1() + QByteArrayLiteral("'"));
}

void VaultDatabase::requireCipher(SqliteConnection &db) {
    // A plain SQLite build accepts the key silently and would write personal data in the clear.
    const std::optional<SqlRow> row = db.queryOne(QStringLiteral("PRAGMA cipher_version"));
    if (!row || row->size() == 0 || asString(row->at(0)).isEmpty()) {
        throw StateError(QStringLiteral(
            "이 프로그램의 데이터베이스에 암호화 기능이 없어 민감정보를 열 수 없습니다."));
    }
}

void VaultDatabase::verify(SqliteConnection &db) {
    db.queryOne(QStringLiteral("SELECT count(*) FROM sqlite_master"));
}

std::optional<QString> VaultDatabase::legacyHex(const std::optional<QString> &keyText) {
    const QString text = keyText.value_or(QString()).trimmed().toLower();
    if (text.size() != 64) return std::nullopt;
    for (const QChar c : text) {
        const bool hexDigit = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
        if (!hexDigit) return std::nullopt;
    }
    return text;
}
