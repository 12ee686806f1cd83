#include "services/payroll/payroll_calculator.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int kEmployeeMonths = 100000;

// A company's worth of varied employee-months: monthly and hourly pay, mid-month
// hires, absences, overtime, holiday work, family facts and fixed allowances.
std::vector<PayrollCalcInput> employeeMonths() {
    std::mt19937 rng(20260101);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const char *taxTypes[] = {"EARNED", "EARNED", "EARNED", "EARNED", "OTHER", "BUSINESS", "NONE"};

    std::vector<PayrollCalcInput> inputs;
    inputs.reserve(kEmployeeMonths);
    for (int i = 0; i < kEmployeeMonths; ++i) {
        PayrollCalcInput in;
        const bool hourly = pick(0, 4) == 0;
        if (hourly) {
            in.payCycle = QStringLiteral("HOURLY");
            in.hourlyRate = pick(10030, 25000);
            in.weeklyHours = pick(10, 40);
            in.workMinutes = pick(0, 1) ? pick(20, 180) * 60 : 0;
            in.workDays = pick(4, 22);
            if (pick(0, 1)) {
                in.perfectWeeks = pick(0, 5);
            }
        } else {
            in.baseSalary = pick(2096, 9000) * 1000;
            in.weeklyHours = pick(0, 5) == 0 ? pick(20, 39) : 40;
            in.calendarDaysInMonth = pick(28, 31);
            in.employedCalendarDays =
                pick(0, 9) == 0 ? pick(1, in.calendarDaysInMonth) : in.calendarDaysInMonth;
            in.scheduledDays = pick(19, 23);
            in.workDays = in.scheduledDays - (pick(0, 5) == 0 ? pick(1, 4) * 0.5 : 0);
            if (pick(0, 2) == 0) {
                in.hourlyRate = pick(12000, 40000);
            }
        }
        in.overtimeMinutes = pick(0, 3) == 0 ? 0 : pick(0, 1200);
        in.nightMinutes = pick(0, 2) == 0 ? pick(0, 600) : 0;
        if (pick(0, 4) == 0) {
            const int days = pick(1, 3);
            for (int d = 0; d < days; ++d) {
                const int m = pick(60, 720);
                in.holidayWorkMinutesByDay.append(m);
                in.holidayWorkMinutes += m;
            }
        }
        in.deductNp = pick(0, 9) != 0;
        in.deductEi = pick(0, 9) != 0;
        in.taxType = QString::fromLatin1(taxTypes[pick(0, 6)]);
        in.taxFacts.hasSpouse = pick(0, 1) != 0;
        in.taxFacts.dependents = pick(0, 3);
        in.taxFacts.childCount = pick(0, 3);
        in.taxFacts.elderlyDependents = pick(0, 9) == 0 ? 1 : 0;
        in.taxFacts.disabledSelf = pick(0, 19) == 0;
        in.taxFacts.isSingleParent = pick(0, 19) == 0;
        in.taxFacts.taxWithhold80 = pick(0, 9) == 0;
        const int allowances = pick(0, 3);
        for (int a = 0; a < allowances; ++a) {
            in.fixedAllowances.append({QStringLiteral("FIX%1").arg(a), QStringLiteral("고정수당"),
                                       pick(1, 30) * 10000, pick(0, 3) != 0});
        }
        inputs.push_back(std::move(in));
    }
    return inputs;
}

void BM_CalculateEmployeeMonths(benchmark::State &state) {
    const std::vector<PayrollCalcInput> inputs = employeeMonths();
    PayrollRates rates;
    rates.transportAllowance = 100000;
    for (auto _ : state) {
        qint64 net = 0;
        for (const PayrollCalcInput &in : inputs) {
            const PayrollCalcResult result = PayrollCalculator::calculate(in, rates);
            net += result.netPay();
        }
        benchmark::DoNotOptimize(net);
    }
    state.SetItemsProcessed(state.iterations() * kEmployeeMonths);
    state.counters["per_employee_month"] =
        benchmark::Counter(kEmployeeMonths, benchmark::Counter::kIsIterationInvariantRate |
                                                benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_CalculateEmployeeMonths)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
