#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class AppearanceController;
class QComboBox;
class QLabel;
class QVBoxLayout;
class ThemeOptionCard;
template <typename T>
class LabeledDropdown;

// The operator's choice of colour preset, screen font and text scale. Shows the stored
// choice and is refreshed on every change of the holder; each pick is saved at once.
// In first-run mode only the presets are offered, and a pick completes the first run.
class AppearanceSettingsPanel : public QWidget {
    Q_OBJECT

public:
    AppearanceSettingsPanel(AppearanceController &controller, bool initialThemeSelection,
                            std::function<void()> onThemePicked = {}, QWidget *parent = nullptr);

    bool initialThemeSelection() const { return initialThemeSelection_; }
    const std::vector<ThemeOptionCard *> &cards() const { return cards_; }
    // The drop-downs of the current fields (none in first-run mode); made anew on each refresh.
    QComboBox *fontBox() const;
    QComboBox *scaleBox() const;

    void refresh();

private:
    void pickTheme(const QString &presetId);
    void rebuildFields();

    AppearanceController &controller_;
    bool initialThemeSelection_;
    std::function<void()> onThemePicked_;

    QLabel *heading_ = nullptr;
    QLabel *intro_ = nullptr;
    QLabel *presetBadge_ = nullptr;
    QLabel *brightnessBadge_ = nullptr;
    std::vector<ThemeOptionCard *> cards_;
    QLabel *settingsHeading_ = nullptr;
    QLabel *settingsNote_ = nullptr;
    QLabel *defaultsNote_ = nullptr;
    QVBoxLayout *fieldsHolder_ = nullptr;
    QPointer<QWidget> fields_;
    QPointer<LabeledDropdown<QString>> fontField_;
    QPointer<LabeledDropdown<QString>> scaleField_;
};
