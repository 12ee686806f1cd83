#pragma once

#include <QByteArray>
#include <QString>

// A folder only this user can enter (0700), made fresh for the run under a parent folder, for
// the print copies of documents that hold personal data. Each file is created new (0600, never
// through a file or link someone planted) and the whole folder goes when the object does.
class PrivatePrintFolder {
public:
    // The folder is made on the first write, not before.
    explicit PrivatePrintFolder(QString parent);
    ~PrivatePrintFolder();
    PrivatePrintFolder(const PrivatePrintFolder &) = delete;
    PrivatePrintFolder &operator=(const PrivatePrintFolder &) = delete;

    // Writes the bytes, synced, as `fileName` (a bare name) and gives the full path; an earlier
    // copy of that name made in this run is replaced. Throws FileSystemError.
    QString write(const QString &fileName, const QByteArray &bytes);
    // Empty until the first write.
    QString path() const { return path_; }

    // The folder of this run, removed when the program ends: under the user's runtime folder
    // when the desktop gives a private one, else under the temporary folder.
    static PrivatePrintFolder &forThisRun();
    // XDG_RUNTIME_DIR when it is a folder owned by this user and closed to others.
    static QString runtimeParent();

private:
    void ensureFolder();

    QString parent_;
    QString path_;
};
