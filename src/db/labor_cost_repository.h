#pragma once

#include "models/labor_cost_employee_row.h"
#include "models/labor_cost_period.h"

#include <QList>

#include <map>
#include <vector>

class SqliteConnection;

// The labour-cost sums of the pay months and of the payrolls of one month.
class LaborCostRepository {
public:
    explicit LaborCostRepository(SqliteConnection &db) : db_(db) {}
    LaborCostRepository(const LaborCostRepository &) = delete;
    LaborCostRepository &operator=(const LaborCostRepository &) = delete;

    // One row per pay month of the year by month, drafts included.
    std::vector<LaborCostPeriod> laborCostMonths(int year) const;
    // One row per payroll of the pay month, by employee number, with its earning lines.
    std::vector<LaborCostEmployeeRow> laborCostEmployees(int year, int month) const;

private:
    // The month's earning lines by payroll id, in stored order.
    std::map<qint64, QList<PayrollItem>> monthEarnings(int year, int month) const;

    SqliteConnection &db_;
};
