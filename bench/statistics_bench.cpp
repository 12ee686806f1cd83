/*
 * Times the HR statistics over a large company written mostly with plain SQL: one benchmark builds
 * only the snapshot, the other generates the whole report from the same data. Both pass the fixed
 * instant kNow, so the pay months and attendance days lie at the same distance from it on any date
 * of running. The fixture goes from departments and a position to employees, then attendance, then
 * payrolls, since each step needs the ids of the ones before. main builds it before the benchmarks
 * start, and they share it through company().
 */
#include "bench_ops_file.h"
#include "bench_payrolls.h"

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "db/work_repository.h"
#include "services/documents/hr_statistics_html.h"
#include "services/documents/hr_stats_builder.h"
#include "db/hr_statistics_report_service.h"
#include "theme/app_theme.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int kEmployees = 5000;
constexpr int kAttendanceDays = 10;
// Mid-January 2026 puts the twelve pay months of 2025 directly behind it; the attendance days are
// counted back from the same date.
const QDateTime kNow(QDate(2026, 1, 15), QTime(10, 0));

// A migrated file of 5,000 employees in eight departments with the twelve pay months of 2025,
// each with a payroll per employee, and ten recent days of attendance; kept for the whole run.
struct Company : BenchOpsFile {
    Company() {
        work = std::make_unique<WorkRepository>(*conn);
        std::vector<qint64> departments;
        // One transaction for some 55,000 inserts, 50,000 of them attendance rows, instead of a
        // commit for each.
        runInTransaction(*conn, [&] {
            for (int d = 0; d < 8; ++d) {
                conn->exec(
                    QStringLiteral("INSERT INTO departments (code, name, created_at, updated_at) "
                                   "VALUES (?, ?, 'x', 'x')"),
                    {QStringLiteral("D%1").arg(d), QStringLiteral("부서%1").arg(d)});
                departments.push_back(conn->lastInsertId());
            }
            conn->exec(QStringLiteral(
                "INSERT INTO positions (code, name, grade_level, created_at, updated_at) "
                "VALUES ('B', '사원', 1, 'x', 'x')"));
            const qint64 position = conn->lastInsertId();
            // The remainder by eight spreads the employees evenly, 625 to a department. Numbers
            // divisible by 50 (0, 50, 100 and so on) are resigned, which makes 100 of the 5,000.
            for (int i = 0; i < kEmployees; ++i) {
                conn
                    ->cached(QStringLiteral(
                        "INSERT INTO employees (employee_no, name, department_id, position_id, "
                        "hire_date, employment_type, employment_status, created_at, updated_at) "
                        "VALUES (?, ?, ?, ?, '2020-01-01', 'REGULAR', ?, 'x', 'x')"))
                    .exec({QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')),
                           QStringLiteral("사원%1").arg(i), departments[i % departments.size()],
                           position,
                           i % 50 == 0 ? QStringLiteral("RESIGNED") : QStringLiteral("ACTIVE")});
                // Kept in order of insertion; the attendance loop and the payrolls of each month
                // both go through this list.
                employees.push_back(conn->lastInsertId());
            }
            for (qint64 employee : employees) {
                // Day 0 is 2026-01-15 and day 9 is 2026-01-06. Day 3, 2026-01-12, is late by ten
                // minutes for each employee, so the late figures are not all zero.
                for (int day = 0; day < kAttendanceDays; ++day) {
                    conn
                        ->cached(QStringLiteral(
                            "INSERT INTO attendance_records (employee_id, work_date, work_minutes, "
                            "overtime_minutes, night_minutes, late_minutes, status) "
                            "VALUES (?, ?, 480, 0, 0, ?, ?)"))
                        .exec({employee, kNow.date().addDays(-day).toString(Qt::ISODate),
                               day == 3 ? 10 : 0,
                               day == 3 ? QStringLiteral("LATE") : QStringLiteral("NORMAL")});
                }
            }
        });
        // One set of eleven lines serves each payroll: two allowances adding up to 3,000,000, six
        // deductions adding up to 180,000 and three employer lines adding up to 90,000.
        std::vector<PayrollLineDraft> lines;
        for (const char *code : {"BASE", "MEAL"})
            lines.push_back({QStringLiteral("ALLOWANCE"), QString::fromLatin1(code),
                             QStringLiteral("수당"), 1'500'000});
        for (const char *code : {"NP", "HI", "LTC", "EI", "IT", "LIT"})
            lines.push_back({QStringLiteral("DEDUCTION"), QString::fromLatin1(code),
                             QStringLiteral("공제"), 30'000});
        for (const char *code : {"NP_ER", "HI_ER", "WC"})
            lines.push_back({QStringLiteral("EMPLOYER"), QString::fromLatin1(code),
                             QStringLiteral("회사"), 30'000});
        for (int month = 1; month <= 12; ++month) {
            const QDate first(2025, month, 1);
            // The three dates are the first and last day of the month and the 10th of the next:
            // for March 2025-03-01, 2025-03-31 and 2025-04-10, for December the last one falls on
            // 2026-01-10. The period is inserted first because the payrolls refer to its id.
            const qint64 period = ops->payroll().insertPayrollPeriod(
                2025, month, first.toString(Qt::ISODate),
                first.addMonths(1).addDays(-1).toString(Qt::ISODate),
                first.addMonths(1).addDays(9).toString(Qt::ISODate), std::nullopt);
            // A transaction for each month, so one commit covers the payrolls of 5,000 employees.
            runInTransaction(*conn, [&] { writePayrolls(*conn, *ops, period, employees, lines); });
        }
    }

    // Works on the connection held by the base; as a member of the derived type it is destroyed
    // before that connection.
    std::unique_ptr<WorkRepository> work;
    std::vector<qint64> employees;
};

Company &company() {
    static Company c;
    return c;
}

void BM_RealSnapshotOfFiveThousand(benchmark::State &state) {
    Company &c = company();
    for (auto _ : state) {
        const HrStatsSnapshot s =
            HrStatisticsReportService::buildRealSnapshot(kNow, *c.ops, *c.work);
        // Guards against timing the wrong work: the snapshot must hold all twelve months and count
        // all 5,000 employees, the 100 resigned ones included.
        if (s.months.size() != 12 || s.kpis.employeeCount != kEmployees)
            state.SkipWithError("unexpected snapshot");
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_RealSnapshotOfFiveThousand)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReportOfFiveThousand(benchmark::State &state) {
    Company &c = company();
    // Gives the report a temporary place as its only candidate folder; it is removed with its
    // contents when the benchmark function returns.
    QTemporaryDir folder;
    const QStringList candidates{QDir(folder.path()).filePath(QStringLiteral("GRAPH"))};
    const AppColors &colours = AppTheme::presetById(QStringLiteral("velmit"));
    for (auto _ : state) {
        const HrStatisticsReport report =
            HrStatisticsReportService::generate(true, colours, *c.ops, *c.work, candidates, kNow);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_ReportOfFiveThousand)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv) {
    // Set before the application object, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    company();  // the company is built once, outside every measurement
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
