#pragma once

#include <QString>

#include <functional>

// The single file-system steps of the store's file swaps and synced writes. Each fails with a
// FileSystemError that names the file and the cause in Korean. Every step that changes what is
// on disk (create, rename, link, unlink, sync) first runs the hook, so a test can stop the
// process before each of them and look at what a crash there leaves behind.
class FileSteps {
public:
    FileSteps() = delete;

    // Test seam; empty (the default) runs nothing.
    static void setBeforeStep(std::function<void()> hook);
    static void beforeStep();

    // Replaces `to` in one step.
    static void rename(const QString &from, const QString &to);
    // A second name for the same file where the file system allows it, else a copy; the
    // original stays untouched either way. `to` must not exist.
    static void keepCopy(const QString &from, const QString &to);
    // A missing file is no failure.
    static void remove(const QString &path);
    // Makes the names in the folder (renames, links, removals) durable.
    static void syncFolder(const QString &folder);

    static bool exists(const QString &path);
    // -1 for a missing file.
    static qint64 size(const QString &path);

    // "파일(path)을 바꿀 수 없습니다. (cause)" for the error number.
    static QString failure(const QString &what, const QString &path, int errorNumber);
};
