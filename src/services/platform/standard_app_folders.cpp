/*
 * Looks up each folder through Qt on every call and caches nothing.
 */
#include "services/platform/standard_app_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString StandardAppFolders::documentsDir() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt gives an empty string when it cannot determine the location; the home folder then stands
    // in.
    return dir.isEmpty() ? QDir::homePath() : dir;
}

QString StandardAppFolders::tempDir() {
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

QString StandardAppFolders::programDir() { return QCoreApplication::applicationDirPath(); }
