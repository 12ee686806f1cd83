#pragma once

#include "models/employee.h"
#include "ui/components/dropdown_item.h"
#include "ui/components/settlement_page.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class DateField;
class LivePreview;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The frame of a settlement's editor for one employee: the employee's line, the kind, the
// as-of date, a figure typed by hand behind a switch and the store's calculation for what is
// typed now. The kind's screen adds its own fields between these, reads the stored settlement
// and saves it.
class SettlementEditorScreen : public SettlementPage {
    Q_OBJECT

public:
    QString kind() const { return kind_; }
    virtual void setKind(const QString &kind) = 0;
    QString asOf() const;
    void setAsOf(const QString &date);
    QCheckBox *manualSwitch() const { return manual_; }
    QPushButton *saveButton() const { return save_; }
    // The figure card's lines.
    QStringList previewLines() const;
    virtual void save() = 0;

protected:
    // Puts up the action, the employee's line, the kinds (the first one when none matches) and
    // the as-of date.
    SettlementEditorScreen(const ShellContext &context, qint64 employeeId, const QString &name,
                           const QList<DropdownItem<QString>> &kinds, QWidget *parent);
    // The switch and, under it, the field it shows.
    QLineEdit *addManualField(const QString &switchLabel, const QString &fieldName,
                              const QString &fieldLabel);
    void addPreview(const QString &name);
    // The title, the action, the employee's line with `detail` after the number, the kind and
    // the manual field as switched.
    void showEmployee(const Employee &employee, const QString &titleSuffix, const QString &detail);
    // `compute` for the typed as-of date, today's while it is blank.
    void showPreview(const std::function<QStringList(const QString &date)> &compute,
                     bool boldSecondLast);

    qint64 employeeId_;
    QString kind_;
    // The stored settlement is read into the fields at the first refresh only.
    bool started_ = false;
    DateField *asOf_;
    QCheckBox *manual_ = nullptr;

private:
    QPushButton *save_;
    QStringList kinds_;
    QLabel *info_;
    QComboBox *kindBox_;
    QWidget *manualFrame_ = nullptr;
    LivePreview *preview_ = nullptr;
};
