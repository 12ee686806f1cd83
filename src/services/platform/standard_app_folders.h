#pragma once

#include "services/platform/app_folders.h"

// The user's folders as the desktop names them (XDG), and the running program's folder.
class StandardAppFolders : public AppFolders {
public:
    QString documentsDir() override;
    QString tempDir() override;
    QString programDir() override;
};
