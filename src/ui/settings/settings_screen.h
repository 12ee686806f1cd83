#pragma once

#include <QScrollArea>

class AccessLockPanel;
class AppearanceController;
class AppearanceSettingsPanel;
class FeatureSwitchPanel;
class HrController;
class MySignaturePanel;
class SampleDataPanel;
class SessionActorPanel;
class SidebarRatioPanel;
class StoragePanel;
class QPushButton;

// The section `settings`: one scrolling column of panels, from the appearance to the storage.
// Every panel shows stored state and follows the holder it reads.
class SettingsScreen : public QScrollArea {
    Q_OBJECT

public:
    SettingsScreen(HrController &hr, AppearanceController &appearance, QWidget *parent = nullptr);

    // The whole column, for a picture of the full screen.
    QWidget *content() const { return content_; }
    AppearanceSettingsPanel *appearancePanel() const { return appearancePanel_; }
    SidebarRatioPanel *sidebarRatioPanel() const { return sidebarRatio_; }
    FeatureSwitchPanel *featurePanel() const { return features_; }
    QPushButton *manualButton() const { return manual_; }
    SessionActorPanel *sessionActorPanel() const { return actor_; }
    MySignaturePanel *signaturePanel() const { return signature_; }
    AccessLockPanel *accessLockPanel() const { return accessLock_; }
    SampleDataPanel *sampleDataPanel() const { return sampleData_; }
    StoragePanel *storagePanel() const { return storage_; }

private:
    QWidget *helpPanel(QWidget *parent);

    QWidget *content_ = nullptr;
    AppearanceSettingsPanel *appearancePanel_ = nullptr;
    SidebarRatioPanel *sidebarRatio_ = nullptr;
    FeatureSwitchPanel *features_ = nullptr;
    QPushButton *manual_ = nullptr;
    SessionActorPanel *actor_ = nullptr;
    MySignaturePanel *signature_ = nullptr;
    AccessLockPanel *accessLock_ = nullptr;
    SampleDataPanel *sampleData_ = nullptr;
    StoragePanel *storage_ = nullptr;
};
