/*
 * Shows or hides the sample data according to the saved preference.
 */
#include "state/hr_controller.h"

#include "db/hr_store.h"
#include "state/appearance_controller.h"

bool HrController::hasSampleData() const { return store().hasSampleData(); }

void HrController::applySampleDataVisibility(bool show) {
    store_->setSampleDataVisible(show);
    reload();
}

void HrController::applySampleDataPreference(AppearanceController &appearance) {
    const AppearanceConfig &config = appearance.config();
    bool show = config.showSampleData;
    // Without a saved preference, the presence of sample data decides, and the result is
    // remembered so that later calls follow it.
    if (!config.sampleDataPrefSaved) {
        show = hasSampleData();
        appearance.rememberSampleDataPref(show);
    }
    applySampleDataVisibility(show);
}
