/*
 * Replaces files whole and reads them whole. A write goes to a temporary file in the same folder,
 * is synced, and is then renamed over the target, so a reader sees the old content or the new but
 * no mixture. The full write also creates the folder beforehand and syncs it afterwards, while the
 * variant for an existing folder does only the middle part.
 */
#include "services/files/synced_file.h"

#include "services/files/file_error_text.h"
#include "services/files/file_steps.h"
#include "services/files/staging_file.h"
#include "utils/app_error.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {

FileSystemError notRead(const QString &path, int errorNumber) {
    return FileSystemError(FileSteps::failure(QStringLiteral("읽을"), path, errorNumber));
}

}  // namespace

void SyncedFile::write(const QString &path, const QByteArray &bytes) {
    writeFile(path, bytes, false);
}

void SyncedFile::writeOwnerOnly(const QString &path, const QByteArray &bytes) {
    writeFile(path, bytes, true);
}

void SyncedFile::writeFile(const QString &path, const QByteArray &bytes, bool ownerOnly) {
    // A bare file name resolves against the current directory, so there is always a folder to
    // create and sync.
    const QString folder = QFileInfo(path).absolutePath();
    makeFolder(folder);
    stageAndRename(path, bytes, ownerOnly);
    // Must follow the rename: the file's own sync covers its bytes, while the new name is durable
    // only once the folder is synced.
    FileSteps::syncFolder(folder);
}

// The folder must already exist, and the caller syncs it if the new name has to survive a crash;
// several files can then share one sync.
void SyncedFile::writeIntoFolder(const QString &path, const QByteArray &bytes) {
    stageAndRename(path, bytes, false);
}

void SyncedFile::makeFolder(const QString &folder) {
    std::error_code error;
    std::filesystem::create_directories(
        std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (error) {
        throw FileSystemError(QStringLiteral("폴더(") + folder +
                              QStringLiteral(")를 만들 수 없습니다. (") +
                              FileErrorText::cause(error) + QLatin1Char(')'));
    }
}

void SyncedFile::stageAndRename(const QString &path, const QByteArray &bytes, bool ownerOnly) {
    // The temporary file carries the permissions before any byte is in it; the rename keeps
    // them, whatever the permissions of a file it replaces were.
    StagingFile file(StagingFile::besideName(path), ownerOnly);
    file.append(bytes);
    // Finishing before the rename puts the bytes on disk first; otherwise a crash could leave the
    // final name on an incomplete file.
    file.finish();
    try {
        FileSteps::rename(file.path(), path);
    } catch (const FileSystemError &) {
        // A finished file is no longer removed by its destructor, so a failed rename has to clear
        // it here.
        FileSteps::remove(file.path());
        throw;
    }
}

QByteArray SyncedFile::read(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw notRead(path, errno);
    struct stat info {};
    // Opening a folder for reading can succeed, so it is refused here with its own cause. If fstat
    // failed, `info` is still zeroed, the folder test is false and errno is used.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        throw notRead(path, error);
    }
    QByteArray bytes;
    // The size is only a hint for the allocation; the loop reads until the end, so a file that
    // grew meanwhile is not cut at the old size.
    bytes.reserve(qsizetype(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        // A signal interrupted the read before any byte arrived, so it is simply repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            throw notRead(path, error);
        }
        if (got == 0) break;
        bytes.append(chunk, qsizetype(got));
    }
    ::close(fd);
    return bytes;
}
