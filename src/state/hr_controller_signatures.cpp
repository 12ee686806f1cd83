/*
 * Stores electronic signatures, both for documents and for the operator's own account.
 */
#include "state/hr_controller.h"

#include "db/ops_database.h"
#include "db/hr_store.h"

void HrController::saveElectronicSignature(const SignatureSaveRequest &request) {
    store_->saveElectronicSignature(request);
    reload();
}

void HrController::saveMySignature(const QByteArray &png) {
    // The same account `savedSignaturePng` reads: the lowest id.
    const qint64 signer =
        store_->ops().ensureDeviceSignerId([this] { return store_->newPasswordSalt(); });
    // Needs the account id from the call above, so that call has to come first.
    store_->saveUserSignature(signer, png);
    notify();
}
