/*
 * Keeps the leave types and the annual-leave balances in the database reached through one shared
 * connection. Types are listed, inserted or updated here, and a type's code is checked before it
 * is written. Balances are looked up by employee, year and the annual type's code; they are read
 * as a snapshot or have their used days shifted, and no balance row is created here.
 */
#include "db/leave_ledger_repository.h"

#include "db/db_utils.h"
#include "db/pay_code_rules.h"
#include "db/row_list.h"
#include "db/sqlite_connection.h"
#include "db/work_queries.h"
#include "db/work_row_mapper.h"
#include "models/stored_codes.h"

std::vector<LeaveType> LeaveLedgerRepository::leaveTypes(bool activeOnly) const {
    const QString sql =
        activeOnly ? QStringLiteral("SELECT * FROM leave_types WHERE is_active = 1 ORDER BY id")
                   : QStringLiteral("SELECT * FROM leave_types ORDER BY id");
    return mapRows<LeaveType>(db_.query(sql), WorkRowMapper::leaveType);
}

// An id of 0 means a new type and inserts it; any other id updates that row. Either way the id of
// the type is returned.
qint64 LeaveLedgerRepository::saveLeaveType(const LeaveType &type) {
    // Runs before both branches, so a thrown check leaves the table as it was. The writes use the
    // code and name returned here, not the raw ones in the argument.
    const auto [code, name] = PayCodeRules::checkedCodeAndName(db_, PayCodeCatalogue::leaveTypes,
                                                               type.code, type.name, type.id);
    // An unset default is stored as null, which stays distinct from a stored default of 0 days.
    const SqlValue defaultDays = type.defaultDays ? SqlValue(*type.defaultDays) : SqlValue();
    if (type.id != 0) {
        db_.exec(
            QStringLiteral("UPDATE leave_types SET code = ?, name = ?, is_paid = ?, "
                           "deducts_annual = ?, default_days = ?, is_active = ? WHERE id = ?"),
            {code, name, type.isPaid, type.deductsAnnual, defaultDays, type.isActive, type.id});
        return type.id;
    }
    db_.exec(QStringLiteral("INSERT INTO leave_types (code, name, is_paid, deducts_annual, "
                            "default_days, is_active, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {code, name, type.isPaid, type.deductsAnnual, defaultDays, type.isActive, nowIso()});
    // Must directly follow the insert, since another insert on this connection would replace the
    // id.
    return db_.lastInsertId();
}

std::optional<qint64> LeaveLedgerRepository::annualLeaveTypeId() const {
    return WorkQueries::leaveTypeIdByCode(db_, QString::fromLatin1(LeaveTypeCode::annual));
}

AnnualLeaveSnapshot LeaveLedgerRepository::annualLeaveSnapshot(qint64 employeeId, int year) const {
    const auto row = db_.queryOne(
        QStringLiteral("SELECT b.granted_days, b.used_days, b.carried_days, b.expired_days "
                       "FROM leave_balances b JOIN leave_types t ON t.id = b.leave_type_id "
                       "WHERE b.employee_id = ? AND b.year = ? AND t.code = ?"),
        {employeeId, year, LeaveTypeCode::annual});
    AnnualLeaveSnapshot snapshot;
    // Without a balance row the caller gets a default snapshot and no sign that the row is absent.
    if (!row) return snapshot;
    snapshot.granted = asDouble((*row)["granted_days"]);
    snapshot.used = asDouble((*row)["used_days"]);
    snapshot.carried = asDouble((*row)["carried_days"]);
    snapshot.expired = asDouble((*row)["expired_days"]);
    return snapshot;
}

void LeaveLedgerRepository::addAnnualUsedDays(qint64 employeeId, int year, double days) {
    if (days == 0) return;
    const auto annual = annualLeaveTypeId();
    if (!annual) return;
    db_.exec(QStringLiteral("UPDATE leave_balances SET used_days = used_days + ? "
                            "WHERE employee_id = ? AND year = ? AND leave_type_id = ?"),
             {days, employeeId, year, *annual});
}
