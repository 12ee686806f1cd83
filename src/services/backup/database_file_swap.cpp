#include "services/backup/database_file_swap.h"

#include "services/files/file_steps.h"
#include "services/files/staging_file.h"

#include <QFileInfo>

#include <utility>

namespace {

QString wal(const QString &path) { return path + QStringLiteral("-wal"); }
QString shm(const QString &path) { return path + QStringLiteral("-shm"); }

}  // namespace

DatabaseFileSwap::DatabaseFileSwap(QString livePath)
    : DatabaseFileSwap(livePath, FileSteps::exists(livePath)) {}

DatabaseFileSwap::DatabaseFileSwap(QString livePath, bool hadLive)
    : live_(std::move(livePath)), staged_(live_ + QStringLiteral(".restoring")),
      previous_(live_ + QStringLiteral(".before-restore")), hadLive_(hadLive) {}

QString DatabaseFileSwap::folder() const { return QFileInfo(live_).absolutePath(); }

void DatabaseFileSwap::removeCompanions(const QString &path) {
    FileSteps::remove(wal(path));
    FileSteps::remove(shm(path));
}

void DatabaseFileSwap::prepare() {
    discard();
    FileSteps::remove(previous_);
    FileSteps::remove(wal(previous_));
}

void DatabaseFileSwap::stage(const QByteArray &bytes) {
    StagingFile file(staged_);
    file.append(bytes);
    file.finish();
}

void DatabaseFileSwap::discard() {
    FileSteps::remove(staged_);
    removeCompanions(staged_);
}

void DatabaseFileSwap::install() {
    if (!FileSteps::exists(staged_)) return;  // already in place
    if (hadLive_) {
        if (!FileSteps::exists(previous_)) FileSteps::keepCopy(live_, previous_);
        // A log that closing could not fold in still holds committed changes of the live file.
        if (FileSteps::size(wal(live_)) > 0 && !FileSteps::exists(wal(previous_))) {
            FileSteps::keepCopy(wal(live_), wal(previous_));
        }
        // The kept names are on disk before anything of the live file goes.
        FileSteps::syncFolder(folder());
    }
    removeCompanions(live_);
    FileSteps::rename(staged_, live_);
    FileSteps::syncFolder(folder());
}

void DatabaseFileSwap::rollBack() {
    if (FileSteps::exists(staged_)) {
        // Never installed: the live file is still the previous one, the side names only other
        // names of it.
        FileSteps::remove(previous_);
        FileSteps::remove(wal(previous_));
        discard();
        return;
    }
    if (FileSteps::exists(previous_)) {
        removeCompanions(live_);
        FileSteps::rename(previous_, live_);
    } else if (!hadLive_) {
        FileSteps::remove(live_);
        removeCompanions(live_);
        FileSteps::syncFolder(folder());
        return;
    }
    // The file before its log: the old log must never meet the new file.
    if (FileSteps::exists(wal(previous_))) FileSteps::rename(wal(previous_), wal(live_));
    FileSteps::syncFolder(folder());
}

void DatabaseFileSwap::commit() {
    FileSteps::remove(previous_);
    FileSteps::remove(wal(previous_));
}
