#pragma once

#include <QString>
#include <QStringList>

// Where the statistics reports are written: a "GRAPH" folder in the user's own data folder,
// closed to other users (0700); never the program's folder or the shared temporary folder,
// where another user could read or plant files.
class ReportFolder {
public:
    ReportFolder() = delete;

    // The XDG data folder's "Pelmora/GRAPH", then "Pelmora/GRAPH" in the Documents folder.
    static QStringList standardCandidates();
    // The first candidate that can be made (0700) and written; FileSystemError
    // "GRAPH 폴더를 만들 수 없습니다. (…)" with the last failure when none can.
    static QString resolve(const QStringList &candidates);
    // `fileName` in the folder, or with "_2", "_3", ... before its extension when a file of that
    // name exists already, so an earlier report is never replaced.
    static QString freshPath(const QString &folder, const QString &fileName);
};
