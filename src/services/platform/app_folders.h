#pragma once

#include <QString>

// The well-known folders the program writes into or reads beside itself.
class AppFolders {
public:
    virtual ~AppFolders() = default;
    virtual QString documentsDir() = 0;
    virtual QString tempDir() = 0;
    // The folder that holds the running program.
    virtual QString programDir() = 0;
};
