#pragma once

#include "models/payroll.h"

#include <QAbstractTableModel>

#include <vector>

// The month screen's payroll table: one row per payroll in the order read, columns 성명, 사번,
// 부서, 지급합, 공제합, 실지급, 상태 (the payroll's own status label).
class PayrollTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { name, number, department, gross, deduction, net, status, columnCount_ };
    static constexpr int statusColorRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    // The same payrolls in the same order only change their cells; anything else resets.
    void setPayrolls(std::vector<Payroll> payrolls);
    const Payroll &payroll(int row) const { return payrolls_.at(static_cast<std::size_t>(row)); }
    const std::vector<Payroll> &payrolls() const { return payrolls_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<Payroll> payrolls_;
};
