/*
 * Presents a list of payroll changes as a flat, read-only table. setRows replaces the whole list,
 * and data builds each cell on request, taking its wording from the static text functions. Colours
 * leave through two roles: toneRole for the kind column and ForegroundRole for the change column.
 */
#include "ui/payroll/payroll_change_model.h"

#include "theme/app_colors.h"
#include "utils/format.h"
#include "utils/money_text.h"

void PayrollChangeModel::setRows(QList<PayrollChangeRow> rows) {
    // The reset encloses the swap, so an attached view drops its old indexes instead of using rows
    // that are gone.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int PayrollChangeModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PayrollChangeModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QString PayrollChangeModel::kindLabel(PayrollChangeKind kind) {
    switch (kind) {
    case PayrollChangeKind::added:
        return QStringLiteral("신규");
    case PayrollChangeKind::removed:
        return QStringLiteral("제외");
    case PayrollChangeKind::changed:
        return QStringLiteral("변동");
    case PayrollChangeKind::same:
        return QStringLiteral("동일");
    }
    return {};
}

QString PayrollChangeModel::netPairText(const PayrollChangeRow &row) {
    const auto side = [](const std::optional<qint64> &net) {
        // A missing net shows as "-" and not as zero, which keeps an absent month apart from a net
        // pay of 0.
        return net ? won(*net) : QStringLiteral("-");
    };
    return side(row.previousNet) + QStringLiteral("  →  ") + side(row.currentNet);
}

QString PayrollChangeModel::changeText(const PayrollChangeRow &row) {
    // With a previous net of 1,000 and no current one this is 0 - 1,000, a change of -1,000; with
    // only a current net of 1,100 it is +1,100.
    QString text = signedWon(row.currentNet.value_or(0) - row.previousNet.value_or(0));
    if (const std::optional<double> ratio = row.netRatio())
        text += QStringLiteral("  ") + signedPercent(*ratio);
    return text;
}

QVariant PayrollChangeModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const PayrollChangeRow &row = rows_.at(index.row());
    const AppColors &colors = AppColors::current();
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case name:
            return row.employeeName;
        case numberAndDepartment:
            return row.employeeNo + QStringLiteral("  ") + row.departmentName.value_or(QString());
        case kind:
            return kindLabel(row.kind);
        case netPair:
            return netPairText(row);
        case change:
            return changeText(row);
        default:
            return {};
        }
    }
    if (role == toneRole && index.column() == kind) {
        switch (row.kind) {
        case PayrollChangeKind::added:
            return colors.success;
        case PayrollChangeKind::removed:
            return colors.danger;
        case PayrollChangeKind::changed:
            return colors.warning;
        case PayrollChangeKind::same:
            return colors.textMuted;
        }
    }
    if (role == Qt::ForegroundRole && index.column() == change) {
        // Uses the same difference as changeText, so the colour agrees with the sign shown; no
        // change and a rise are both muted.
        return row.currentNet.value_or(0) - row.previousNet.value_or(0) < 0 ? colors.danger
                                                                            : colors.textMuted;
    }
    // Relies on the order of Column: netPair and change are the last two, so a column added after
    // them would be right-aligned too.
    if (role == Qt::TextAlignmentRole && index.column() >= netPair) {
        return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignRight);
    }
    return {};
}

QVariant PayrollChangeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The titles stand in the order of Column. A new column needs its title here, because the
    // check below tests against columnCount_ and not against the length of this array.
    static const char *const titles[] = {"성명", "사번  부서", "구분", "전월  →  당월", "변동"};
    return section >= 0 && section < columnCount_ ? QString::fromUtf8(titles[section]) : QVariant();
}
