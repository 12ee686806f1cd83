/*
 * Loads and saves the appearance record as a JSON file, either at a path given to the constructor
 * or in the data folder under the user's documents. Both directions resolve the path through
 * filePath(), which prepares the folder first. Loading falls back to writing and returning a
 * default record.
 */
#include "services/appearance/appearance_config_service.h"

#include "services/files/file_modes.h"
#include "services/files/synced_file.h"
#include "utils/app_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace {

const QString kFileName = QStringLiteral("app_settings.json");

void ensureFolder(const QString &folder) {
    // mkpath also succeeds when the folder already exists, so only a real failure throws.
    if (!QDir().mkpath(folder)) {
        throw FileSystemError(QStringLiteral("데이터 폴더(") + folder +
                              QStringLiteral(")를 만들 수 없습니다."));
    }
}

}  // namespace

AppearanceConfigService::AppearanceConfigService() = default;

AppearanceConfigService::AppearanceConfigService(QString filePath)
    : explicitPath_(std::move(filePath)) {}

QString AppearanceConfigService::dataFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = QDir(documents).filePath(QStringLiteral("pelmora"));
    // The same private folder the record store makes, whichever of the two comes first.
    FileModes::makePrivateFolder(folder);
    return folder;
}

QString AppearanceConfigService::filePath() const {
    // An empty path, as the default constructor leaves it, selects the data folder.
    if (explicitPath_.isEmpty()) {
        return QDir(dataFolder()).filePath(kFileName);
    }
    ensureFolder(QFileInfo(explicitPath_).absolutePath());
    return explicitPath_;
}

QByteArray AppearanceConfigService::encode(const AppearanceConfig &config) {
    return QByteArray::fromStdString(config.toJson().dump(2));
}

AppearanceConfig AppearanceConfigService::loadOrCreate() const {
    const QString path = filePath();
    QFile file(path);
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        file.close();
        // The final false turns parse exceptions off: malformed text gives a discarded value,
        // which the next check catches.
        const auto parsed = nlohmann::json::parse(bytes.cbegin(), bytes.cend(), nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            return AppearanceConfig::fromJson(parsed);
        }
    }
    // Reached when the file is missing, cannot be opened or does not hold a JSON object; in the
    // last case the defaults replace its content.
    const AppearanceConfig config = AppearanceConfig::fileDefault();
    save(config);
    return config;
}

void AppearanceConfigService::save(const AppearanceConfig &config) const {
    // Owner-only like everything in the data folder, and through a temporary file so a failed
    // write never leaves half a file behind.
    SyncedFile::writeOwnerOnly(filePath(), encode(config));
}
