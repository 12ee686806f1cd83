#pragma once

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "services/appearance/appearance_config_service.h"
#include "support/memory_protected_store.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "support/temp_home.h"

#include <QDir>
#include <QString>

#include <memory>
#include <optional>

namespace testsupport {

// Both state holders over a fresh Documents folder with the keyring in memory, the appearance
// file where the program keeps it. Nothing is read until `open()`.
struct StateHolders {
    // Opened as the program opens them at start.
    void open();
    OpsDatabase &ops() { return store.ops(); }

    // Written straight into the operations file, hired 2024-01-02 into the first department and
    // position the holder lists; the holder is not told.
    qint64 insertEmployee(const QString &number, const QString &name,
                          const QString &status = QStringLiteral("ACTIVE"),
                          const std::optional<QString> &nameEn = std::nullopt);
    // A pay month whose dates all fall on its first day.
    void addPayMonth(qint64 year, qint64 month, const QString &status);

    MemoryProtectedStore keyring;
    QString documents = freshDir(QStringLiteral("docs"));
    AppearanceController appearance{AppearanceConfigService(
        QDir(documents).filePath(QStringLiteral("pelmora/app_settings.json")))};
    // The holder owns the store; tests keep the writable door that screens never get, to put
    // rows in behind the holder's back.
    std::unique_ptr<HrStore> made = std::make_unique<HrStore>(keyring, documents);
    HrStore &store = *made;
    HrController hr{std::move(made)};
};

}  // namespace testsupport
