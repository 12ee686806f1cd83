#pragma once

#include "models/annual_leave_snapshot.h"
#include "models/leave_type.h"

#include <QtGlobal>

#include <optional>
#include <vector>

class SqliteConnection;

// The kinds of leave, and the annual-leave figures of an employee's year that payroll and
// settlements read and move.
class LeaveLedgerRepository {
public:
    explicit LeaveLedgerRepository(SqliteConnection &db) : db_(db) {}
    LeaveLedgerRepository(const LeaveLedgerRepository &) = delete;
    LeaveLedgerRepository &operator=(const LeaveLedgerRepository &) = delete;

    // By id.
    std::vector<LeaveType> leaveTypes(bool activeOnly) const;
    // The code is stored trimmed and upper-cased. Throws FormatError "코드와 이름을 넣으세요."
    // or StateError naming the code that is taken, before writing anything.
    qint64 saveLeaveType(const LeaveType &type);
    std::optional<qint64> annualLeaveTypeId() const;
    AnnualLeaveSnapshot annualLeaveSnapshot(qint64 employeeId, int year) const;
    // Only onto an existing annual balance row of the year; creates none.
    void addAnnualUsedDays(qint64 employeeId, int year, double days);

private:
    SqliteConnection &db_;
};
