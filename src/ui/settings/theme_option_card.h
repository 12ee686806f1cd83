#pragma once

#include "theme/app_colors.h"

#include <QAbstractButton>
#include <QColor>
#include <QVariantAnimation>

class QGraphicsDropShadowEffect;

// One preset card of the appearance panel, previewing the preset in its own colours.
// The selection outline is drawn in the current theme's accent.
class ThemeOptionCard : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kWidth = 160;

    ThemeOptionCard(const AppColors &preset, QWidget *parent = nullptr);

    const AppColors &preset() const { return preset_; }
    bool isSelected() const { return selected_; }
    // Animates the outline between its plain and selected looks.
    void setSelected(bool selected, const QColor &accent);
    void setTextScale(double scale);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont scaledFont(double pixels, int weight) const;
    void updateShadow();

    AppColors preset_;
    bool selected_ = false;
    QColor accent_;
    double textScale_ = 1.0;
    double progress_ = 0.0;  // 0 plain, 1 selected
    QVariantAnimation animation_;
    QGraphicsDropShadowEffect *shadow_;
};
