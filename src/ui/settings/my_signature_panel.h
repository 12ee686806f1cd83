#pragma once

#include "ui/settings/rebuilt_panel.h"

class HrController;
class QPushButton;

// "내 전자서명": the operator's own signature, offered later as "내 서명 사용".
class MySignaturePanel : public RebuiltPanel {
    Q_OBJECT

public:
    explicit MySignaturePanel(HrController &hr, QWidget *parent = nullptr);

    QPushButton *captureButton() const { return capture_; }
    bool showsSignature() const { return showsSignature_; }

    // Asks for a signature and keeps it.
    void capture();

protected:
    QWidget *build() override;

private:
    HrController &hr_;
    QPushButton *capture_ = nullptr;
    bool showsSignature_ = false;
};
