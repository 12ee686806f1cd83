#include "state/hr_controller.h"

#include "db/ops_database.h"
#include "db/hr_store.h"
#include "state/appearance_controller.h"
#include "utils/app_error.h"

QString HrController::backupData(const QString &archivePath) {
    const QString written = store_->backupToZip(archivePath);
    // The last-backup line and the reminder follow at once.
    notify();
    return written;
}

RestoreReport HrController::restoreData(const QString &archivePath,
                                        const std::optional<QString> &keyText,
                                        const std::function<void()> &whileBusyShown) {
    busy_ = true;
    error_.reset();
    notify();
    if (whileBusyShown) {
        whileBusyShown();
    }
    RestoreReport report;
    try {
        report = store_->restoreFromZip(archivePath, keyText);
        // Whatever this run opened belongs to the data that was replaced.
        unlockedCapabilities_.clear();
        store_->ops().restoreSessionActor();
        reload();
    } catch (const std::exception &e) {
        // The store reopens the files then in place, so a refused archive leaves the window
        // usable; only a store that can no longer be read sends it to the error page.
        try {
            reload();
        } catch (const std::exception &) {
            error_ = errorText(e);
        }
        busy_ = false;
        notify();
        throw;
    }
    busy_ = false;
    notify();
    return report;
}

RestoreReport HrController::restoreDataAndPreferences(const QString &archivePath,
                                                      const std::optional<QString> &keyText,
                                                      AppearanceController &appearance,
                                                      const std::function<void()> &whileBusyShown) {
    const RestoreReport report = restoreData(archivePath, keyText, whileBusyShown);
    appearance.load();
    applySampleDataPreference(appearance);
    return report;
}

QString HrController::exportVaultKey(const QString &targetPath) {
    return store_->exportVaultKey(targetPath);
}
