#pragma once

#include "ui/settings/rebuilt_panel.h"

class HrController;

// "사용 기능": one switch per feature group; a group switched off leaves the menus.
class FeatureSwitchPanel : public RebuiltPanel {
    Q_OBJECT

public:
    explicit FeatureSwitchPanel(HrController &hr, QWidget *parent = nullptr);

protected:
    QWidget *build() override;

private:
    HrController &hr_;
};
