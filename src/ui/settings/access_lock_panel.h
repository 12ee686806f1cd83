#pragma once

#include "ui/settings/rebuilt_panel.h"

#include "ui/settings/lock_scope_list.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class HrController;
class PasswordTile;
class QFrame;
class SwitchRow;
class QPushButton;
class QVBoxLayout;
class ToggleSwitch;

// The access lock in the settings: switching it on and off, which screens it closes, which
// positions and employees may open them, and the passwords. Built again when the lock is switched;
// any other notification of the holder updates the rows in place. The positions and employees are
// lists that paint only what is in view; their passwords are set in their unfolded rows. Every
// change goes through the holder.
class AccessLockPanel : public RebuiltPanel {
    Q_OBJECT

public:
    explicit AccessLockPanel(HrController &hr, QWidget *parent = nullptr);

    ToggleSwitch *lockSwitch() const { return lockSwitch_; }
    QPushButton *resetButton() const { return resetButton_; }
    // The unfolded rows of positions and employees survive the rebuilds.
    const QSet<QString> &expandedRows() const { return expanded_; }
    LockScopeList *positionList() const { return positions_; }
    LockScopeList *employeeList() const { return employees_; }

    // The switch's flows: on asks for the first administrator password, off for the stored one.
    void switchLock(bool on);
    void reset();

protected:
    QWidget *build() override;

private:
    // A bold heading, an optional note and the card, named for tests, whose rows the caller fills.
    QFrame *sectionCard(QVBoxLayout *column, QWidget *parent, const QString &heading,
                        const QString &note, const QString &name, QVBoxLayout **rows);
    void addCapabilitySection(QVBoxLayout *column, QWidget *parent);
    void addPositionSection(QVBoxLayout *column, QWidget *parent);
    void addEmployeeSection(QVBoxLayout *column, QWidget *parent);
    void addPasswordSection(QVBoxLayout *column, QWidget *parent);
    // Every notification but a switch of the lock: the rows change in place.
    void followChange();
    std::vector<LockScopeRow> positionRows();
    std::vector<LockScopeRow> employeeRows();
    // The unfolded body of a position or employee row: its rights and its password.
    QWidget *scopeBody(const QString &key);
    PasswordTile *passwordTile(const QString &name, const QString &title, const QString &subtitle,
                               const QString &type, const QString &id, bool set, QWidget *parent);
    void fillPasswordRows();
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
    bool shownEnabled_ = false;
    LockScopeList *positions_ = nullptr;
    LockScopeList *employees_ = nullptr;
    QWidget *passwordRows_ = nullptr;
    QVBoxLayout *passwordColumn_ = nullptr;
    QStringList shownPasswords_;
    QHash<QString, SwitchRow *> capabilityRows_;
    QHash<qint64, QString> positionNames_;
    QHash<qint64, QString> employeeNames_;
};
