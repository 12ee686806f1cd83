#pragma once

#include <QByteArray>
#include <QString>

// Whole-file writes that never leave a half-written file under the target's name: the bytes go
// to a temporary file beside the target, are synced to disk and then renamed into place, and
// the rename is synced too. Failures name the cause (a full disk, a missing permission).
class SyncedFile {
public:
    SyncedFile() = delete;

    // Creates the missing parent folders. Throws FileSystemError.
    static void write(const QString &path, const QByteArray &bytes);
    // The same, readable and writable by the owner only (0600), for archives and key files.
    static void writeOwnerOnly(const QString &path, const QByteArray &bytes);
    // The file's bytes; throws FileSystemError when it cannot be read.
    static QByteArray read(const QString &path);

    // For a batch of files into one folder, whose names are made durable once at its end
    // (`FileSteps::syncFolder`): the folder with its missing parents, then each file staged,
    // synced and renamed into place without syncing the folder. Throw FileSystemError.
    static void makeFolder(const QString &folder);
    static void writeIntoFolder(const QString &path, const QByteArray &bytes);

private:
    static void writeFile(const QString &path, const QByteArray &bytes, bool ownerOnly);
    static void stageAndRename(const QString &path, const QByteArray &bytes, bool ownerOnly);
};
