/*
 * Takes an exclusive advisory lock on a file in the folder and holds it through an open descriptor
 * until destruction.
 */
#include "services/files/instance_lock.h"

#include "services/files/file_steps.h"
#include "utils/app_error.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

InstanceLock::InstanceLock(const QString &folder) {
    const QString path = QDir(folder).filePath(fileName());
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) throw FileSystemError(FileSteps::failure(QStringLiteral("만들"), path, errno));
    ::fchmod(fd_, 0600);
    // LOCK_NB makes a held lock fail at once instead of waiting for the other program.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    // A throwing constructor gets no destructor call, so the descriptor is closed here, after
    // saving errno.
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
        throw StateError(QStringLiteral(
            "자료가 다른 창에서 이미 열려 있습니다. 그 창을 닫은 뒤 다시 시작하세요."));
    }
    throw FileSystemError(FileSteps::failure(QStringLiteral("잠글"), path, error));
}

InstanceLock::~InstanceLock() {
    // Closing releases the lock; the file itself stays for the next start.
    if (fd_ >= 0) ::close(fd_);
}

QString InstanceLock::fileName() { return QStringLiteral("pelmora.lock"); }
