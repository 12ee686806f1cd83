#pragma once

#include "models/payroll_rates.h"

class SqliteConnection;

// The single payroll settings row: insurance rates, caps, allowances and tax reliefs.
class PayrollSettingsRepository {
public:
    explicit PayrollSettingsRepository(SqliteConnection &db) : db_(db) {}
    PayrollSettingsRepository(const PayrollSettingsRepository &) = delete;
    PayrollSettingsRepository &operator=(const PayrollSettingsRepository &) = delete;

    // Row 1 with a built-in fallback for every column; a missing row reads the built-in rates
    // and is not written.
    PayrollRates payrollRates() const;
    // Row 1 with the built-in rates, unless there is one; open and the first save make it.
    void ensurePayrollSettings();
    void savePayrollRates(const PayrollRates &rates);

private:
    SqliteConnection &db_;
};
