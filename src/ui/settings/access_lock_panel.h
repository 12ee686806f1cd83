#pragma once

#include "ui/settings/rebuilt_panel.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class HrController;
class QFrame;
class QPushButton;
class QVBoxLayout;
class ToggleSwitch;

// The access lock in the settings: switching it on and off, which screens it closes, which
// positions and employees may open them, and the passwords. Built again from the stored state on
// every notification of the holder; every change goes through the holder.
class AccessLockPanel : public RebuiltPanel {
    Q_OBJECT

public:
    explicit AccessLockPanel(HrController &hr, QWidget *parent = nullptr);

    ToggleSwitch *lockSwitch() const { return lockSwitch_; }
    QPushButton *resetButton() const { return resetButton_; }
    // The unfolded rows of positions and employees survive the rebuilds.
    const QSet<QString> &expandedRows() const { return expanded_; }

    // The switch's flows: on asks for the first administrator password, off for the stored one.
    void switchLock(bool on);
    void reset();

protected:
    QWidget *build() override;

private:
    // A bold heading, an optional note and the card, named for tests, whose rows the caller fills.
    QFrame *sectionCard(QVBoxLayout *column, QWidget *parent, const QString &heading, const QString &note,
                              const QString &name, QVBoxLayout **rows);
    void addCapabilitySection(QVBoxLayout *column, QWidget *parent);
    void addPositionSection(QVBoxLayout *column, QWidget *parent);
    void addEmployeeSection(QVBoxLayout *column, QWidget *parent);
    void addPasswordSection(QVBoxLayout *column, QWidget *parent);
    QWidget *expandable(const QString &key, const QString &title, const QString &subtitle,
                        std::function<QWidget *()> body, QWidget *parent);
    QWidget *positionGrants(qint64 positionId);
    QWidget *employeeModes(qint64 employeeId);

    void setPassword(const QString &scopeType, const QString &scopeId);
    void changeAdminPassword();
    void deleteAdminPassword();
    // The message of a refused administrator password.
    void showLockError();
    // A failure of the store, its sentence alone.
    void showFailure(const std::exception &e);

    HrController &hr_;
    ToggleSwitch *lockSwitch_ = nullptr;
    QPushButton *resetButton_ = nullptr;
    QSet<QString> expanded_;
};
