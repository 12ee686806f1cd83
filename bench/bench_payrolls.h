#pragma once

#include "db/ops_database.h"
#include "db/sqlite_connection.h"

#include <vector>

// What a generation writes per employee of a pay month: the payroll row, its lines and its
// totals. The caller chooses the transaction around it.
inline void writePayrolls(SqliteConnection &conn, OpsDatabase &ops, qint64 period,
                          const std::vector<qint64> &employees,
                          const std::vector<PayrollLineDraft> &lines) {
    for (qint64 employee : employees) {
        conn.cached(QStringLiteral("INSERT INTO payrolls (payroll_period_id, employee_id, status) "
                                   "VALUES (?, ?, 'DRAFT')"))
            .exec({period, employee});
        const qint64 payroll = conn.lastInsertId();
        ops.replaceAutoPayrollItems(payroll, lines);
        ops.payroll().refreshPayrollTotals(payroll);
    }
}
