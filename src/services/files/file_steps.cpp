/*
 * Wraps single file-system calls so that each failure becomes an error with path and cause, and
 * each change first passes a replaceable hook. The fallback copy is built from these same steps,
 * so the hook also runs before its final rename. Names changed here are made durable by a separate
 * folder sync, which the caller must request after its last change.
 */
#include "services/files/file_steps.h"

#include "services/files/file_error_text.h"
#include "utils/app_error.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// The one hook shared by the whole process, created on first use so it exists however early a step
// runs.
std::function<void()> &hook() {
    static std::function<void()> before;
    return before;
}

QByteArray native(const QString &path) { return QFile::encodeName(path); }

FileSystemError swapFailed(const QString &path, int errorNumber) {
    return FileSystemError(FileSteps::failure(QStringLiteral("바꿀"), path, errorNumber));
}

}  // namespace

void FileSteps::setBeforeStep(std::function<void()> before) { hook() = std::move(before); }

void FileSteps::beforeStep() {
    if (hook()) hook()();
}

// `what` must be a Korean verb form that fits before " 수 없습니다": "바꿀" with path /d/a and ENOSPC
// gives "파일(/d/a)을 바꿀 수 없습니다. (디스크 공간이 부족합니다)".
QString FileSteps::failure(const QString &what, const QString &path, int errorNumber) {
    return QStringLiteral("파일(") + path + QStringLiteral(")을 ") + what +
           QStringLiteral(" 수 없습니다. (") + FileErrorText::cause(errorNumber) + QLatin1Char(')');
}

void FileSteps::rename(const QString &from, const QString &to) {
    beforeStep();
    if (::rename(native(from).constData(), native(to).constData()) != 0)
        throw swapFailed(to, errno);
}

void FileSteps::keepCopy(const QString &from, const QString &to) {
    beforeStep();
    // Any failure to link leads to the copy, so the reason is not examined.
    if (::link(native(from).constData(), native(to).constData()) == 0) return;
    // The copy gets its name only once whole: a crash mid-copy must not leave half a previous
    // file under the name a roll-back trusts.
    const QString partial = to + QStringLiteral(".partial");
    std::error_code error;
    // Overwriting is allowed because a crash may have left an old partial file behind.
    std::filesystem::copy_file(std::filesystem::path(native(from).toStdString()),
                               std::filesystem::path(native(partial).toStdString()),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        ::unlink(native(partial).constData());
        throw swapFailed(to, error.value());
    }
    rename(partial, to);
}

void FileSteps::remove(const QString &path) {
    // Returning early keeps the hook from counting a step that changes nothing.
    if (!exists(path)) return;
    beforeStep();
    // The file may vanish after the check above; ENOENT then means the goal is already reached.
    if (::unlink(native(path).constData()) != 0 && errno != ENOENT) throw swapFailed(path, errno);
}

void FileSteps::syncFolder(const QString &folder) {
    beforeStep();
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw swapFailed(folder, errno);
    const bool synced = ::fsync(fd) == 0;
    // Kept before close can change errno; it is only read when the sync failed.
    const int error = errno;
    ::close(fd);
    // Some file systems cannot sync a folder; the renames are then as durable as they get.
    if (!synced && error != EINVAL && error != ENOTSUP) throw swapFailed(folder, error);
}

bool FileSteps::exists(const QString &path) {
    struct stat info {};
    // lstat looks at the name itself, so a link whose target is gone still exists here, while
    // `size` follows it and returns -1.
    return ::lstat(native(path).constData(), &info) == 0;
}

qint64 FileSteps::size(const QString &path) {
    struct stat info {};
    if (::stat(native(path).constData(), &info) != 0) return -1;
    return qint64(info.st_size);
}
