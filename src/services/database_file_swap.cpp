#include "services/database_file_swap.h"

#include "services/synced_file.h"
#include "utils/app_error.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

std::filesystem::path fsPath(const QString &path) {
    return std::filesystem::path(path.toStdU16String());
}

QString wal(const QString &path) { return path + QStringLiteral("-wal"); }
QString shm(const QString &path) { return path + QStringLiteral("-shm"); }

FileSystemError swapFailed(const QString &path, const std::error_code &error) {
    return FileSystemError(QStringLiteral("파일(") + path + QStringLiteral(")을 바꿀 수 없습니다. (") +
                           QString::fromLocal8Bit(error.message().c_str()) + QLatin1Char(')'));
}

void removeIfExists(const QString &path) {
    std::error_code error;
    std::filesystem::remove(fsPath(path), error);
    if (error) throw swapFailed(path, error);
}

// A second name for the same file where the file system allows it, else a copy; the original
// stays untouched either way.
void keepCopy(const QString &from, const QString &to) {
    std::error_code error;
    std::filesystem::create_hard_link(fsPath(from), fsPath(to), error);
    if (!error) return;
    error.clear();
    std::filesystem::copy_file(fsPath(from), fsPath(to), error);
    if (error) throw swapFailed(to, error);
}

// Replaces `to` in one step, so its name never points at nothing or at half a file.
void renameOver(const QString &from, const QString &to) {
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    if (error) throw swapFailed(to, error);
}

}  // namespace

DatabaseFileSwap::DatabaseFileSwap(QString livePath)
    : live_(std::move(livePath)),
      staged_(live_ + QStringLiteral(".restoring")),
      previous_(live_ + QStringLiteral(".before-restore")) {}

DatabaseFileSwap::~DatabaseFileSwap() {
    if (installed_) return;
    std::error_code ignored;
    for (const QString &path : {staged_, wal(staged_), shm(staged_)}) {
        std::filesystem::remove(fsPath(path), ignored);
    }
}

void DatabaseFileSwap::removeCompanions(const QString &path) {
    removeIfExists(wal(path));
    removeIfExists(shm(path));
}

void DatabaseFileSwap::stage(const QByteArray &bytes) {
    removeIfExists(staged_);
    removeCompanions(staged_);
    SyncedFile::write(staged_, bytes);
}

void DatabaseFileSwap::install() {
    removeIfExists(previous_);
    removeIfExists(wal(previous_));
    if (QFileInfo::exists(live_)) {
        keepCopy(live_, previous_);
        keptPrevious_ = true;
        // A log that closing could not fold in still holds committed changes of the live file.
        if (QFileInfo(wal(live_)).size() > 0) keepCopy(wal(live_), wal(previous_));
    }
    removeCompanions(live_);
    renameOver(staged_, live_);
    installed_ = true;
}

void DatabaseFileSwap::rollBack() {
    if (!keptPrevious_ && !installed_) return;
    removeCompanions(live_);
    if (keptPrevious_) {
        // The file before its log: the old log must never meet the new file.
        renameOver(previous_, live_);
        if (QFileInfo::exists(wal(previous_))) renameOver(wal(previous_), wal(live_));
        // Renaming one name of a file onto another of its names leaves both in place.
        std::error_code ignored;
        std::filesystem::remove(fsPath(previous_), ignored);
        std::filesystem::remove(fsPath(wal(previous_)), ignored);
    } else {
        removeIfExists(live_);
    }
    keptPrevious_ = false;
    installed_ = false;
}

void DatabaseFileSwap::commit() {
    std::error_code ignored;
    std::filesystem::remove(fsPath(previous_), ignored);
    std::filesystem::remove(fsPath(wal(previous_)), ignored);
    keptPrevious_ = false;
}
