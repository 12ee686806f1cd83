/*
 * Sums and filters the rows of a month-over-month comparison. Both totals run over the same rows
 * and count a missing side as zero. The row lists share one filter, which copies matching rows in
 * their existing order.
 */
#include "models/payroll_comparison.h"

#include <cmath>

namespace {

template <typename Keep>
QList<PayrollChangeRow> rowsWhere(const QList<PayrollChangeRow> &rows, Keep keep) {
    QList<PayrollChangeRow> kept;
    for (const auto &row : rows) {
        if (keep(row)) {
            kept.push_back(row);
        }
    }
    return kept;
}

}  // namespace

qint64 PayrollComparison::currentTotal() const {
    qint64 total = 0;
    for (const auto &row : rows) {
        total += row.currentNet.value_or(0);
    }
    return total;
}

qint64 PayrollComparison::previousTotal() const {
    qint64 total = 0;
    for (const auto &row : rows) {
        total += row.previousNet.value_or(0);
    }
    return total;
}

QList<PayrollChangeRow> PayrollComparison::added() const {
    return rowsWhere(
        rows, [](const PayrollChangeRow &row) { return row.kind == PayrollChangeKind::added; });
}

QList<PayrollChangeRow> PayrollComparison::removed() const {
    return rowsWhere(
        rows, [](const PayrollChangeRow &row) { return row.kind == PayrollChangeKind::removed; });
}

QList<PayrollChangeRow> PayrollComparison::notable() const {
    return rowsWhere(rows, [this](const PayrollChangeRow &row) {
        if (row.kind == PayrollChangeKind::added || row.kind == PayrollChangeKind::removed) {
            return true;
        }
        // Without a previous net to divide by, any difference counts: 0 to 50000 is kept, 0 to 0
        // is not.
        const auto ratio = row.netRatio();
        if (!ratio) {
            return row.currentNet.value_or(0) != row.previousNet.value_or(0);
        }
        // The limit is inclusive and covers falls too: at 0.1, a move from 2000000 to 1800000
        // gives -0.1 and is kept.
        return std::abs(*ratio) >= notableRatio;
    });
}
