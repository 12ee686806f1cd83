#include "bench_ops_file.h"
#include "bench_payrolls.h"

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kEmployees = 1000;

// A migrated file with a thousand employees and one pay month, kept for the whole run.
struct Company : BenchOpsFile {
    Company() {
        runInTransaction(*conn, [this] {
            conn->exec(QStringLiteral("INSERT INTO departments (code, name, created_at, "
                                      "updated_at) VALUES ('B', '벤치', 'x', 'x')"));
            const qint64 dept = conn->lastInsertId();
            conn->exec(QStringLiteral("INSERT INTO positions (code, name, grade_level, "
                                      "created_at, updated_at) VALUES ('B', '사원', 1, 'x', 'x')"));
            const qint64 position = conn->lastInsertId();
            for (int i = 0; i < kEmployees; ++i) {
                conn->cached(QStringLiteral("INSERT INTO employees (employee_no, name, "
                                            "department_id, position_id, hire_date, "
                                            "employment_type, employment_status, created_at, "
                                            "updated_at) VALUES (?, ?, ?, ?, '2020-01-01', "
                                            "'REGULAR', 'ACTIVE', 'x', 'x')"))
                    .exec({QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')),
                           QStringLiteral("사원%1").arg(i), dept, position});
                employees.push_back(conn->lastInsertId());
            }
        });
        period = ops->payroll().insertPayrollPeriod(2025, 3, QStringLiteral("2025-03-01"),
                                                    QStringLiteral("2025-03-31"),
                                                    QStringLiteral("2025-04-10"), std::nullopt);
        for (const char *code : {"BASE", "WH", "MEAL", "TRANSPORT", "OT", "NIGHT", "HOLIDAY"}) {
            lines.push_back({QStringLiteral("ALLOWANCE"), QString::fromLatin1(code),
                             QStringLiteral("수당"), 100'000});
        }
        for (const char *code : {"NP", "HI", "LTC", "EI", "IT", "LIT"}) {
            lines.push_back({QStringLiteral("DEDUCTION"), QString::fromLatin1(code),
                             QStringLiteral("공제"), 10'000});
        }
        for (const char *code : {"NP_ER", "HI_ER", "LTC_ER", "EI_ER", "EI_STAB", "WC"}) {
            lines.push_back({QStringLiteral("EMPLOYER"), QString::fromLatin1(code),
                             QStringLiteral("회사"), 10'000});
        }
    }

    // What a generation writes per employee: the payroll row, its lines and its totals.
    void writeMonth() {
        ops->payroll().deletePayrollsForPeriod(period);
        writePayrolls(*conn, *ops, period, employees, lines);
    }

    std::vector<qint64> employees;
    std::vector<PayrollLineDraft> lines;
    qint64 period = 0;
};

Company &company() {
    static Company c;
    return c;
}

// Every statement commits on its own, as the payroll month is written.
void BM_WriteMonthStatementByStatement(benchmark::State &state) {
    Company &c = company();
    for (auto _ : state) c.writeMonth();
}
BENCHMARK(BM_WriteMonthStatementByStatement)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same writes inside one transaction, for comparison.
void BM_WriteMonthInOneTransaction(benchmark::State &state) {
    Company &c = company();
    for (auto _ : state) runInTransaction(*c.conn, [&c] { c.writeMonth(); });
}
BENCHMARK(BM_WriteMonthInOneTransaction)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadMonth(benchmark::State &state) {
    Company &c = company();
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.ops->payrollsForPeriod(c.period));
        benchmark::DoNotOptimize(c.ops->payrollItemsByPeriod(c.period));
    }
}
BENCHMARK(BM_ReadMonth)->Unit(benchmark::kMillisecond);

void BM_LaborCost(benchmark::State &state) {
    Company &c = company();
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.ops->laborCostMonths(2025));
        benchmark::DoNotOptimize(c.ops->laborCostEmployees(2025, 3));
    }
}
BENCHMARK(BM_LaborCost)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
