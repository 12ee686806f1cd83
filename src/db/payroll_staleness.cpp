/*
 * Calculates employees afresh, without storing anything, and compares the outcome with the
 * payrolls and lines on file. isStale walks the whole month and stops at the first difference,
 * while figuresFor and differs do the same for one employee in two steps. Both paths meet in
 * isCurrent, which compares day counts first, then ordinary lines, then statutory ones. The set of
 * people comes from payrollPopulation, so membership follows the same query as a calculation.
 * Month-wide data is read once into a PayrollRunContext and passed down.
 */
#include "db/payroll_staleness.h"

#include "db/ops_database.h"
#include "db/pay_term_gaps.h"
#include "db/payroll_line_composition.h"
#include "db/payroll_run.h"
#include "db/personnel_repository.h"
#include "db/vault_database.h"
#include "models/stored_codes.h"

#include <QHash>

#include <algorithm>
#include <tuple>

namespace {

using LineKey = std::tuple<QString, QString, QString, qint64>;

// Statutory lines are held apart because they may match in either of two ways, while all other
// lines have just one accepted form.
struct Lines {
    std::vector<LineKey> statutory;
    std::vector<LineKey> others;
};

// The kind, code, name and amount make up the whole comparison key, so a renamed allowance counts
// as a difference even when its amount is unchanged.
void add(Lines &into, const QString &kind, const QString &code, const QString &name,
         qint64 amount) {
    std::vector<LineKey> &part =
        PayrollLineComposition::isStatutory(code) ? into.statutory : into.others;
    part.emplace_back(kind, code, name, amount);
}

// Sorting makes the comparison independent of row order while still counting duplicates: two
// otherwise equal lines of 200 and 100 become 100, 200 on both sides, but a single 100 does not
// match two of them.
void sort(Lines &lines) {
    std::sort(lines.statutory.begin(), lines.statutory.end());
    std::sort(lines.others.begin(), lines.others.end());
}

// For stored lines; being no template, this overload is chosen over the one below for a vector of
// PayrollItem.
Lines linesOf(const std::vector<PayrollItem> &items) {
    Lines lines;
    for (const PayrollItem &item : items)
        add(lines, item.itemKind, item.typeCode, item.typeName, item.amount);
    sort(lines);
    return lines;
}

// Takes any range of PayrollLineDraft, so it serves both the calculated lines and the statutory
// lines worked out again.
template <typename Drafts>
Lines linesOf(const Drafts &drafts) {
    Lines lines;
    for (const PayrollLineDraft &line : drafts)
        add(lines, line.kind, line.code, line.name, line.amount);
    sort(lines);
    return lines;
}

// Compares only the counts a payroll stores beside its lines; a change of attendance that moves a
// count is caught here even if the amounts stay equal.
bool sameCounts(const Payroll &stored, const PayrollCalcResult &result) {
    return stored.workDays == result.workDays && stored.paidLeaveDays == result.paidLeaveDays &&
           stored.unpaidLeaveDays == result.unpaidLeaveDays &&
           stored.overtimeMinutes == result.overtimeMinutes;
}

// The payroll holds what a calculation now would leave: its own lines where the operator set
// them, the calculated ones beside them, and statutory lines either as the calculator gave them
// or as worked out again over the lines (after an edit, or the pay card's recalculation).
bool isCurrent(const Payroll &stored, const std::vector<PayrollItem> &items,
               const PayrollCalcResult &result, const PayrollRunContext &month,
               const PayProfile &profile) {
    // The counts are the cheapest test and need no lines, so they come first.
    if (!sameCounts(stored, result)) return false;
    std::vector<PayrollItem> manual;
    std::vector<PayrollItem> automatic;
    for (const PayrollItem &item : items) {
        if (item.isManual)
            manual.push_back(item);
        else
            automatic.push_back(item);
    }
    // The operator's lines shape what is expected but are not compared themselves: only the
    // automatic lines are matched against this list.
    const std::vector<PayrollLineDraft> expected =
        PayrollLineComposition::besideManual(result.lines, &manual);
    const Lines storedLines = linesOf(automatic);
    const Lines expectedLines = linesOf(expected);
    // Ordinary lines must match exactly before the statutory ones are looked at, because the
    // second statutory form below is computed from them.
    if (storedLines.others != expectedLines.others) return false;
    // The first accepted form: the statutory lines just as the calculator gives them.
    if (storedLines.statutory == expectedLines.statutory) return true;

    // The base for the second form is the operator's lines plus the expected ordinary ones.
    // Calculated statutory lines are left out, since statutoryOver is there to produce them anew
    // from this base.
    std::vector<PayrollItem> kept = manual;
    for (const PayrollLineDraft &line : expected) {
        if (PayrollLineComposition::isStatutory(line.code)) continue;
        // These items exist only in memory; the id 0 stands for a line that has no row.
        kept.push_back(PayrollItem{0, stored.id, line.kind, line.code, line.name, line.amount});
    }
    // Only the statutory part is compared, as the ordinary lines have already been found equal.
    return storedLines.statutory ==
           linesOf(PayrollLineComposition::statutoryOver(kept, month.allowanceTypes, profile,
                                                         stored, month.rates))
               .statutory;
}

// The employee's month as calculating it now gives it; none when a calculation would be
// refused for want of a wage term (the gaps note them).
std::optional<PayrollCalcResult> calculated(const OpsDatabase &ops, const VaultDatabase &vault,
                                            const PayrollRunContext &month, PayTermGaps &gaps,
                                            const Employee &employee) {
    // The wage term is checked before any calculation, because forEmployee takes it by value or
    // reference and cannot run without one.
    const std::optional<SalaryTerm> term = gaps.check(employee, vault);
    if (!term) return std::nullopt;
    return PayrollRun::forEmployee(employee, ops, month, *term,
                                   PayrollRun::fixedAllowanceInputs(vault, month, employee.id));
}

// The employee as one of the people a calculation of the month would take, or none.
std::optional<Employee> memberOf(const OpsDatabase &ops, const PayrollPeriod &period,
                                 qint64 employeeId) {
    // Searches the month's population instead of reading the employee by id, so that someone
    // outside the month gives none. The list is a temporary that ends with the loop, which is why
    // the match can be moved out of it.
    for (Employee &employee :
         ops.personnel().payrollPopulation(period.periodStart, period.periodEnd, period.id)) {
        if (employee.id == employeeId) return std::move(employee);
    }
    return std::nullopt;
}

// A month opened but never calculated has no figures to be behind; one confirmed empty has.
bool neverCalculated(const PayrollPeriod &period, const std::vector<Payroll> &payrolls) {
    // Having no payrolls is not enough: a month with the calculated status, or a locked one, was
    // settled with nobody in it and can still fall behind when someone is hired into it.
    return payrolls.empty() && period.status != QLatin1String(PayrollPeriodStatus::calculated) &&
           !period.isLocked();
}

}  // namespace

bool PayrollStaleness::isStale(const OpsDatabase &ops, const VaultDatabase &vault,
                               const PayrollPeriod &period) {
    // The people a calculation would take: the month's and anyone with a payroll in it.
    const std::vector<Employee> people =
        ops.personnel().payrollPopulation(period.periodStart, period.periodEnd, period.id);
    const std::vector<Payroll> payrolls = ops.payrollsForPeriod(period.id);
    // Must come before the head count, or a month just opened with 12 employees and no payrolls
    // would be reported as stale.
    if (neverCalculated(period, payrolls)) return false;
    // Twelve people against eleven payrolls is already a difference, found without calculating
    // anyone.
    if (people.size() != payrolls.size()) return true;
    // The hash holds pointers into the payrolls vector, which must stay unchanged for as long as
    // the hash is used.
    QHash<qint64, const Payroll *> byEmployee;
    for (const Payroll &payroll : payrolls) byEmployee.insert(payroll.employeeId, &payroll);

    const PayrollRunContext month =
        PayrollRun::monthContext(ops, period.periodStart, period.periodEnd);
    PayTermGaps gaps(period.periodEnd);
    // The month's lines in one read, not one per employee.
    std::map<qint64, std::vector<PayrollItem>> itemsByPayroll = ops.payrollItemsByPeriod(period.id);
    for (const Employee &employee : people) {
        // A missing key gives a null pointer, so the same people are checked one by one and not
        // just by their number.
        const Payroll *stored = byEmployee.value(employee.id);
        if (!stored) return true;
        const std::optional<PayrollCalcResult> result =
            calculated(ops, vault, month, gaps, employee);
        // A payroll without lines has no entry in the map; the index operator then adds an empty
        // list, which compares as having no lines. A refused calculation counts as stale, and the
        // first difference ends the loop.
        if (!result || !isCurrent(*stored, itemsByPayroll[stored->id], *result, month,
                                  ops.payProfile(employee.id)))
            return true;
    }
    return false;
}

// The two empty outcomes stay distinguishable: counted is false for someone outside the month, and
// true without a result when the wage term is missing.
PayrollStaleness::EmployeeFigures PayrollStaleness::figuresFor(const OpsDatabase &ops,
                                                               const VaultDatabase &vault,
                                                               const PayrollPeriod &period,
                                                               qint64 employeeId) {
    const std::optional<Employee> employee = memberOf(ops, period, employeeId);
    if (!employee) return {};
    const PayrollRunContext month =
        PayrollRun::monthContext(ops, period.periodStart, period.periodEnd);
    PayTermGaps gaps(period.periodEnd);
    return {true, calculated(ops, vault, month, gaps, *employee)};
}

// The given figures are compared using the catalogue, rates and pay profile read here. They should
// therefore come from figuresFor for the same month and employee, with no change of settings in
// between.
bool PayrollStaleness::differs(const OpsDatabase &ops, const PayrollPeriod &period,
                               qint64 employeeId, const EmployeeFigures &now) {
    const std::vector<Payroll> payrolls = ops.payrollsForPeriod(period.id);
    if (neverCalculated(period, payrolls)) return false;
    const auto stored = std::find_if(payrolls.begin(), payrolls.end(),
                                     [&](const Payroll &p) { return p.employeeId == employeeId; });
    // With nothing stored, the answer depends only on membership: a counted employee lacks a
    // payroll, while one outside the month rightly has none.
    if (stored == payrolls.end()) return now.counted;
    // A payroll is on file, yet calculating now would give no figures to hold against it.
    if (!now.result) return true;
    const PayrollRunContext month =
        PayrollRun::monthContext(ops, period.periodStart, period.periodEnd);
    // Reads the lines of this one payroll, where isStale loads the month's lines together.
    return !isCurrent(*stored, ops.payrollItems(stored->id), *now.result, month,
                      ops.payProfile(employeeId));
}
