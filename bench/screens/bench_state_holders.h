#pragma once

#include "db/hr_store.h"
#include "services/appearance/appearance_config_service.h"
#include "support/memory_protected_store.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

// Both state holders over a temporary Documents folder with the keyring in memory, the appearance
// file where the program keeps it, opened as the program opens them at start.
struct BenchStateHolders {
    BenchStateHolders() {
        appearance.load();
        hr.bootstrap();
    }

    QTemporaryDir documents;
    MemoryProtectedStore keyring;
    AppearanceController appearance{AppearanceConfigService(
        QDir(documents.path()).filePath(QStringLiteral("pelmora/app_settings.json")))};
    // The holder owns the store; the benchmarks fill it through the writable door kept here.
    std::unique_ptr<HrStore> made = std::make_unique<HrStore>(keyring, documents.path());
    HrStore &store = *made;
    HrController hr{std::move(made)};
};
