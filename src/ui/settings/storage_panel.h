#pragma once

#include "ui/settings/rebuilt_panel.h"

class AppearanceController;
class HrController;
class QPushButton;

// "저장소": the backup reminder and the storage card with the data folder, the counts, the last
// backup and the backup, restore and key export buttons.
class StoragePanel : public RebuiltPanel {
    Q_OBJECT

public:
    StoragePanel(HrController &hr, AppearanceController &appearance, QWidget *parent = nullptr);

    // Null while the storage status is not known yet.
    QPushButton *backupButton() const { return backup_; }
    QPushButton *restoreButton() const { return restore_; }
    QPushButton *exportKeyButton() const { return exportKey_; }

protected:
    QWidget *build() override;

private:
    QWidget *storageCard(QWidget *parent);

    HrController &hr_;
    AppearanceController &appearance_;
    QPushButton *backup_ = nullptr;
    QPushButton *restore_ = nullptr;
    QPushButton *exportKey_ = nullptr;
};
