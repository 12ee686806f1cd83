#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "db/hr_store.h"
#include "services/payroll/pay_period_days.h"
#include "support/memory_protected_store.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <utility>
#include <stdexcept>

namespace {

// The one department and position every employee of the benchmarks belongs to.
std::pair<qint64, qint64> addDepartmentAndPosition(SqliteConnection &db) {
    db.exec("INSERT INTO departments (code, name, created_at, updated_at) "
            "VALUES ('B-D', '부서', '2024-01-01', '2024-01-01')");
    const qint64 department = db.lastInsertId();
    db.exec("INSERT INTO positions (code, name, grade_level, created_at, updated_at) "
            "VALUES ('B-P', '사원', 1, '2024-01-01', '2024-01-01')");
    return {department, db.lastInsertId()};
}

// A company of N on files as the program keeps them: wage terms and accounts in the vault,
// some fixed allowances, a closed month of attendance with overtime, absences and leave.
struct Company {
    QTemporaryDir documents;
    MemoryProtectedStore keys;
    std::unique_ptr<HrStore> store;

    explicit Company(int employees) {
        store = std::make_unique<HrStore>(keys, documents.path());
        store->open();
        runInTransaction(store->ops().db(),
                         [&] { runInTransaction(store->vault().db(), [&] { fill(employees); }); });
        store->work().setAttendanceMonthLocked(2025, 3, true);
    }

    void fill(int employees) {
        SqliteConnection &db = store->ops().db();
        VaultDatabase &vault = store->vault();
        const auto [department, position] = addDepartmentAndPosition(db);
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
                attendance.exec({id, PayPeriodDays::ymd(day), "09:00", "19:00", absent ? 0 : 540,
                                 absent ? 0 : 60, day.day() % 7 == 0 ? 60 : 0,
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
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    const double months = static_cast<double>(state.iterations());
    state.counters["ms_per_month"] = totalMs / months;
    state.counters["ms_per_employee"] = totalMs / months / employees;
    state.SetItemsProcessed(state.iterations() * employees);
}
BENCHMARK(BM_GeneratePayrollMonth)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Whether a calculated month's figures are behind its records, asked of the store: a whole
// recalculation of the month without writing it.
void BM_PayrollFiguresStale(benchmark::State &state) {
    const int employees = static_cast<int>(state.range(0));
    Company company(employees);
    const qint64 period = company.store->generatePayroll(2025, 3).id;
    for (auto _ : state) benchmark::DoNotOptimize(company.store->payrollFiguresStale(period));
    state.SetItemsProcessed(state.iterations() * employees);
}
BENCHMARK(BM_PayrollFiguresStale)->Arg(1000)->Unit(benchmark::kMillisecond);

// The rows one generation of that company writes: payrolls and their lines.
struct MonthRows {
    int payrolls = 0;
    int lines = 0;
};

MonthRows monthRows(int employees) {
    Company company(employees);
    company.store->generatePayroll(2025, 3);
    SqliteConnection &db = company.store->ops().db();
    return {static_cast<int>(scalarInt(db, "SELECT COUNT(*) FROM payrolls")),
            static_cast<int>(scalarInt(db, "SELECT COUNT(*) FROM payroll_items"))};
}

void check(int rc, sqlite3 *db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        throw std::runtime_error(sqlite3_errmsg(db));
    }
}

// The floor under a month's generation: as many payroll and line rows as it writes, put into a
// fresh migrated operations file with plain prepared statements in one transaction, nothing
// read or computed. Generation at 1,000 employees is held to at most three times this.
void BM_PayrollRowsFloor(benchmark::State &state) {
    const int employees = static_cast<int>(state.range(0));
    const MonthRows rows = monthRows(employees);
    const int linesPerPayroll = rows.payrolls > 0 ? rows.lines / rows.payrolls : 0;
    const int extraLines = rows.lines - linesPerPayroll * rows.payrolls;

    double totalMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto conn = std::make_unique<SqliteConnection>(dir.filePath(QStringLiteral("hr_ops.db")));
        OpsDatabase ops(*conn, conn->path());
        ops.configure();
        ops.migrate();
        std::vector<qint64> ids;
        runInTransaction(*conn, [&] {
            const auto [department, position] = addDepartmentAndPosition(*conn);
            for (int i = 0; i < rows.payrolls; ++i) {
                conn->cached("INSERT INTO employees (employee_no, name, department_id, "
                             "position_id, hire_date, employment_type, employment_status, "
                             "created_at, updated_at) VALUES (?, ?, ?, ?, '2020-01-01', "
                             "'REGULAR', 'ACTIVE', 'x', 'x')")
                    .exec({QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')),
                           QStringLiteral("사원"), department, position});
                ids.push_back(conn->lastInsertId());
            }
        });
        const qint64 period = ops.payroll().insertPayrollPeriod(2025, 3, "2025-03-01", "2025-03-31",
                                                                "2025-04-10", std::nullopt);
        sqlite3 *db = conn->handle();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        sqlite3_stmt *payroll = nullptr;
        sqlite3_stmt *line = nullptr;
        check(sqlite3_prepare_v2(db,
                                 "INSERT INTO payrolls (payroll_period_id, employee_id, work_days, "
                                 "paid_leave_days, unpaid_leave_days, overtime_minutes, "
                                 "gross_pay, total_deduction, net_pay, status, confirmed_at) "
                                 "VALUES (?, ?, 21, 0, 0, 600, 3000000, 400000, 2600000, "
                                 "'DRAFT', NULL)",
                                 -1, &payroll, nullptr),
              db);
        check(sqlite3_prepare_v2(db,
                                 "INSERT INTO payroll_items (payroll_id, item_kind, type_code, "
                                 "type_name, amount, is_manual) VALUES (?, ?, ?, ?, ?, 0)",
                                 -1, &line, nullptr),
              db);
        check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db);
        for (int p = 0; p < rows.payrolls; ++p) {
            sqlite3_bind_int64(payroll, 1, period);
            sqlite3_bind_int64(payroll, 2, ids[static_cast<size_t>(p)]);
            check(sqlite3_step(payroll), db);
            sqlite3_reset(payroll);
            const sqlite3_int64 payrollId = sqlite3_last_insert_rowid(db);
            const int count = linesPerPayroll + (p < extraLines ? 1 : 0);
            for (int l = 0; l < count; ++l) {
                sqlite3_bind_int64(line, 1, payrollId);
                sqlite3_bind_text(line, 2, "ALLOWANCE", -1, SQLITE_STATIC);
                sqlite3_bind_text(line, 3, "BASE", -1, SQLITE_STATIC);
                sqlite3_bind_text(line, 4, "기본급", -1, SQLITE_STATIC);
                sqlite3_bind_int64(line, 5, 100000 + l);
                check(sqlite3_step(line), db);
                sqlite3_reset(line);
            }
        }
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        sqlite3_finalize(payroll);
        sqlite3_finalize(line);
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();

        state.PauseTiming();
        conn.reset();
        state.ResumeTiming();
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["ms_per_month"] = totalMs / rounds;
    state.counters["rows"] = rows.payrolls + rows.lines;
    state.SetItemsProcessed(state.iterations() * employees);
}
BENCHMARK(BM_PayrollRowsFloor)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
