#pragma once

#include <QByteArray>
#include <QString>

// Replaces one closed live database file with new bytes so that a failure at any point can be
// undone. The new bytes are first staged beside the live file; `install` keeps the live file
// (and a left-over write-ahead log) under a side name, drops the live companions so no old log
// is ever replayed into the new file, and renames the staged file over the live one in one
// step. `rollBack` puts the previous file back; `commit` forgets it. A staged file that was never
// installed is removed when the swap goes out of scope.
class DatabaseFileSwap {
public:
    explicit DatabaseFileSwap(QString livePath);
    ~DatabaseFileSwap();
    DatabaseFileSwap(const DatabaseFileSwap &) = delete;
    DatabaseFileSwap &operator=(const DatabaseFileSwap &) = delete;

    const QString &livePath() const { return live_; }
    const QString &stagedPath() const { return staged_; }

    // Writes the bytes to the staged file, synced to disk. Throws FileSystemError.
    void stage(const QByteArray &bytes);
    // The live database must be closed. Throws FileSystemError; what it did so far stays
    // recorded, so `rollBack` still undoes it.
    void install();
    // Back to the live file as it was before `install`. Throws FileSystemError when a file
    // cannot be put back; the previous file then stays under its side name.
    void rollBack();
    // Deletes the kept previous file; after this there is nothing to roll back.
    void commit();

    // Removes the "-wal" and "-shm" companions of a database path.
    static void removeCompanions(const QString &path);

private:
    QString live_;
    QString staged_;
    QString previous_;
    bool keptPrevious_ = false;
    bool installed_ = false;
};
