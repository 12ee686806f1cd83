#include "services/documents/payslip_export.h"

#include "services/platform/platform_services.h"
#include "utils/app_error.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

std::optional<QString> PayslipExport::pickSavePath(const QString &extension, const QString &label,
                                                   const QString &suggestedName) {
    const auto chosen = PlatformServices::fileDialogs().saveFile(
        {QStringLiteral("다른 이름으로 저장"), suggestedName, label, {extension}});
    if (!chosen) return std::nullopt;
    return ensureExtension(*chosen, extension);
}

QString PayslipExport::ensureExtension(const QString &path, const QString &extension) {
    const QString suffix = QLatin1Char('.') + extension;
    if (path.toLower().endsWith(suffix)) return path;
    return path + suffix;
}

QString PayslipExport::writeBytes(const QString &path, const QByteArray &bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        throw FileSystemError(QStringLiteral("폴더(") + folder + QStringLiteral(")를 만들 수 없습니다."));
    }
    // QSaveFile writes beside the target, syncs to disk and renames, so a failed write never
    // leaves a half-written document in place of an earlier one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw FileSystemError(QStringLiteral("파일(") + path + QStringLiteral(")을 저장할 수 없습니다. (") +
                              reason + QLatin1Char(')'));
    }
    return path;
}

QString PayslipExport::sanitizeFileName(const QString &name) {
    static const QRegularExpression forbidden(QStringLiteral(R"([\\/:*?"<>|])"));
    static const QRegularExpression blanks(QStringLiteral(R"(\s+)"));
    static const QRegularExpression underscores(QStringLiteral("_+"));
    QString cleaned = name;
    cleaned.replace(forbidden, QStringLiteral("_"));
    cleaned.replace(blanks, QStringLiteral("_"));
    cleaned.replace(underscores, QStringLiteral("_"));
    return cleaned;
}

void PayslipExport::openFile(const QString &path) {
    if (!PlatformServices::opener().open(QFileInfo(path).absoluteFilePath())) {
        throw FileSystemError(QStringLiteral("파일(") + path + QStringLiteral(")을 열 프로그램을 시작할 수 없습니다."));
    }
}

std::optional<QString> PayslipExport::firstExisting(const QStringList &paths) {
    for (const QString &path : paths) {
        if (QFileInfo(path).isFile()) return path;
    }
    return std::nullopt;
}
