#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "ui/payroll/payroll_detail_screen.h"
#include "ui/payroll/payroll_table_model.h"

#include "bench_state_holders.h"
#include "offscreen_benchmark_main.h"
#include "db/hr_store.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

constexpr int kEmployees = 1000;

// A company of a thousand with wages and accounts and a calculated March, opened as the program
// opens it; built once for the run.
struct Company : BenchStateHolders {
    qint64 periodId = 0;
    qint64 baseLineId = 0;

    Company() {
        SqliteConnection &db = store.ops().db();
        runInTransaction(db, [&] {
            runInTransaction(store.vault().db(), [&] {
                const qint64 department = hr.departments().front().id;
                const qint64 position = hr.positions().front().id;
                for (int i = 0; i < kEmployees; ++i) {
                    db
                        .cached(QStringLiteral(
                            "INSERT INTO employees (employee_no, name, department_id, position_id, "
                            "hire_date, employment_type, employment_status, created_at, "
                            "updated_at) "
                            "VALUES (?, ?, ?, ?, '2020-01-01', 'REGULAR', 'ACTIVE', 'x', 'x')"))
                        .exec({QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')),
                               QStringLiteral("사원%1").arg(i), department, position});
                    const qint64 id = db.lastInsertId();
                    SalaryTerm term;
                    term.employeeId = id;
                    term.effectiveFrom = QStringLiteral("2020-01-01");
                    term.payCycle = QStringLiteral("MONTHLY");
                    term.baseSalary = 2500000 + (i % 40) * 50000;
                    term.currency = QStringLiteral("KRW");
                    store.vault().replaceCurrentSalary(term);
                    BankAccount bank;
                    bank.employeeId = id;
                    bank.bankCode = QStringLiteral("004");
                    bank.bankName = QStringLiteral("국민은행");
                    bank.accountNo = QStringLiteral("110-%1").arg(i);
                    bank.accountHolder = QStringLiteral("사원%1").arg(i);
                    store.vault().upsertPrimaryBank(bank);
                }
            });
        });
        hr.setAttendanceMonthLocked(2025, 3, true);
        periodId = hr.generatePayroll(2025, 3).id;
        const std::vector<Payroll> payrolls = hr.store().ops().payrollsForPeriod(periodId);
        for (const PayrollItem &item :
             hr.store().ops().payrollItems(payrolls.at(kEmployees / 2).id)) {
            if (item.typeCode == QLatin1String("BASE")) baseLineId = item.id;
        }
    }
};

Company &company() {
    static Company shared;
    return shared;
}

std::unique_ptr<PayrollDetailScreen> shownScreen(Company &c) {
    auto screen =
        std::make_unique<PayrollDetailScreen>(ShellContext{c.hr, c.appearance}, c.periodId);
    screen->resize(1280, 720);
    screen->show();
    QApplication::processEvents();
    return screen;
}

// From nothing to a drawn month screen of a thousand payrolls.
void BM_OpenMonthScreen(benchmark::State &state) {
    Company &c = company();
    for (auto _ : state) {
        std::unique_ptr<PayrollDetailScreen> screen = shownScreen(c);
        benchmark::DoNotOptimize(screen->tableModel()->rowCount());
        screen->grab();
    }
}
BENCHMARK(BM_OpenMonthScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

// One line edited on a pay card: the store recomputes the payroll, the holder reloads and the
// open month screen reads and draws again.
void BM_LineEditAndRefresh(benchmark::State &state) {
    Company &c = company();
    std::unique_ptr<PayrollDetailScreen> screen = shownScreen(c);
    qint64 amount = 3000000;
    for (auto _ : state) {
        c.hr.savePayrollItemAmount(c.baseLineId, ++amount);
        screen->grab();
    }
}
BENCHMARK(BM_LineEditAndRefresh)->Unit(benchmark::kMillisecond)->Iterations(20);

// The screen's own part of it: one redraw from the store.
void BM_RefreshOnly(benchmark::State &state) {
    Company &c = company();
    std::unique_ptr<PayrollDetailScreen> screen = shownScreen(c);
    for (auto _ : state) {
        screen->refreshNow();
        screen->grab();
    }
}
BENCHMARK(BM_RefreshOnly)->Unit(benchmark::kMillisecond)->Iterations(20);

// The screen's question asked of the holder, nothing changed in between.
void BM_FiguresStaleThroughHolder(benchmark::State &state) {
    Company &c = company();
    for (auto _ : state) benchmark::DoNotOptimize(c.hr.payrollFiguresStale(c.periodId));
}
BENCHMARK(BM_FiguresStaleThroughHolder)->Unit(benchmark::kMillisecond)->Iterations(20);

// A notification that changes no record (the employee filter typed into) redraws the open
// month screen.
void BM_FilterTypedRefresh(benchmark::State &state) {
    Company &c = company();
    std::unique_ptr<PayrollDetailScreen> screen = shownScreen(c);
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        c.hr.setEmployeeFilter(typed ? QStringLiteral("E00") : QString());
        screen->grab();
    }
    c.hr.setEmployeeFilter(QString());
}
BENCHMARK(BM_FilterTypedRefresh)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

PELMORA_OFFSCREEN_BENCHMARK_MAIN()
