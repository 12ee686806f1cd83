#include "state/hr_controller.h"

#include "db/ops_database.h"
#include "db/hr_store.h"

void HrController::saveElectronicSignature(qint64 documentId, const QString &documentKey,
                                           const QString &documentType, const QByteArray &png,
                                           const QString &signerName, const QString &signerRole) {
    store_->saveElectronicSignature(documentId, documentKey, documentType, png, signerName,
                                    signerRole);
    reload();
}

void HrController::saveMySignature(const QByteArray &png) {
    // The same account `savedSignaturePng` reads: the lowest id.
    const qint64 signer =
        store_->ops().ensureDeviceSignerId([this] { return store_->newPasswordSalt(); });
    store_->saveUserSignature(signer, png);
    notify();
}
