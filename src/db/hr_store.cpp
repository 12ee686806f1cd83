#include "db/hr_store.h"

#include "db/ops_database.h"
#include "db/org_repository.h"
#include "db/password_salt.h"
#include "db/sample_seed.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/vault_passphrase.h"
#include "db/work_repository.h"
#include "services/platform/secret_service_store.h"
#include "utils/app_error.h"

#include <QDir>
#include <QStandardPaths>

namespace {

template <typename T>
T &require(const std::unique_ptr<T> &handle) {
    if (!handle) throw StateError(QStringLiteral("기록 저장소가 아직 열리지 않았습니다."));
    return *handle;
}

}  // namespace

HrStore::HrStore()
    : ownedStore_(std::make_unique<SecretServiceStore>()), keyService_(*ownedStore_) {}

HrStore::HrStore(ProtectedStore &store, const QString &documentsDir)
    : keyService_(store), documentsDir_(documentsDir) {}

HrStore::~HrStore() = default;

OpsDatabase &HrStore::ops() const { return require(ops_); }
VaultDatabase &HrStore::vault() const { return require(vault_); }
WorkRepository &HrStore::work() const { return require(work_); }
OrgRepository &HrStore::org() const { return require(org_); }

QString HrStore::dataDir() const {
    QString documents = documentsDir_;
    if (documents.isEmpty()) {
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    if (documents.isEmpty()) {
        throw FileSystemError(QStringLiteral("문서 폴더를 찾을 수 없습니다."));
    }
    return QDir(documents).filePath(QStringLiteral("pelmora"));
}

void HrStore::open() {
    const QDir dir(dataDir());
    if (!dir.mkpath(QStringLiteral("."))) {
        throw FileSystemError(QStringLiteral("자료 폴더를 만들 수 없습니다."));
    }
    const QString opsPath = dir.filePath(QStringLiteral("hr_ops.db"));
    const QString vaultPath = dir.filePath(QStringLiteral("pii_vault.db"));
    const std::optional<QString> legacyKey = keyService_.readHexKey();

    openOps(opsPath);
    bool vaultTaken = false;
    try {
        ops_->configure();
        ops_->migrate();
        work_ = std::make_unique<WorkRepository>(*opsConnection_);
        org_ = std::make_unique<OrgRepository>(*opsConnection_);

        OpenedVault opened =
            VaultDatabase::openEncrypted(vaultPath, VaultPassphrase::current(), legacyKey);
        // The file no longer opens with the legacy key, so the key has nothing left to open.
        if (opened.migratedFromLegacyKey) keyService_.deleteHexKey();
        vault_ = std::make_unique<VaultDatabase>(*opened.db, vaultPath);
        vaultConnection_ = std::move(opened.db);
        vaultTaken = true;
        vault_->migrate();

        SampleSeed::run(*ops_);
        ops_->restoreSessionActor();
    } catch (...) {
        if (vaultTaken) vaultConnection_->close();
        opsConnection_->close();
        throw;
    }
}

void HrStore::openOps(const QString &path) {
    auto connection = std::make_unique<SqliteConnection>(path);
    // The repositories of an earlier open refer to the connection about to go; they are made
    // anew once the new file is migrated.
    work_.reset();
    org_.reset();
    ops_ = std::make_unique<OpsDatabase>(*connection, path);
    opsConnection_ = std::move(connection);
}

void HrStore::close() {
    if (!opsConnection_) throw StateError(QStringLiteral("기록 저장소가 아직 열리지 않았습니다."));
    opsConnection_->close();
    // A first open that failed before the vault leaves no vault connection to close.
    if (vaultConnection_) vaultConnection_->close();
}

VaultStatus HrStore::status() const {
    return VaultStatus{ops().path, vault().identityCount()};
}

QString HrStore::newPasswordSalt() const { return PasswordSalt::newSaltHex(); }
