#pragma once

#include "services/platform/app_folders.h"
#include "services/platform/file_dialogs.h"
#include "services/platform/system_printer.h"
#include "services/platform/system_opener.h"

#include <memory>

// Where screens and export helpers find the platform. The folders, the opener and the printer
// default to the real desktop ones; the file dialogs need widgets, so the screens' layer installs
// them at start.
class PlatformServices {
public:
    PlatformServices() = delete;

    // Throws a StateError while no dialogs are installed.
    static FileDialogs &fileDialogs();
    static SystemOpener &opener();
    static AppFolders &folders();
    static SystemPrinter &printer();
    // The printer held for a job that runs on a thread of its own, so a replacement meanwhile
    // cannot pull it away.
    static std::shared_ptr<SystemPrinter> sharedPrinter();

    static void setFileDialogs(std::shared_ptr<FileDialogs> dialogs);
    static void setOpener(std::shared_ptr<SystemOpener> opener);
    static void setFolders(std::shared_ptr<AppFolders> folders);
    static void setPrinter(std::shared_ptr<SystemPrinter> printer);
    static bool hasFileDialogs();

    // Back to the desktop defaults, with no file dialogs installed.
    static void reset();
};
