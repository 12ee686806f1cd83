#include "services/files/file_error_text.h"
#include "services/files/synced_file.h"
#include "support/temp_home.h"
#include "utils/app_error.h"
#include "support/forked_child.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cerrno>
#include <sched.h>
#include <sys/mount.h>

namespace {

TEST(FileErrorText, NamesTheCausesAUserCanActOn) {
    const struct {
        int error;
        const char *text;
    } cases[] = {
        {ENOSPC, "디스크 공간이 부족합니다"},
        {EDQUOT, "디스크 공간이 부족합니다"},
        {EACCES, "접근 권한이 없습니다"},
        {EPERM, "접근 권한이 없습니다"},
        {EROFS, "읽기 전용 파일 시스템이라 쓸 수 없습니다"},
        {ENOENT, "파일이나 폴더가 없습니다"},
        {EIO, "디스크 입출력 오류가 났습니다"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FileErrorText::cause(c.error), QString::fromUtf8(c.text)) << c.error;
    }
    // An error without a sentence of its own still says what failed, never "Unknown error".
    EXPECT_EQ(FileErrorText::cause(ENOTSOCK),
              QStringLiteral("파일 작업이 실패했습니다, 오류 번호 %1").arg(ENOTSOCK));
}

// What a write says on a really full and a really read-only disk: a small memory file system
// mounted in a private mount namespace of a child (skipped where the system allows none).
enum Outcome { kNamed = 0, kOtherText = 1, kNoFailure = 2, kNoMount = 3 };

int writeOnSmallDisk(const QString &folder, const char *options, unsigned long flags,
                     const QString &cause) {
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return kNoMount;
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return kNoMount;
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", flags, options) != 0)
        return kNoMount;
    try {
        SyncedFile::write(QDir(folder).filePath(QStringLiteral("payslip.pdf")),
                          QByteArray(512 * 1024, 'p'));
    } catch (const FileSystemError &e) {
        return e.message().endsWith(QStringLiteral("(") + cause + QStringLiteral(")")) ? kNamed
                                                                                       : kOtherText;
    }
    return kNoFailure;
}

TEST(FileErrorText, WritesOnAFullAndAReadOnlyDiskNameTheCause) {
    const QString folder = testsupport::freshDir(QStringLiteral("small_disk"));
    const int full = forkedchild::run([&] {
        return writeOnSmallDisk(folder, "size=64k", 0, QStringLiteral("디스크 공간이 부족합니다"));
    });
    if (full == kNoMount) GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(full, kNamed);
    EXPECT_EQ(forkedchild::run([&] {
                  return writeOnSmallDisk(
                      folder, "size=1m", MS_RDONLY,
                      QStringLiteral("읽기 전용 파일 시스템이라 쓸 수 없습니다"));
              }),
              kNamed);
    // Nothing was left behind under the target's or a temporary name.
    EXPECT_TRUE(
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

}  // namespace
