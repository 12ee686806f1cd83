/*
 * Starts both holders and plants rows in the operations file underneath them. The rows go through
 * the store's own database, so the HR holder doesn't learn of them from these calls.
 */
#include "support/state_holders.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"
#include "support/store_kit.h"

namespace testsupport {

void StateHolders::open() {
    appearance.load();
    hr.bootstrap();
}

// Call `open` first: the department and position are the front of the holder's lists, which must
// not be empty.
qint64 StateHolders::insertEmployee(const QString &number, const QString &name,
                                    const QString &status, const std::optional<QString> &nameEn) {
    return ops().insertEmployee(employee({.employeeNo = number,
                                          .name = name,
                                          .nameEn = nameEn,
                                          .departmentId = hr.departments().front().id,
                                          .positionId = hr.positions().front().id,
                                          .hireDate = QStringLiteral("2024-01-02"),
                                          .status = status}));
}

void StateHolders::addPayMonth(qint64 year, qint64 month, const QString &status) {
    // Pads the month to two digits, so 2024 and 3 give "2024-03-01".
    const QString start = QStringLiteral("%1-%2-01").arg(year).arg(month, 2, 10, QLatin1Char('0'));
    ops().db().exec(
        QStringLiteral("INSERT INTO payroll_periods (year, month, period_start, period_end, "
                       "pay_date, status, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {year, month, start, start, start, status, nowIso()});
}

}  // namespace testsupport
