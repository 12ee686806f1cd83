#pragma once

#include "db/payroll_staleness.h"
#include "models/payroll_period.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

class OpsDatabase;
class VaultDatabase;
class WorkRepository;

// The read-only pay months (confirmed, paid, locked) whose figures for one employee a save
// changes: what calculating each would give is noted before the save and asked again after
// it. Reads only; the months keep their figures.
class LockedMonthWatch {
public:
    // The months that meet the days from `firstDay` to `lastDay` (every month when not
    // given). An employee not yet on file (none) is in none of them.
    LockedMonthWatch(const OpsDatabase &ops, const VaultDatabase &vault,
                     std::optional<qint64> employeeId, const QString &firstDay = QString(),
                     const QString &lastDay = QString());
    // A decision on the leave request: the months around its days. An unknown request
    // watches nothing.
    static LockedMonthWatch ofLeaveRequest(const OpsDatabase &ops, const VaultDatabase &vault,
                                           const WorkRepository &work, qint64 requestId);

    // Of the months watched, those for which calculating now gives the employee other figures
    // than before the save, and other than the month holds; oldest first. `savedAs` is the id
    // a new employee was given.
    std::vector<PayrollPeriod> changed(std::optional<qint64> savedAs = std::nullopt) const;

private:
    const OpsDatabase &ops_;
    const VaultDatabase &vault_;
    std::optional<qint64> employeeId_;
    std::vector<std::pair<PayrollPeriod, PayrollStaleness::EmployeeFigures>> watched_;
};
