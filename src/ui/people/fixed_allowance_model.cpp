/*
 * Holds the editable allowance rows as a type code and an amount kept as text, and turns them into
 * numbers only when amounts() is called. The types given to setTypes() supply the names shown and
 * limit what addRow() and choices() hand out. Those two keep a type to one row by skipping codes
 * that other rows hold. Edits arrive through setData(), which changes the row in place and signals
 * it, while the stored amounts come in through setAmounts().
 */
#include "ui/people/fixed_allowance_model.h"

#include <QRegularExpression>

#include <algorithm>

void FixedAllowanceModel::setTypes(std::vector<AllowanceType> types) {
    beginResetModel();
    types_ = std::move(types);
    endResetModel();
}

// Replaces the rows in one reset, so listeners get modelReset and no rowsInserted. Codes are taken
// as they are, even ones that types_ does not have.
void FixedAllowanceModel::setAmounts(const QList<FixedAllowanceAmount> &amounts) {
    beginResetModel();
    rows_.clear();
    for (const FixedAllowanceAmount &a : amounts)
        rows_.push_back({a.typeCode, QString::number(a.monthlyAmount)});
    endResetModel();
}

// Takes the first type in types_ order that no row holds. With types A, B, C and rows A and C, the
// new row gets B and is appended last.
bool FixedAllowanceModel::addRow() {
    for (const AllowanceType &type : types_) {
        const bool used = std::any_of(rows_.begin(), rows_.end(),
                                      [&](const Row &r) { return r.code == type.code; });
        if (used) continue;
        const int at = rowCount();
        beginInsertRows({}, at, at);
        rows_.push_back({type.code, QStringLiteral("0")});
        endInsertRows();
        return true;
    }
    return false;
}

void FixedAllowanceModel::removeRow(int row) {
    // Out-of-range rows are ignored, because beginRemoveRows() must not be called for a row that
    // does not exist.
    if (row < 0 || row >= rowCount()) return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

// The row's own code stays on offer, otherwise its picker could not show the current value. With
// types A, B, C and rows A and B, row 0 gets A and C. An out-of-range row counts as having no code
// and gets just the free types.
std::vector<std::pair<QString, QString>> FixedAllowanceModel::choices(int row) const {
    const QString own =
        row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].code : QString();
    std::vector<std::pair<QString, QString>> out;
    bool ownKnown = false;
    for (const AllowanceType &type : types_) {
        const bool usedElsewhere =
            type.code != own && std::any_of(rows_.begin(), rows_.end(),
                                            [&](const Row &r) { return r.code == type.code; });
        if (usedElsewhere) continue;
        ownKnown = ownKnown || type.code == own;
        out.emplace_back(type.code, label(type.code));
    }
    // The row's code is no longer among the types, so it is offered last, with the code itself as
    // its label.
    if (!own.isEmpty() && !ownKnown) out.emplace_back(own, own);
    return out;
}

QList<FixedAllowanceAmount> FixedAllowanceModel::amounts() const {
    QList<FixedAllowanceAmount> out;
    for (const Row &r : rows_) {
        if (r.code.isEmpty()) continue;
        bool ok = false;
        // Commas are dropped before parsing, so "1,200" reads as 1200. Empty text or a number too
        // large for qint64 fails to parse and becomes 0, but the row is still returned.
        const qint64 amount = QString(r.amount).remove(QLatin1Char(',')).toLongLong(&ok);
        FixedAllowanceAmount a;
        a.typeCode = r.code;
        a.monthlyAmount = ok ? amount : 0;
        out.append(a);
    }
    return out;
}

QString FixedAllowanceModel::label(const QString &code) const {
    for (const AllowanceType &type : types_) {
        if (type.code == code)
            return type.name + QStringLiteral(" (") + type.extra() + QStringLiteral(")");
    }
    return code;
}

int FixedAllowanceModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FixedAllowanceModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant FixedAllowanceModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row &r = rows_[static_cast<std::size_t>(index.row())];
    // The display text of column 0 is the type's label, while the edit role gives the bare code
    // that the picker searches for.
    if (role == Qt::DisplayRole) return index.column() == 0 ? label(r.code) : r.amount;
    if (role == Qt::EditRole) return index.column() == 0 ? r.code : r.amount;
    return {};
}

bool FixedAllowanceModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    Row &r = rows_[static_cast<std::size_t>(index.row())];
    const QString text = value.toString();
    if (index.column() == 0) {
        // The code is stored without a check; keeping it unique rests on the editor offering only
        // what choices() returns.
        r.code = text;
    } else {
        static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
        // Refused text leaves the old amount in place. Empty text passes and counts as 0 in
        // amounts().
        if (!digits.match(text).hasMatch()) return false;
        r.amount = text;
    }
    Q_EMIT dataChanged(index, index);
    return true;
}

Qt::ItemFlags FixedAllowanceModel::flags(const QModelIndex &index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant FixedAllowanceModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return section == 0 ? QStringLiteral("수당") : QStringLiteral("월 금액(원)");
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}
