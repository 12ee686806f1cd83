#pragma once

#include "models/payroll_change_row.h"

#include <QAbstractTableModel>
#include <QList>

// The comparison dialog's rows: 성명, 사번·부서, 구분 (a chip by kind), 전월 → 당월, 변동.
class PayrollChangeModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { name, numberAndDepartment, kind, netPair, change, columnCount_ };
    static constexpr int toneRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(QList<PayrollChangeRow> rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static QString kindLabel(PayrollChangeKind kind);
    // "1,000원  →  1,100원", "-" for a missing side.
    static QString netPairText(const PayrollChangeRow &row);
    // The signed change, a missing side counting 0, then the percentage when there is one.
    static QString changeText(const PayrollChangeRow &row);

private:
    QList<PayrollChangeRow> rows_;
};
