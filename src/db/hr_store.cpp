#include "db/hr_store.h"

#include "db/ops_database.h"
#include "db/org_repository.h"
#include "db/password_salt.h"
#include "db/sample_seed.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/vault_passphrase.h"
#include "db/work_repository.h"
#include "services/files/file_modes.h"
#include "services/files/instance_lock.h"
#include "services/platform/secret_service_store.h"
#include "services/backup/restore_journal.h"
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

OpsDatabase &HrStore::ops() { return require(ops_); }
const OpsDatabase &HrStore::ops() const { return require(ops_); }
VaultDatabase &HrStore::vault() { return require(vault_); }
const VaultDatabase &HrStore::vault() const { return require(vault_); }
WorkRepository &HrStore::work() { return require(work_); }
const WorkRepository &HrStore::work() const { return require(work_); }
OrgRepository &HrStore::org() { return require(org_); }
const OrgRepository &HrStore::org() const { return require(org_); }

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
    const QString folder = dataDir();
    FileModes::makePrivateFolder(folder);
    if (!instanceLock_) instanceLock_ = std::make_unique<InstanceLock>(folder);
    try {
        if (std::optional<RestoreJournal> journal = RestoreJournal::pending(folder)) {
            finishInterruptedRestore(*journal);
        } else {
            openFiles();
        }
    } catch (...) {
        // Another program may try the folder once this one gives up on it.
        instanceLock_.reset();
        throw;
    }
}

void HrStore::finishInterruptedRestore(RestoreJournal &journal) {
    if (journal.canFinish()) {
        journal.install();
        bool opened = false;
        try {
            openFiles();
            opened = true;
        } catch (const std::exception &) {
            // The new files do not open (a legacy vault whose key was never stored, a file the
            // upgrade refuses): the previous ones, which did, come back below.
        }
        if (opened) {
            journal.commit();
            return;
        }
    }
    journal.rollBack();
    if (journal.storesKey()) keyService_.deleteHexKey();
    journal.remove();
    openFiles();
}

void HrStore::openFiles() {
    const QDir dir(dataDir());
    const QString opsPath = dir.filePath(QStringLiteral("hr_ops.db"));
    const QString vaultPath = dir.filePath(QStringLiteral("pii_vault.db"));
    const std::optional<QString> legacyKey = keyService_.readHexKey();
    // The database library gives its logs the mode of the main file.
    FileModes::createPrivateFile(opsPath);

    openOps(opsPath);
    bool vaultTaken = false;
    try {
        ops_->configure();
        ops_->migrate();
        work_ = std::make_unique<WorkRepository>(*opsConnection_);
        org_ = std::make_unique<OrgRepository>(*opsConnection_);

        FileModes::createPrivateFile(vaultPath);
        OpenedVault opened =
            VaultDatabase::openEncrypted(vaultPath, VaultPassphrase::current(), legacyKey);
        // The file no longer opens with the legacy key, so the key has nothing left to open.
        if (opened.migratedFromLegacyKey) keyService_.deleteHexKey();
        vault_ = std::make_unique<VaultDatabase>(*opened.db, vaultPath);
        vaultConnection_ = std::move(opened.db);
        vaultTaken = true;
        vault_->configure();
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
    closeConnections();
    instanceLock_.reset();
}

void HrStore::closeConnections() {
    opsConnection_->close();
    // A first open that failed before the vault leaves no vault connection to close.
    if (vaultConnection_) vaultConnection_->close();
}

VaultStatus HrStore::status() const { return VaultStatus{ops().path, vault().identityCount()}; }

QString HrStore::newPasswordSalt() const { return PasswordSalt::newSaltHex(); }
