/*
 * Registers the Qt file dialogs with the shared platform services, tied to the main window.
 */
#include "ui/platform/desktop_platform.h"

#include "services/platform/platform_services.h"
#include "ui/platform/qt_file_dialogs.h"

#include <memory>

void installDesktopPlatformServices(QWidget *mainWindow) {
    PlatformServices::setFileDialogs(std::make_shared<QtFileDialogs>(mainWindow));
}
