#pragma once

#include <QByteArray>
#include <QString>

// A new file being written in one pass: created (replacing any file of that name) readable and
// writable by its owner only, or with the usual permissions; appended to; then synced to disk
// by `finish`. A file that was not finished is removed when the object goes, so a failed or
// refused write leaves nothing. Failures are FileSystemErrors that name the cause in Korean.
class StagingFile {
public:
    explicit StagingFile(QString path, bool ownerOnly = true);
    ~StagingFile();
    StagingFile(const StagingFile &) = delete;
    StagingFile &operator=(const StagingFile &) = delete;

    const QString &path() const { return path_; }
    void append(const char *data, qint64 size);
    void append(const QByteArray &bytes) { append(bytes.constData(), bytes.size()); }
    // Syncs and closes; the file then stays.
    void finish();

    // A fresh name beside `target` for a file that is renamed over it once complete.
    static QString besideName(const QString &target);

private:
    QString path_;
    int fd_ = -1;
};
