/*
 * Presents the payrolls of a month as a table with formatted amounts and a coloured status. New
 * data takes one of two paths: if the ids match in order, the cells are refreshed in place,
 * otherwise the model resets. The Column enum ties the parts together, since the cell texts, the
 * header titles and the alignment all rely on its order.
 */
#include "ui/payroll/payroll_table_model.h"

#include "models/code_labels.h"
#include "theme/app_colors.h"
#include "utils/format.h"

namespace {

// Compares ids and positions only, so changed amounts or a changed status still count as the same
// rows.
bool sameRows(const std::vector<Payroll> &a, const std::vector<Payroll> &b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].id != b[i].id) return false;
    }
    return true;
}

}  // namespace

void PayrollTableModel::setPayrolls(std::vector<Payroll> payrolls) {
    // A line edit changes one row's figures: the view keeps its scroll position and selection.
    if (sameRows(payrolls_, payrolls) && !payrolls_.empty()) {
        payrolls_ = std::move(payrolls);
        // Without a list of roles the signal covers all of them, so the status colour is refreshed
        // along with the texts.
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount_ - 1));
        return;
    }
    beginResetModel();
    payrolls_ = std::move(payrolls);
    endResetModel();
}

int PayrollTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(payrolls_.size());
}

int PayrollTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant PayrollTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Payroll &p = payroll(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case name:
            return p.employeeName.value_or(QString());
        case number:
            return p.employeeNo.value_or(QString());
        case department:
            return p.departmentName.value_or(QString());
        case gross:
            return won(p.grossPay);
        case deduction:
            return won(p.totalDeduction);
        case net:
            return won(p.netPay);
        case status:
            return payrollStatusLabel(p.status);
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole) {
        // Relies on gross, deduction and net standing next to each other in the enum; a column put
        // between them would be right-aligned too.
        const bool numeric = index.column() >= gross && index.column() <= net;
        return QVariant::fromValue(Qt::AlignVCenter | (numeric ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role == statusColorRole && index.column() == status) {
        // Only a draft gets the warning colour; the other statuses share the accent.
        return p.status == QLatin1String(PayrollStatus::draft) ? AppColors::current().warning
                                                               : AppColors::current().accent;
    }
    return {};
}

QVariant PayrollTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole) {
        const bool numeric = section >= gross && section <= net;
        return QVariant::fromValue(Qt::AlignVCenter | (numeric ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole) return {};
    // Indexed by Column, so a new or moved column needs its title at the same position.
    static const char *const titles[] = {"성명",   "사번",   "부서", "지급합",
                                         "공제합", "실지급", "상태"};
    // The range test runs before the array is indexed; a section outside 0 to 6 gives an empty
    // variant.
    return section >= 0 && section < columnCount_ ? QString::fromUtf8(titles[section]) : QVariant();
}
