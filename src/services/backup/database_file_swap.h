#pragma once

#include <QByteArray>
#include <QString>

// Replaces one closed live file (a database, or the appearance file) with new bytes so that a
// failure, or a crash, at any point can be undone or finished. The new bytes are first staged
// beside the live file ("<live>.restoring"); `install` keeps the live file (and a left-over
// write-ahead log) under a side name ("<live>.before-restore"), drops the live companions so no
// old log is ever replayed into the new file, and renames the staged file over the live one in
// one step. `rollBack` puts the previous file back; `commit` forgets it.
//
// Every step reads where it stands from the files themselves, so after a crash a new swap over
// the same names carries on: a staged file still present was never installed; once it is gone
// the live file is the new one and the side name, while it exists, holds the previous one.
// Nothing is removed behind the caller's back: a staged file stays until `discard`, `rollBack`
// or `install`, because a restore journal may name it.
class DatabaseFileSwap {
public:
    // `hadLive`: whether a live file existed before this swap began (by default: whether one
    // exists now).
    explicit DatabaseFileSwap(QString livePath);
    DatabaseFileSwap(QString livePath, bool hadLive);

    const QString &livePath() const { return live_; }
    const QString &stagedPath() const { return staged_; }
    bool hadLive() const { return hadLive_; }

    // Clears what an earlier, abandoned swap left under the staged and side names, so that
    // the side name can only ever hold this swap's previous file. Throws FileSystemError.
    void prepare();
    // Writes the bytes to the staged file, owner-only and synced to disk. Throws FileSystemError.
    void stage(const QByteArray &bytes);
    // The live file must be closed. Throws FileSystemError; calling it again after a failure or a
    // crash carries on from where it stopped.
    void install();
    // Back to the live file as it was before `install`, and the staged file gone. Throws
    // FileSystemError when a file cannot be put back; calling it again carries on.
    void rollBack();
    // Deletes the kept previous file; after this there is nothing to roll back.
    void commit();
    // Removes a staged file that will not be installed.
    void discard();

    // Removes the "-wal" and "-shm" companions of a database path.
    static void removeCompanions(const QString &path);

private:
    QString folder() const;

    QString live_;
    QString staged_;
    QString previous_;
    bool hadLive_ = false;
};
