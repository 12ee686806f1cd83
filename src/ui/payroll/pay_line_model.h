#pragma once

#include "models/payroll_item.h"

#include <QAbstractTableModel>

#include <vector>

// A pay card's lines under the headings "지급", "공제" and "회사부담", columns 항목, 금액 and the
// delete mark. The employer group and the statutory lines are never editable; manual lines can
// be deleted; nothing of a locked month can be touched.
class PayLineModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { label, amount, remove, columnCount_ };
    static constexpr int editableRole = Qt::UserRole + 1;
    static constexpr int deletableRole = Qt::UserRole + 2;
    static constexpr int headingRole = Qt::UserRole + 3;

    using QAbstractTableModel::QAbstractTableModel;

    void setLines(const std::vector<PayrollItem> &items, bool locked);
    // The line of a row; null for a heading.
    const PayrollItem *line(int row) const;
    bool isEditable(int row) const;
    bool isDeletable(int row) const;
    // The row of the line with this code and kind, or -1.
    int rowOf(const QString &kind, const QString &code) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    struct Row {
        QString heading;  // set for a heading row
        PayrollItem item;
        bool editable = false;
        bool deletable = false;
    };
    std::vector<Row> rows_;
};
