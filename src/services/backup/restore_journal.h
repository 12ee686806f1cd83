#pragma once

#include "services/backup/database_file_swap.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The record of a restore's file swap, kept in the data folder from before the first live file
// is touched until the swap is finished or undone, so that a crash in between never leaves one
// backup's operations file beside another's vault. It names the live files being replaced (each
// staged complete beside it before the journal is written), whether each had a live file, and
// the staged sizes. At the next open a journal means: finish the swap when every new file is
// complete, else put every previous file back; then the journal goes.
//
// The journal is "restore_journal.json" while the swap goes forward; deciding to undo it renames
// it to "restore_rollback.json" before the first file is put back, so an undo that is itself
// interrupted is carried on, never turned into a finish.
class RestoreJournal {
public:
    struct Entry {
        QString name;  // a file directly in the data folder
        bool hadLive = false;
        qint64 stagedSize = 0;
    };

    // Writes the journal (owner-only, synced) for swaps whose staged files are complete.
    // `storesKey`: the restore stores a legacy vault key while the store had none, so undoing
    // it must remove the key again.
    static RestoreJournal begin(const QString &folder,
                                const std::vector<const DatabaseFileSwap *> &swaps, bool storesKey);
    // The journal an interrupted restore left in the folder, if any. Temporary files that a
    // crash cut short are removed, and without a journal so are staged files of a restore that
    // never got as far as its journal. Throws StateError for a
    // journal that cannot be read: opening the files then could pair the wrong ones.
    static std::optional<RestoreJournal> pending(const QString &folder);

    // No undo has begun and every new file is complete: staged with its recorded size, or
    // already in place.
    bool canFinish() const;
    bool storesKey() const { return storesKey_; }

    // Puts every staged file in place; carries on where an interrupted install stopped.
    void install();
    // Marks the journal as undoing, then puts every previous file back. Throws FileSystemError;
    // the journal then stays for the next open.
    void rollBack();
    // Drops the kept previous files, then the journal.
    void commit();
    // Removes the journal once the files are as they should stay.
    void remove();

    static QString fileName();
    static QString rollBackFileName();

private:
    RestoreJournal(QString folder, std::vector<Entry> entries, bool storesKey, bool rollingBack);
    std::vector<DatabaseFileSwap> swaps() const;
    QString path(const QString &name) const;

    QString folder_;
    std::vector<Entry> entries_;
    bool storesKey_ = false;
    bool rollingBack_ = false;
};
