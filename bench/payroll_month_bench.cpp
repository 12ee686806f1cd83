#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "db/hr_store.h"
#include "services/payroll/pay_period_days.h"
#include "services/platform/memory_protected_store.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace {

// A company of N on files as the program keeps them: wage terms and accounts in the vault,
// some fixed allowances, a closed month of attendance with overtime, absences and leave.
struct Company {
    QTemporaryDir documents;
    MemoryProtectedStore keys;
    std::unique_ptr<HrStore> store;

    explicit Company(int employees) {
        store = std::make_unique<HrStore>(keys, documents.path());
        store->open();
        runInTransaction(store->ops().db(), [&] {
            runInTransaction(store->vault().db(), [&] { fill(employees); });
        });
        store->work().setAttendanceMonthLocked(2025, 3, true);
    }

    void fill(int employees) {
        SqliteConnection &db = store->ops().db();
        VaultDatabase &vault = store->vault();
        db.exec("INSERT INTO departments (code, name, created_at, updated_at) "
                "VALUES ('B-D', '부서', '2024-01-01', '2024-01-01')");
        const qint64 department = db.lastInsertId();
        db.exec("INSERT INTO positions (code, name, grade_level, created_at, updated_at) "
                "VALUES ('B-P', '사원', 1, '2024-01-01', '2024-01-01')");
        const qint64 position = db.lastInsertId();
        db.exec("INSERT INTO allowance_types (code, name, is_taxable, is_fixed, is_active) "
                "VALUES ('B_POS', '직책수당', 1, 1, 1)");
        const qint64 leaveType = scalarInt(db, "SELECT id FROM leave_types ORDER BY id LIMIT 1");

        SqliteStatement &attendance =
            db.cached("INSERT INTO attendance_records (employee_id, work_date, clock_in, "
                      "clock_out, work_minutes, overtime_minutes, night_minutes, status) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < employees; ++i) {
            const QString number = QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
            const QString hired =
                i % 10 == 0 ? QStringLiteral("2025-03-17") : QStringLiteral("2020-01-01");
            db.exec("INSERT INTO employees (employee_no, name, department_id, position_id, "
                    "hire_date, employment_type, employment_status, created_at, updated_at) "
                    "VALUES (?, ?, ?, ?, ?, ?, 'ACTIVE', '2024-01-01', '2024-01-01')",
                    {number, number, department, position, hired,
                     i % 7 == 0 ? "PART_TIME" : "REGULAR"});
            const qint64 id = db.lastInsertId();

            SalaryTerm term;
            term.employeeId = id;
            term.effectiveFrom = QStringLiteral("2020-01-01");
            term.payCycle = i % 7 == 0 ? QStringLiteral("HOURLY") : QStringLiteral("MONTHLY");
            term.baseSalary = i % 7 == 0 ? 0 : 2500000 + (i % 40) * 50000;
            term.hourlyRate = i % 7 == 0 ? 11000 : 0;
            term.currency = QStringLiteral("KRW");
            vault.replaceCurrentSalary(term);
            if (i % 4 == 0) vault.replaceFixedAllowances(id, {{QStringLiteral("B_POS"), 150000}});

            for (QDate day(2025, 3, 1); day <= QDate(2025, 3, 31); day = day.addDays(1)) {
                if (day.dayOfWeek() > 5 || day < PayPeriodDays::parseYmd(hired)) continue;
                const bool absent = (i + day.day()) % 23 == 0;
                attendance.exec({id, PayPeriodDays::ymd(day), "09:00", "19:00",
                                 absent ? 0 : 540, absent ? 0 : 60, day.day() % 7 == 0 ? 60 : 0,
                                 absent ? "ABSENT" : "NORMAL"});
            }
            if (i % 5 == 0) {
                db.exec("INSERT INTO leave_requests (employee_id, leave_type_id, start_date, "
                        "end_date, days, status, requested_at) "
                        "VALUES (?, ?, '2025-03-26', '2025-03-27', 2, 'APPROVED', '2025-03-01')",
                        {id, leaveType});
            }
        }
    }
};

// One pay month of the whole company; after the first round each one is a recalculation.
void BM_GeneratePayrollMonth(benchmark::State &state) {
    const int employees = static_cast<int>(state.range(0));
    Company company(employees);
    company.store->generatePayroll(2025, 3);
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(company.store->generatePayroll(2025, 3));
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             start)
                       .count();
    }
    const double months = static_cast<double>(state.iterations());
    state.counters["ms_per_month"] = totalMs / months;
    state.counters["ms_per_employee"] = totalMs / months / employees;
    state.SetItemsProcessed(state.iterations() * employees);
}
BENCHMARK(BM_GeneratePayrollMonth)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
