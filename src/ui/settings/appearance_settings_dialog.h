#pragma once

#include <QDialog>

class AppearanceController;
class AppearanceSettingsPanel;
class QLabel;
class QToolButton;

// The modal theme dialog around the appearance panel. In first-run mode ("초기 화면 설정")
// it cannot be dismissed and closes once a preset has been picked and saved.
class AppearanceSettingsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 760;
    static constexpr int kMaxHeight = 720;
    static constexpr int kEdgeGap = 24;

    AppearanceSettingsDialog(AppearanceController &controller, bool initialThemeSelection,
                             QWidget *parent = nullptr);

    // Shows the dialog modally and returns when it has closed.
    static void openModal(QWidget *parent, AppearanceController &controller,
                          bool initialThemeSelection);

    bool initialThemeSelection() const { return initialThemeSelection_; }
    AppearanceSettingsPanel *panel() const { return panel_; }
    QToolButton *closeButton() const { return closeButton_; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void restyle();
    void fitToWindow();

    AppearanceController &controller_;
    bool initialThemeSelection_;
    QLabel *title_ = nullptr;
    QToolButton *closeButton_ = nullptr;
    AppearanceSettingsPanel *panel_ = nullptr;
};
