/*
 * Keeps one appearance record in a JSON file and holds nothing but an optional explicit path, so
 * the location is worked out again on each call and no record is cached. Loading parses the file
 * into a record, or falls through to saving the default, so a first load leaves a file behind.
 * Saving serializes the record and swaps the file in as a whole.
 */
#include "services/appearance_config_service.h"

#include "utils/app_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace {

const QString kFileName = QStringLiteral("app_settings.json");

// mkpath also succeeds when the folder already exists, so this can run on each path lookup.
void ensureFolder(const QString &folder) {
    if (!QDir().mkpath(folder)) {
        throw FileSystemError(QStringLiteral("데이터 폴더(") + folder + QStringLiteral(")를 만들 수 없습니다."));
    }
}

}  // namespace

AppearanceConfigService::AppearanceConfigService() = default;

AppearanceConfigService::AppearanceConfigService(QString filePath)
    : explicitPath_(std::move(filePath)) {}

QString AppearanceConfigService::dataFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = QDir(documents).filePath(QStringLiteral("pelmora"));
    ensureFolder(folder);
    return folder;
}

QString AppearanceConfigService::filePath() const {
    // An empty path selects the data folder, whichever constructor left it empty.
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
        // With exceptions switched off, bad syntax yields a discarded value. Valid JSON that is
        // not an object, such as an array, is turned away by is_object(), and both cases reach the
        // default below.
        const auto parsed = nlohmann::json::parse(bytes.cbegin(), bytes.cend(), nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            return AppearanceConfig::fromJson(parsed);
        }
    }
    const AppearanceConfig config = AppearanceConfig::fileDefault();
    save(config);
    return config;
}

void AppearanceConfigService::save(const AppearanceConfig &config) const {
    const QString path = filePath();
    // Written through a temporary file so a failed write never leaves half a file behind.
    QSaveFile file(path);
    const QByteArray bytes = encode(config);
    // The target is replaced only by commit(). A failed open or a short write skips it, and the
    // previous file stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw FileSystemError(QStringLiteral("화면 설정 파일(") + path + QStringLiteral(")을 저장할 수 없습니다."));
    }
}
