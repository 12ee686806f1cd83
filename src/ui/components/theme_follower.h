#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs a widget's restyle now and again whenever the application's palette changes under it,
// so colours it took from the current preset into child styles and pixmaps follow a theme switch.
class ThemeFollower : public QObject {
public:
    // The follower lives as the widget's child.
    static void attach(QWidget *widget, std::function<void()> restyle);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ThemeFollower(QWidget *widget, std::function<void()> restyle);

    std::function<void()> restyle_;
};
