#pragma once

#include "services/platform/app_folders.h"

// Test double: fixed folders chosen by the test.
class ScriptedAppFolders : public AppFolders {
public:
    QString documents;
    QString temp;
    QString program;

    QString documentsDir() override { return documents; }
    QString tempDir() override { return temp; }
    QString programDir() override { return program; }
};
