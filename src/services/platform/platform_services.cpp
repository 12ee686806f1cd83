/*
 * Keeps one process-wide set of platform services, which the getters read and the setters replace.
 * The opener, folders and printer are never empty, because a null passed to their setters brings
 * back the desktop default. File dialogs have no default and stay empty until installed.
 */
#include "services/platform/platform_services.h"

#include "services/platform/lp_system_printer.h"
#include "services/platform/standard_app_folders.h"
#include "services/platform/xdg_system_opener.h"
#include "utils/app_error.h"

namespace {

struct Installed {
    std::shared_ptr<FileDialogs> dialogs;
    std::shared_ptr<SystemOpener> opener = std::make_shared<XdgSystemOpener>();
    std::shared_ptr<AppFolders> folders = std::make_shared<StandardAppFolders>();
    std::shared_ptr<SystemPrinter> printer = std::make_shared<LpSystemPrinter>();
};

// The set is built on first use, so a call during static initialisation also finds it ready.
Installed &installed() {
    static Installed services;
    return services;
}

}  // namespace

FileDialogs &PlatformServices::fileDialogs() {
    // Callers that can do without dialogs can ask hasFileDialogs first and avoid the exception.
    if (!installed().dialogs) {
        throw StateError(QStringLiteral("파일 대화상자를 열 수 없습니다."));
    }
    return *installed().dialogs;
}

SystemOpener &PlatformServices::opener() { return *installed().opener; }

AppFolders &PlatformServices::folders() { return *installed().folders; }

SystemPrinter &PlatformServices::printer() { return *installed().printer; }

// Returns a copy of the pointer, which keeps the printer alive after setPrinter or reset; a
// reference from printer() does not.
std::shared_ptr<SystemPrinter> PlatformServices::sharedPrinter() { return installed().printer; }

void PlatformServices::setFileDialogs(std::shared_ptr<FileDialogs> dialogs) {
    installed().dialogs = std::move(dialogs);
}

void PlatformServices::setOpener(std::shared_ptr<SystemOpener> opener) {
    installed().opener = opener ? std::move(opener) : std::make_shared<XdgSystemOpener>();
}

void PlatformServices::setFolders(std::shared_ptr<AppFolders> folders) {
    installed().folders = folders ? std::move(folders) : std::make_shared<StandardAppFolders>();
}

void PlatformServices::setPrinter(std::shared_ptr<SystemPrinter> printer) {
    installed().printer = printer ? std::move(printer) : std::make_shared<LpSystemPrinter>();
}

bool PlatformServices::hasFileDialogs() { return installed().dialogs != nullptr; }

void PlatformServices::reset() { installed() = Installed{}; }
