#include "bench_ops_file.h"

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/payroll_run.h"
#include "db/sqlite_connection.h"
#include "services/payroll/pay_period_days.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kEmployees = 1000;

// A company of 1,000 with a whole month of attendance, some leave and holidays, on a file
// database as the program keeps it.
struct Company : BenchOpsFile {
    std::vector<Employee> employees;

    Company() {
        runInTransaction(*conn, [this] { fill(); });
    }

    void fill() {
        conn->exec("INSERT INTO departments (code, name, created_at, updated_at) "
                   "VALUES ('D', '부서', '2024-01-01', '2024-01-01')");
        const qint64 department = conn->lastInsertId();
        conn->exec("INSERT INTO positions (code, name, grade_level, created_at, updated_at) "
                   "VALUES ('P', '사원', 1, '2024-01-01', '2024-01-01')");
        const qint64 position = conn->lastInsertId();
        conn->exec("INSERT INTO holidays (holiday_date, name, is_paid) "
                   "VALUES ('2025-03-03', '대체공휴일', 1)");
        const qint64 leaveType = scalarInt(*conn, "SELECT id FROM leave_types ORDER BY id LIMIT 1");
        for (int i = 0; i < kEmployees; ++i) {
            Employee e;
            e.employeeNo = QStringLiteral("E%1").arg(i, 4, 10, QLatin1Char('0'));
            e.name = e.employeeNo;
            e.hireDate = i % 10 == 0 ? QStringLiteral("2025-03-17") : QStringLiteral("2020-01-01");
            conn->exec("INSERT INTO employees (employee_no, name, department_id, position_id, "
                       "hire_date, employment_type, employment_status, created_at, updated_at) "
                       "VALUES (?, ?, ?, ?, ?, 'REGULAR', 'ACTIVE', '2024-01-01', '2024-01-01')",
                       {e.employeeNo, e.name, department, position, e.hireDate});
            e.id = conn->lastInsertId();
            employees.push_back(e);
            for (QDate day(2025, 3, 1); day <= QDate(2025, 3, 31); day = day.addDays(1)) {
                if (day.dayOfWeek() > 5) continue;
                const bool absent = (i + day.day()) % 23 == 0;
                conn->exec("INSERT INTO attendance_records (employee_id, work_date, "
                           "work_minutes, overtime_minutes, night_minutes, status) "
                           "VALUES (?, ?, ?, ?, ?, ?)",
                           {e.id, PayPeriodDays::ymd(day), absent ? 0 : 540, absent ? 0 : 60,
                            day.day() % 7 == 0 ? 60 : 0, absent ? "ABSENT" : "NORMAL"});
            }
            if (i % 5 == 0) {
                conn->exec("INSERT INTO leave_requests (employee_id, leave_type_id, start_date, "
                           "end_date, days, status, requested_at) "
                           "VALUES (?, ?, '2025-03-26', '2025-03-27', 2, 'APPROVED', "
                           "'2025-03-01')",
                           {e.id, leaveType});
            }
        }
        ops->ensurePayProfiles();
    }
};

Company &company() {
    static Company instance;
    return instance;
}

SalaryTerm salary() {
    SalaryTerm term;
    term.payCycle = QStringLiteral("MONTHLY");
    term.baseSalary = 3000000;
    return term;
}

// One pay month of the whole company: the month read once, then every employee.
void BM_PayrollRunMonth(benchmark::State &state) {
    Company &c = company();
    const SalaryTerm term = salary();
    for (auto _ : state) {
        const PayrollRunContext month = PayrollRun::monthContext(
            *c.ops, QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"));
        qint64 net = 0;
        for (const Employee &e : c.employees) {
            net += PayrollRun::forEmployee(e, *c.ops, month, term).netPay();
        }
        benchmark::DoNotOptimize(net);
    }
    state.SetItemsProcessed(state.iterations() * kEmployees);
}
BENCHMARK(BM_PayrollRunMonth)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
