/*
 * Writes a new file through one descriptor that also records its state: while it is open the file
 * is provisional, and once it is -1 the destructor leaves the file alone. The calls run in order:
 * construct, append any number of times, then finish once.
 */
#include "services/files/staging_file.h"

#include "services/files/file_steps.h"
#include "utils/app_error.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

FileSystemError notWritten(const QString &path, int errorNumber) {
    return FileSystemError(FileSteps::failure(QStringLiteral("저장할"), path, errorNumber));
}

}  // namespace

StagingFile::StagingFile(QString path, bool ownerOnly) : path_(std::move(path)) {
    // A leftover of that name would make the exclusive create below fail.
    FileSteps::remove(path_);
    FileSteps::beforeStep();
    const QByteArray name = QFile::encodeName(path_);
    // Owner-only from the first byte: the mode is set on the open descriptor, whatever the umask.
    fd_ =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0666);
    if (fd_ < 0) throw notWritten(path_, errno);
    // Without `ownerOnly` the umask applies as usual: 0666 under umask 022 gives 0644.
    if (ownerOnly && ::fchmod(fd_, 0600) != 0) {
        const int error = errno;
        ::close(fd_);
        // The destructor does not run when the constructor throws, so the descriptor and the file
        // are cleaned up here.
        fd_ = -1;
        ::unlink(name.constData());
        throw notWritten(path_, error);
    }
}

StagingFile::~StagingFile() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(QFile::encodeName(path_).constData());
}

void StagingFile::append(const char *data, qint64 size) {
    if (fd_ < 0) throw notWritten(path_, EBADF);
    while (size > 0) {
        // A write may take only part: of 10000 bytes 4096 may go first, and the loop then offers
        // the remaining 5904.
        const ssize_t written = ::write(fd_, data, size_t(size));
        if (written < 0 && errno == EINTR) continue;
        // Zero bytes written counts as a full disk, otherwise the loop could spin forever.
        if (written <= 0) throw notWritten(path_, written < 0 ? errno : ENOSPC);
        data += written;
        size -= written;
    }
}

void StagingFile::finish() {
    if (fd_ < 0) throw notWritten(path_, EBADF);
    FileSteps::beforeStep();
    // A full disk may only show here, when the written blocks are allocated.
    if (::fsync(fd_) != 0) throw notWritten(path_, errno);
    // Given up before close so that the descriptor is never closed twice. From here the destructor
    // no longer removes the file, so the failure branch below does it; a failed sync above still
    // leaves that to the destructor.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 && errno != EINTR) {
        const int error = errno;
        ::unlink(QFile::encodeName(path_).constData());
        throw notWritten(path_, error);
    }
}

QString StagingFile::besideName(const QString &target) {
    // The name stays in the target's folder, so the later rename does not cross file systems.
    return target + QStringLiteral(".tmp-") +
           QString::number(QRandomGenerator::global()->generate64(), 36);
}
