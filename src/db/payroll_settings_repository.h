#pragma once

#include "models/payroll_rates.h"

class SqliteConnection;

// The single payroll settings row: insurance rates, caps, allowances and tax reliefs.
class PayrollSettingsRepository {
public:
    explicit PayrollSettingsRepository(SqliteConnection &db) : db_(db) {}
    PayrollSettingsRepository(const PayrollSettingsRepository &) = delete;
    PayrollSettingsRepository &operator=(const PayrollSettingsRepository &) = delete;

    // Row 1 with a built-in fallback for every column; creates the row when missing.
    PayrollRates payrollRates() const;
    // Open creates the row already; readers call it only as a guard, so it counts as a read.
    void ensurePayrollSettings() const;
    void savePayrollRates(const PayrollRates &rates);

private:
    SqliteConnection &db_;
};
