#include "services/platform/private_print_folder.h"

#include "services/platform/platform_services.h"
#include "utils/app_error.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system's own words for `error` go to the log; the sentence names the likely causes in
// Korean. Called only once a call has failed, with the errno it left.
QString systemReason(int error) {
    const QString said = QString::fromLocal8Bit(std::strerror(error));
    qWarning().noquote() << "pelmora: print copy:" << said;
    return QStringLiteral("디스크 공간이나 폴더의 쓰기 권한을 확인하세요");
}

FileSystemError cannotWrite(const QString &path, const QString &reason) {
    return FileSystemError(QStringLiteral("인쇄용 파일(") + path +
                           QStringLiteral(")을 만들 수 없습니다. (") + reason + QLatin1Char(')'));
}

// 0 when every byte reached the disk, else the errno of the call that failed.
int writeAll(int fd, const QByteArray &bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        // A write of nothing sets no errno; it is a full disk in all but name.
        if (n == 0) return ENOSPC;
        if (n < 0) return errno;
        done += n;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

PrivatePrintFolder::PrivatePrintFolder(QString parent) : parent_(std::move(parent)) {}

PrivatePrintFolder::~PrivatePrintFolder() {
    if (!path_.isEmpty()) QDir(path_).removeRecursively();
}

QString PrivatePrintFolder::runtimeParent() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat info {};
    if (runtime.isEmpty() || ::lstat(runtime.constData(), &info) != 0) return QString();
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        return QString();
    return QFile::decodeName(runtime);
}

PrivatePrintFolder &PrivatePrintFolder::forThisRun() {
    static PrivatePrintFolder folder([] {
        const QString runtime = runtimeParent();
        return runtime.isEmpty() ? PlatformServices::folders().tempDir() : runtime;
    }());
    return folder;
}

void PrivatePrintFolder::ensureFolder() {
    if (!path_.isEmpty() && QFileInfo(path_).isDir()) return;
    if (!QDir().mkpath(parent_))
        throw cannotWrite(parent_, QStringLiteral("폴더를 만들 수 없습니다"));
    // mkdtemp makes a new folder with mode 0700 and never reuses one that exists.
    QByteArray pattern =
        QFile::encodeName(QDir(parent_).filePath(QStringLiteral("pelmora-print-XXXXXX")));
    if (::mkdtemp(pattern.data()) == nullptr) throw cannotWrite(parent_, systemReason(errno));
    path_ = QFile::decodeName(pattern);
}

QString PrivatePrintFolder::write(const QString &fileName, const QByteArray &bytes) {
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ||
        fileName == QLatin1String(".") || fileName == QLatin1String("..")) {
        throw cannotWrite(fileName, QStringLiteral("파일 이름이 올바르지 않습니다"));
    }
    ensureFolder();
    const QString target = QDir(path_).filePath(fileName);
    const QByteArray native = QFile::encodeName(target);
    // O_EXCL with O_NOFOLLOW: the file is always a new one of ours, never an existing file or a
    // link's target. An earlier copy of the same name is unlinked (the link itself, not what it
    // points to) before the new one is made.
    int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST && ::unlink(native.constData()) == 0) {
        fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    if (fd < 0) throw cannotWrite(target, systemReason(errno));
    const int failed = writeAll(fd, bytes);
    ::close(fd);
    if (failed != 0) {
        ::unlink(native.constData());
        throw cannotWrite(target, systemReason(failed));
    }
    return target;
}
