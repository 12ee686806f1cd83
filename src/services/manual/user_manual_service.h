#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Finds the HTML manual delivered beside the program ("HELP" next to the program or up to six
// folders above it) and hands it to the desktop's program for the file.
class UserManualService {
public:
    UserManualService() = delete;

    // "HELP" inside the program's folder and inside each of up to six of its parents, nearest
    // first, without repeats.
    static QStringList candidateDirectories(const QString &programDir);
    // The first manual file of the candidates, in file-name order per folder.
    static std::optional<QString> findManualFile(const QString &programDir);
    // The same beside the running program.
    static std::optional<QString> findManualFile();
    // Opens the manual and returns its path as found. Throws a StateError with `notFoundMessage`
    // without a manual, a FileSystemError when the opening program does not start.
    static QString openManual();
    static QString notFoundMessage();
};
