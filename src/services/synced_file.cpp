/*
 * Writes and reads whole files, turning each failure into a FileSystemError that names the path.
 * Both write methods share writeFile, which fills a temporary file and renames it over the target,
 * so a failed write leaves the earlier file as it was.
 */
#include "services/synced_file.h"

#include "utils/app_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

void SyncedFile::write(const QString &path, const QByteArray &bytes) {
    writeFile(path, bytes, false);
}

void SyncedFile::writeOwnerOnly(const QString &path, const QByteArray &bytes) {
    writeFile(path, bytes, true);
}

void SyncedFile::writeFile(const QString &path, const QByteArray &bytes, bool ownerOnly) {
    const QString folder = QFileInfo(path).absolutePath();
    // Succeeds as well when the folder already exists.
    if (!QDir().mkpath(folder)) {
        throw FileSystemError(QStringLiteral("폴더(") + folder + QStringLiteral(")를 만들 수 없습니다."));
    }
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    // Set on the temporary file before any byte is in it; the rename keeps it, whatever the
    // permissions of a file it replaces were.
    if (written && ownerOnly) {
        written = file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // The order matters: a short write stops the chain before commit, so incomplete content never
    // replaces the target.
    written = written && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        // Taken before cancelWriting, so the message describes the step that failed.
        const QString reason = file.errorString();
        file.cancelWriting();
        throw FileSystemError(QStringLiteral("파일(") + path + QStringLiteral(")을 저장할 수 없습니다. (") +
                              reason + QLatin1Char(')'));
    }
}

QByteArray SyncedFile::read(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileSystemError(QStringLiteral("파일(") + path + QStringLiteral(")을 읽을 수 없습니다. (") +
                              file.errorString() + QLatin1Char(')'));
    }
    const QByteArray bytes = file.readAll();
    // readAll has no failure result of its own: an empty or partial array looks like a valid file,
    // so the error state decides.
    if (file.error() != QFileDevice::NoError) {
        throw FileSystemError(QStringLiteral("파일(") + path + QStringLiteral(")을 읽을 수 없습니다. (") +
                              file.errorString() + QLatin1Char(')'));
    }
    return bytes;
}
