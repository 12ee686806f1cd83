/*
 * Creates folders and files that only their owner can open, and narrows existing ones. New files
 * get their mode through the open descriptor, while existing entries go through one helper that
 * checks type and mode before changing anything. Failures become errors carrying the path and the
 * cause.
 */
#include "services/files/file_modes.h"

#include "services/files/file_error_text.h"
#include "services/files/file_steps.h"
#include "utils/app_error.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kPrivateFile = 0600;

FileSystemError folderFailed(const QString &folder, int errorNumber) {
    return FileSystemError(QStringLiteral("자료 폴더(") + folder +
                           QStringLiteral(")를 만들 수 없습니다. (") +
                           FileErrorText::cause(errorNumber) + QLatin1Char(')'));
}

FileSystemError permissionsNotNarrowed(const QString &path, int errorNumber) {
    return FileSystemError(QStringLiteral("파일(") + path +
                           QStringLiteral(")의 권한을 좁힐 수 없습니다. (") +
                           FileErrorText::cause(errorNumber) + QLatin1Char(')'));
}

// Only where the mode differs, so a read-only medium that is already private is no failure.
void narrow(const QString &path, mode_t wanted, bool isFolder) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // An entry that cannot be examined, such as a file removed since the folder was listed, is
    // skipped without an error.
    if (::lstat(name.constData(), &info) != 0) return;
    // Links are left alone because chmod would follow them and change a target that may lie
    // elsewhere. The mask includes the setuid, setgid and sticky bits, so a folder at 02700 still
    // counts as different and becomes 0700.
    if (S_ISLNK(info.st_mode) || (info.st_mode & 07777) == wanted) return;
    // The entry must be of the expected type; sockets, pipes and devices keep their modes.
    if (isFolder != S_ISDIR(info.st_mode) || (!isFolder && !S_ISREG(info.st_mode))) return;
    if (::chmod(name.constData(), wanted) != 0) {
        throw permissionsNotNarrowed(path, errno);
    }
}

}  // namespace

void FileModes::makePrivateFolder(const QString &folder) {
    std::error_code error;
    // A folder that already exists sets no error, so repeated calls go on to the narrowing.
    std::filesystem::create_directories(
        std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (error) throw folderFailed(folder, error.value());
    narrow(folder, kPrivateFolder, true);
    // Hidden must be asked for, or dot files would keep their wider modes. Subfolders are neither
    // listed nor entered.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &file : files) narrow(QDir(folder).filePath(file), kPrivateFile, false);
}

void FileModes::createPrivateFile(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFile);
    if (fd < 0) {
        // O_EXCL makes open fail on an existing name, so its contents stay untouched and only its
        // mode is narrowed.
        if (errno == EEXIST) return narrow(path, kPrivateFile, false);
        throw FileSystemError(FileSteps::failure(QStringLiteral("만들"), path, errno));
    }
    const bool narrowed = ::fchmod(fd, kPrivateFile) == 0;
    // Saved before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (!narrowed) throw permissionsNotNarrowed(path, error);
}
