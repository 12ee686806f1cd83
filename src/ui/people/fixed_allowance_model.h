#pragma once

#include "models/allowance_type.h"
#include "models/fixed_allowance_amount.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

// The employee form's fixed monthly allowances as editable rows: column 0 the allowance type,
// column 1 the monthly amount as typed (digits only). Nothing is written until the form saves.
class FixedAllowanceModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The types a row may take, by id; read again by the form.
    void setTypes(std::vector<AllowanceType> types);
    void setAmounts(const QList<FixedAllowanceAmount> &amounts);
    // Appends a row with the first free type and "0"; false when every type is used.
    bool addRow();
    void removeRow(int row);

    // The codes a row's picker offers: the free types and its own code (kept even when no
    // fixed type has it any more), as (code, label).
    std::vector<std::pair<QString, QString>> choices(int row) const;
    // Rows with a code, the amount read as a whole number (0 when it is not one).
    QList<FixedAllowanceAmount> amounts() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        QString code;
        QString amount;
    };
    QString label(const QString &code) const;

    std::vector<AllowanceType> types_;
    std::vector<Row> rows_;
};
