#pragma once

#include <QString>

// The data folder holds every wage and identity of the company, so it is the owner's alone:
// the folder 0700 and every file in it 0600, set with chmod after creation so the umask has no
// say. Failures are FileSystemErrors that name the cause in Korean.
class FileModes {
public:
    FileModes() = delete;

    // Creates the folder with its missing parents, then narrows the folder to 0700 and every
    // file directly in it to 0600 (an existing folder of an earlier version included).
    static void makePrivateFolder(const QString &folder);
    // Creates an empty file 0600 when none exists, so a file another library creates on open
    // (a database, which gives its logs the same mode) starts private.
    static void createPrivateFile(const QString &path);
};
