#pragma once

#include "models/roster_row.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// The worker roster as a table, one row per roster line in the order read. The three personal
// columns show "***" unless the rows were read with personal data; the last column is the
// certificate button "발급".
class RosterTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    static constexpr int kCertificateColumn = 12;

    static const QStringList &headers();

    void setRows(std::vector<RosterRow> rows, bool personalData);
    const std::vector<RosterRow> &rows() const { return rows_; }
    bool personalData() const { return personalData_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    QString cell(int row, int column) const;

private:
    std::vector<RosterRow> rows_;
    bool personalData_ = false;
};
