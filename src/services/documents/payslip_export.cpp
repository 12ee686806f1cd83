#include "services/documents/payslip_export.h"

#include "services/documents/file_name_bytes.h"
#include "services/platform/platform_services.h"
#include "services/files/synced_file.h"
#include "utils/app_error.h"

#include <QFileInfo>
#include <QRegularExpression>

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
    // Written beside the target, synced and renamed, so a failed write never leaves a
    // half-written document in place of an earlier one.
    SyncedFile::write(path, bytes);
    return path;
}

QString PayslipExport::sanitizeFileName(const QString &name) {
    // Control characters can neither be typed in a dialog nor shown in a folder listing.
    static const QRegularExpression forbidden(QStringLiteral(R"([\\/:*?"<>|\x{00}-\x{1F}\x{7F}])"));
    static const QRegularExpression blanks(QStringLiteral(R"(\s+)"));
    static const QRegularExpression underscores(QStringLiteral("_+"));
    QString cleaned = name;
    cleaned.replace(forbidden, QStringLiteral("_"));
    cleaned.replace(blanks, QStringLiteral("_"));
    cleaned.replace(underscores, QStringLiteral("_"));
    // Employee and company names have no length limit, file names do: cut the stem, keep the
    // extension.
    const auto [stem, extension] = filenamebytes::splitExtension(cleaned);
    return filenamebytes::fitted(stem, QString(), extension);
}

void PayslipExport::openFile(const QString &path) {
    if (!PlatformServices::opener().open(QFileInfo(path).absoluteFilePath())) {
        throw FileSystemError(QStringLiteral("파일(") + path +
                              QStringLiteral(")을 열 프로그램을 시작할 수 없습니다."));
    }
}

std::optional<QString> PayslipExport::firstExisting(const QStringList &paths) {
    for (const QString &path : paths) {
        if (QFileInfo(path).isFile()) return path;
    }
    return std::nullopt;
}
