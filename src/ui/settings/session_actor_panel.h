#pragma once

#include "ui/settings/rebuilt_panel.h"

class HrController;
class QPushButton;

// "작업자": the name the audit records carry, and the button that changes it.
class SessionActorPanel : public RebuiltPanel {
    Q_OBJECT

public:
    explicit SessionActorPanel(HrController &hr, QWidget *parent = nullptr);

    QString shownName() const { return shownName_; }
    QPushButton *changeButton() const { return change_; }

protected:
    QWidget *build() override;

private:
    HrController &hr_;
    QString shownName_;
    QPushButton *change_ = nullptr;
};
