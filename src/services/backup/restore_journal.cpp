/*
 * Records on disk which live files a restore is replacing, so that an interrupted restore can be
 * finished or undone at the next open. A journal is written once the new files are staged, and
 * from then on it drives one swap per recorded file. Which of two file names it carries tells
 * whether the swap goes forward or is being undone. After an interruption the caller picks up the
 * pending journal, asks whether it can be finished, and then either installs and commits or rolls
 * back and removes it.
 */
#include "services/backup/restore_journal.h"

#include "services/files/file_steps.h"
#include "services/files/synced_file.h"
#include "utils/app_error.h"

#include <QDir>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <utility>

namespace {

// The only files a journal may name: a journal is never a way to reach outside the folder.
const QStringList kSwappable{QStringLiteral("hr_ops.db"), QStringLiteral("pii_vault.db"),
                             QStringLiteral("app_settings.json")};

StateError unreadable() {
    return StateError(QStringLiteral("중단된 복구의 기록을 읽을 수 없어 자료를 열지 않았습니다. "
                                     "자료 폴더의 restore_journal 파일을 확인하세요."));
}

}  // namespace

RestoreJournal::RestoreJournal(QString folder, std::vector<Entry> entries, bool storesKey,
                               bool rollingBack)
    : folder_(std::move(folder)), entries_(std::move(entries)), storesKey_(storesKey),
      rollingBack_(rollingBack) {}

QString RestoreJournal::fileName() { return QStringLiteral("restore_journal.json"); }
QString RestoreJournal::rollBackFileName() { return QStringLiteral("restore_rollback.json"); }

QString RestoreJournal::path(const QString &name) const { return QDir(folder_).filePath(name); }

RestoreJournal RestoreJournal::begin(const QString &folder,
                                     const std::vector<const DatabaseFileSwap *> &swaps,
                                     bool storesKey) {
    std::vector<Entry> entries;
    nlohmann::json list = nlohmann::json::array();
    for (const DatabaseFileSwap *swap : swaps) {
        // Only the bare file name is recorded; the folder is supplied again on reading. The size
        // is taken from the staged file now, so staging must be complete before this call.
        const Entry entry{QFileInfo(swap->livePath()).fileName(), swap->hadLive(),
                          FileSteps::size(swap->stagedPath())};
        list.push_back({{"name", entry.name.toStdString()},
                        {"hadLive", entry.hadLive},
                        {"stagedSize", entry.stagedSize}});
        entries.push_back(entry);
    }
    const nlohmann::json document{{"entries", list}, {"storesKey", storesKey}};
    RestoreJournal journal(folder, std::move(entries), storesKey, false);
    // A leftover undo record would take precedence in pending() and turn this new restore into a
    // rollback, so it goes before the new journal is written.
    FileSteps::remove(journal.path(rollBackFileName()));
    SyncedFile::writeOwnerOnly(journal.path(fileName()),
                               QByteArray::fromStdString(document.dump(2)));
    return journal;
}

std::optional<RestoreJournal> RestoreJournal::pending(const QString &folder) {
    const QDir dir(folder);
    // Temporary files of a synced write that a crash cut short (the journal's own among them)
    // are never named by anything.
    for (const QString &name :
         dir.entryList({QStringLiteral("*.tmp-*"), QStringLiteral("*.partial")},
                       QDir::Files | QDir::Hidden)) {
        FileSteps::remove(dir.filePath(name));
    }
    // The undo name wins when both files exist, so an undo that has begun is not turned into a
    // finish.
    const bool rollingBack = FileSteps::exists(dir.filePath(rollBackFileName()));
    if (!rollingBack && !FileSteps::exists(dir.filePath(fileName()))) {
        // Only the staged files and their companions go; a kept previous file is left alone.
        for (const QString &name : kSwappable) DatabaseFileSwap(dir.filePath(name)).discard();
        return std::nullopt;
    }
    std::vector<Entry> entries;
    bool storesKey = false;
    try {
        const QByteArray bytes =
            SyncedFile::read(dir.filePath(rollingBack ? rollBackFileName() : fileName()));
        // Bad syntax, a missing field and a wrong type all throw here or below, and are reported
        // as one unreadable journal.
        const nlohmann::json document =
            nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size());
        storesKey = document.at("storesKey").get<bool>();
        for (const nlohmann::json &item : document.at("entries")) {
            Entry entry{QString::fromStdString(item.at("name").get<std::string>()),
                        item.at("hadLive").get<bool>(), item.at("stagedSize").get<qint64>()};
            if (!kSwappable.contains(entry.name)) throw unreadable();
            entries.push_back(entry);
        }
    } catch (const StateError &) {
        // Passes the refusal of an unlisted name through unchanged.
        throw;
    } catch (const std::exception &) {
        throw unreadable();
    }
    return RestoreJournal(folder, std::move(entries), storesKey, rollingBack);
}

std::vector<DatabaseFileSwap> RestoreJournal::swaps() const {
    std::vector<DatabaseFileSwap> swaps;
    // hadLive comes from the record, not from the disk: after a partial install a live file may
    // exist that was not there when the restore began.
    for (const Entry &entry : entries_) swaps.emplace_back(path(entry.name), entry.hadLive);
    return swaps;
}

bool RestoreJournal::canFinish() const {
    if (rollingBack_) return false;
    for (const Entry &entry : entries_) {
        const DatabaseFileSwap swap(path(entry.name), entry.hadLive);
        // With 4096 recorded, a staged file of 4096 bytes is complete and one of 4000 is not. A
        // negative size stands for a missing staged file, where the live file has to exist
        // instead.
        const qint64 staged = FileSteps::size(swap.stagedPath());
        // Gone from the staged name means renamed into place: nothing else removes it while
        // the journal names it.
        const bool complete =
            staged < 0 ? FileSteps::exists(swap.livePath()) : staged == entry.stagedSize;
        if (!complete) return false;
    }
    return true;
}

void RestoreJournal::install() {
    // A swap whose staged file is already gone returns at once, so a repeated call only does what
    // is left.
    for (DatabaseFileSwap &swap : swaps()) swap.install();
}

void RestoreJournal::rollBack() {
    // The new name must be on disk before any file is put back. Once a swap is undone its staged
    // file is gone and the previous live file exists, which canFinish() would take for an
    // installed file under the forward name. A repeated call skips the rename, since the old name
    // no longer exists.
    if (!rollingBack_) {
        FileSteps::rename(path(fileName()), path(rollBackFileName()));
        FileSteps::syncFolder(folder_);
        rollingBack_ = true;
    }
    // The journal is left in place afterwards; unlike commit(), this needs a separate remove()
    // from the caller.
    for (DatabaseFileSwap &swap : swaps()) swap.rollBack();
}

void RestoreJournal::commit() {
    // The journal goes last: a crash in between leaves all files installed, so canFinish() still
    // holds and the commit can be repeated.
    for (DatabaseFileSwap &swap : swaps()) swap.commit();
    remove();
}

void RestoreJournal::remove() {
    // Both names are cleared, so this works whether the swap went forward or was undone.
    FileSteps::remove(path(fileName()));
    FileSteps::remove(path(rollBackFileName()));
    FileSteps::syncFolder(folder_);
}
