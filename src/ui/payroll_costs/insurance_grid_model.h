#pragma once

#include "models/pay_profile.h"
#include "models/payroll_rates.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

// One employee of the insurance grid: the stored profile and the two values shown for reference.
struct InsuranceGridRow {
    PayProfile profile;
    QString birthDate;  // "-" when unknown
    QString wage;       // the hourly rate in won, or the pay cycle's label
};

// The pay profiles of the active employees as one editable table. The eleven fixed columns come
// first, the family facts after them only while their switch of the payroll settings is on.
// An edit hands the changed profile to `save` and changes nothing itself; the holder's reload
// brings the stored values back through `setRows`.
class InsuranceGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class Column {
        name,
        birthDate,
        wage,
        weeklyHours,
        weeklyDays,
        deductNp,
        deductHi,
        deductLtc,
        deductEi,
        taxType,
        withhold80,
        deductSelf,
        hasSpouse,
        dependents,
        childCount,
        disabledSelf,
        disabledDependents,
        elderlyDependents,
        singleParent,
        femaleHouseholder
    };
    enum class Editor { none, decimal, whole, choice };
    // The secondary line of the name cell.
    static constexpr int SubTextRole = Qt::UserRole + 1;
    static constexpr int EditorRole = Qt::UserRole + 2;
    // The labels of a choice cell's entries, in order.
    static constexpr int ChoicesRole = Qt::UserRole + 3;

    // `detail` names the edited column and the new value for the audit row.
    using Save = std::function<void(const PayProfile &profile, const QString &detail)>;
    // A number that cannot be read: the column title; nothing is saved.
    using Refuse = std::function<void(const QString &column)>;

    InsuranceGridModel(Save save, Refuse refuse, QObject *parent = nullptr);

    // In place while the same employees stand in the same order under the same columns.
    void setRows(std::vector<InsuranceGridRow> rows, const PayrollRates &rates);
    const std::vector<InsuranceGridRow> &rows() const { return rows_; }
    const QList<Column> &columns() const { return columns_; }
    QStringList columnTitles() const;
    int columnOf(Column column) const { return static_cast<int>(columns_.indexOf(column)); }

    static QList<Column> columnsFor(const PayrollRates &rates);
    static QString title(Column column);
    static Editor editorOf(Column column);
    // "40", "37.5".
    static QString decimalText(double value);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A number cell takes its text; a choice cell the entry's index.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    Save save_;
    Refuse refuse_;
    std::vector<InsuranceGridRow> rows_;
    QList<Column> columns_;
};
