#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class ToggleSwitch;

// One line of a settings card: a title, an optional subtitle and a switch at the far end. The
// handler runs only when the operator flips the switch, with its new position.
class SwitchRow : public QWidget {
    Q_OBJECT

public:
    SwitchRow(const QString &title, const QString &subtitle, bool on,
              std::function<void(bool)> onFlip, QWidget *parent = nullptr);

    ToggleSwitch *toggle() const { return toggle_; }
    QString title() const;
    QString subtitle() const;

private:
    QLabel *title_ = nullptr;
    QLabel *subtitle_ = nullptr;
    ToggleSwitch *toggle_ = nullptr;
};
