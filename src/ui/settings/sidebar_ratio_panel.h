#pragma once

#include <QWidget>

#include <optional>

class AppearanceController;
class QLabel;
class QPushButton;
class QSlider;

// "화면 비율": the share of the window the side rail takes. Dragging moves the rail at once;
// the appearance file is written when the slider is let go.
class SidebarRatioPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr double kDefault = 0.18;
    static constexpr double kMin = 0.12;
    static constexpr double kMax = 0.45;

    explicit SidebarRatioPanel(AppearanceController &appearance, QWidget *parent = nullptr);

    // The ratio the panel shows: the stored one within the limits, or the default.
    static double shownRatio(const std::optional<double> &stored);
    // Percent of the rail, halves away from zero.
    static int percent(double ratio);
    static QString ratioText(int percent);

    QSlider *slider() const { return slider_; }
    QPushButton *defaultButton() const { return default_; }
    QLabel *ratioLabel() const { return label_; }

    void refresh();

private:
    void moved(int step);

    AppearanceController &appearance_;
    QLabel *label_ = nullptr;
    QPushButton *default_ = nullptr;
    QSlider *slider_ = nullptr;
};
