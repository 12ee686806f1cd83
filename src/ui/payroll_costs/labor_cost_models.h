#pragma once

#include "models/labor_cost_employee_row.h"
#include "models/labor_cost_period.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>

// The labour cost tab's month table: one row per pay month of the year; the tab's month tinted.
class LaborCostMonthModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const QList<LaborCostPeriod> &months, int selectedMonth, const QColor &accent);
    const QList<LaborCostPeriod> &months() const { return months_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<LaborCostPeriod> months_;
    int selected_ = 0;
    QColor accent_;
};

// The month's payrolls per employee, in the order given, and a last row of their totals.
class LaborCostEmployeeModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int SubTextRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const QList<LaborCostEmployeeRow> &rows);
    // Every column of the rows added up.
    static LaborCostEmployeeRow total(const QList<LaborCostEmployeeRow> &rows);
    // `NP_ER` + `HI_ER` + `LTC_ER` + `EI_ER` + `EI_STAB` + `WC`.
    static qint64 employerShare(const LaborCostEmployeeRow &row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<LaborCostEmployeeRow> rows_;
    LaborCostEmployeeRow total_;
};
