#include "state/hr_controller.h"

#include "db/hr_store.h"

bool HrController::hasSampleData() const { return store_->hasSampleData(); }

void HrController::applySampleDataVisibility(bool show) {
    store_->setSampleDataVisible(show);
    reload();
}
