#pragma once

#include <QSet>
#include <QString>

// Names for the files of one batch into one folder, so that no file of the batch replaces
// another: a name already given (compared without case, as Windows and macOS folders do) gets
// "_2", "_3", ... before its extension, within the 255-byte limit.
class DistinctFileNames {
public:
    QString take(const QString &name);

private:
    QSet<QString> taken_;
};
