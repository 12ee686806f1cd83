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

struct Lines {
    std::vector<LineKey> statutory;
    std::vector<LineKey> others;
};

void add(Lines &into, const QString &kind, const QString &code, const QString &name,
         qint64 amount) {
    std::vector<LineKey> &part =
        PayrollLineComposition::isStatutory(code) ? into.statutory : into.others;
    part.emplace_back(kind, code, name, amount);
}

void sort(Lines &lines) {
    std::sort(lines.statutory.begin(), lines.statutory.end());
    std::sort(lines.others.begin(), lines.others.end());
}

Lines linesOf(const std::vector<PayrollItem> &items) {
    Lines lines;
    for (const PayrollItem &item : items)
        add(lines, item.itemKind, item.typeCode, item.typeName, item.amount);
    sort(lines);
    return lines;
}

template <typename Drafts>
Lines linesOf(const Drafts &drafts) {
    Lines lines;
    for (const PayrollLineDraft &line : drafts)
        add(lines, line.kind, line.code, line.name, line.amount);
    sort(lines);
    return lines;
}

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
    if (!sameCounts(stored, result)) return false;
    std::vector<PayrollItem> manual;
    std::vector<PayrollItem> automatic;
    for (const PayrollItem &item : items) {
        if (item.isManual)
            manual.push_back(item);
        else
            automatic.push_back(item);
    }
    const std::vector<PayrollLineDraft> expected =
        PayrollLineComposition::besideManual(result.lines, &manual);
    const Lines storedLines = linesOf(automatic);
    const Lines expectedLines = linesOf(expected);
    if (storedLines.others != expectedLines.others) return false;
    if (storedLines.statutory == expectedLines.statutory) return true;

    std::vector<PayrollItem> kept = manual;
    for (const PayrollLineDraft &line : expected) {
        if (PayrollLineComposition::isStatutory(line.code)) continue;
        kept.push_back(PayrollItem{0, stored.id, line.kind, line.code, line.name, line.amount});
    }
    return storedLines.statutory ==
           linesOf(PayrollLineComposition::statutoryOver(kept, month.allowanceTypes, profile,
                                                         stored, month.rates))
               .statutory;
}

}  // namespace

bool PayrollStaleness::isStale(const OpsDatabase &ops, const VaultDatabase &vault,
                               const PayrollPeriod &period) {
    // The people a calculation would take: the month's and anyone with a payroll in it.
    const std::vector<Employee> people =
        ops.personnel().payrollPopulation(period.periodStart, period.periodEnd, period.id);
    const std::vector<Payroll> payrolls = ops.payrollsForPeriod(period.id);
    // A month opened but never calculated has no figures to be behind.
    if (payrolls.empty() && period.status != QLatin1String(PayrollPeriodStatus::calculated))
        return false;
    if (people.size() != payrolls.size()) return true;
    QHash<qint64, const Payroll *> byEmployee;
    for (const Payroll &payroll : payrolls) byEmployee.insert(payroll.employeeId, &payroll);

    const PayrollRunContext month =
        PayrollRun::monthContext(ops, period.periodStart, period.periodEnd);
    // A calculation now would be refused for an employee the gaps note.
    PayTermGaps gaps(period.periodEnd);
    // The month's lines in one read, not one per employee.
    std::map<qint64, std::vector<PayrollItem>> itemsByPayroll = ops.payrollItemsByPeriod(period.id);
    for (const Employee &employee : people) {
        const Payroll *stored = byEmployee.value(employee.id);
        if (!stored) return true;
        const std::optional<SalaryTerm> term = gaps.check(employee, vault);
        if (!term) return true;
        const PayrollCalcResult result =
            PayrollRun::forEmployee(employee, ops, month, *term,
                                    PayrollRun::fixedAllowanceInputs(vault, month, employee.id));
        if (!isCurrent(*stored, itemsByPayroll[stored->id], result, month,
                       ops.payProfile(employee.id)))
            return true;
    }
    return false;
}
