#pragma once

#include "ui/settings/rebuilt_panel.h"

class AppearanceController;
class HrController;
class ToggleSwitch;

// "가상 데이터": shows or removes the fictional sample company; the operator's own records stay.
class SampleDataPanel : public RebuiltPanel {
    Q_OBJECT

public:
    SampleDataPanel(HrController &hr, AppearanceController &appearance, QWidget *parent = nullptr);

    ToggleSwitch *sampleSwitch() const { return switch_; }

    // Switching off asks first, since it deletes the sample records.
    void switchSample(bool on);

protected:
    QWidget *build() override;

private:
    HrController &hr_;
    AppearanceController &appearance_;
    ToggleSwitch *switch_ = nullptr;
};
