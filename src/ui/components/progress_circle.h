/*
 * Declares a busy ring of fixed size that turns by itself while it is shown, so its user only has
 * to show or hide it.
 */
#pragma once

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>

// A turning arc that says "working".
class ProgressCircle : public QWidget {
    Q_OBJECT

public:
    explicit ProgressCircle(const QColor &color, int diameter = 36, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {diameter_, diameter_}; }
    QColor color() const { return color_; }
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QColor color_;
    int diameter_;
    // Its current value, 0 to 360 degrees, is the only record of the angle.
    QVariantAnimation turn_;
};
