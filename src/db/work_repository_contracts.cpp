/*
 * Stores employment contracts and proposes numbers for new ones. Reads share one SELECT that adds
 * the employee's name and number. A proposed number is not reserved, so saveContract checks for
 * duplicates itself whatever the source of the number. The same save method inserts or updates,
 * depending on whether the contract's id is 0.
 */
#include "db/work_repository.h"

#include "db/db_utils.h"
#include "db/personnel_doc_row_mapper.h"
#include "db/row_list.h"
#include "db/sqlite_connection.h"
#include "utils/app_error.h"

namespace {

// The text ends in a space so that a WHERE clause can be appended directly.
const QString kContractSelect =
    QStringLiteral("SELECT c.*, e.name AS employee_name, e.employee_no AS employee_no "
                   "FROM employment_contracts c JOIN employees e ON e.id = c.employee_id ");

}  // namespace

// Without an employee, the contracts of all employees are listed. The latest start date comes
// first, and the higher id decides between equal dates.
std::vector<EmploymentContract> WorkRepository::contracts(std::optional<qint64> employeeId) const {
    const QString order = QStringLiteral(" ORDER BY c.start_date DESC, c.id DESC");
    const SqlRows rows =
        employeeId ? db_.query(kContractSelect + QStringLiteral("WHERE c.employee_id = ?") + order,
                               {*employeeId})
                   : db_.query(kContractSelect + order);
    return mapRows<EmploymentContract>(rows, &PersonnelDocRowMapper::contract);
}

std::optional<EmploymentContract> WorkRepository::contractById(qint64 id) const {
    const auto row = db_.queryOne(kContractSelect + QStringLiteral("WHERE c.id = ?"), {id});
    if (!row) return std::nullopt;
    return PersonnelDocRowMapper::contract(*row);
}

QString WorkRepository::nextContractNumber(int year) const {
    // The highest serial of the year's "C-YYYY-NNNN" numbers, plus one; numbers of another shape
    // are the operator's own and only count when they happen to take the candidate.
    const QString prefix = QStringLiteral("C-%1-").arg(year, 4, 10, QLatin1Char('0'));
    // With C-2025-0007, C-2025-0012 and C-2025-A1 stored, the highest serial is 12 and the
    // proposal C-2025-0013; the last number does not parse and is passed over. A year without
    // numbers starts at C-2025-0001.
    int highest = 0;
    for (const SqlRow &row :
         db_.query(QStringLiteral("SELECT contract_no FROM employment_contracts "
                                  "WHERE substr(contract_no, 1, ?) = ?"),
                   {prefix.size(), prefix})) {
        bool ok = false;
        const int serial = asString(row["contract_no"]).mid(prefix.size()).toInt(&ok);
        if (ok && serial > highest) highest = serial;
    }
    // Four digits are a minimum width, so 9999 is followed by 10000. The loop ends at the first
    // candidate that no contract holds.
    for (int serial = highest + 1;; ++serial) {
        const QString candidate =
            prefix + QStringLiteral("%1").arg(serial, 4, 10, QLatin1Char('0'));
        if (!db_.queryOne(
                QStringLiteral("SELECT 1 FROM employment_contracts WHERE contract_no = ?"),
                {candidate})) {
            return candidate;
        }
    }
}

qint64 WorkRepository::saveContract(const EmploymentContract &contract) {
    // Works on a copy, so the trimmed number is what gets checked and stored while the caller's
    // contract stays unchanged.
    EmploymentContract c = contract;
    c.contractNo = c.contractNo.trimmed();
    // A contract stored before numbers were required keeps its empty one until it is given one.
    const bool keptEmpty =
        c.id != 0 &&
        db_.queryOne(QStringLiteral("SELECT 1 FROM employment_contracts WHERE id = ? AND "
                                    "trim(contract_no) = ''"),
                     {c.id});
    if (c.contractNo.isEmpty() && !keptEmpty)
        throw StateError(QStringLiteral("계약번호를 넣으세요."));
    // Named here: the database would only refuse it by its UNIQUE key.
    if (db_.queryOne(QStringLiteral("SELECT 1 FROM employment_contracts "
                                    "WHERE contract_no = ? AND id <> ?"),
                     {c.contractNo, c.id})) {
        throw StateError(QStringLiteral("계약번호 %1인 계약서가 이미 있습니다. 다른 번호를 "
                                        "넣으세요.")
                             .arg(c.contractNo));
    }
    const QString now = nowIso();
    // These values follow the column order shared by both statements, ending with updated_at. Each
    // branch appends its own last value: created_at for the insert, the id for the update. A new
    // column has to be added at the same position in the list and in both texts.
    SqlParams params{c.employeeId,
                     c.contractNo,
                     c.contractType,
                     c.title,
                     c.startDate,
                     c.endDate,
                     c.probationEndDate,
                     c.weeklyHours,
                     c.workDays,
                     c.workStartTime,
                     c.workEndTime,
                     c.workLocation,
                     c.jobDescription,
                     c.signedDate,
                     c.status,
                     c.note,
                     now};
    if (c.id == 0) {
        params.push_back(now);
        db_.exec(QStringLiteral(
                     "INSERT INTO employment_contracts (employee_id, contract_no, contract_type, "
                     "title, start_date, end_date, probation_end_date, weekly_hours, work_days, "
                     "work_start_time, work_end_time, work_location, job_description, "
                     "signed_date, status, note, updated_at, created_at) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 params);
        return db_.lastInsertId();
    }
    params.push_back(c.id);
    // The creation time is not among the updated columns and stays as the insert wrote it.
    db_.exec(QStringLiteral(
                 "UPDATE employment_contracts SET employee_id = ?, contract_no = ?, "
                 "contract_type = ?, title = ?, start_date = ?, end_date = ?, "
                 "probation_end_date = ?, weekly_hours = ?, work_days = ?, work_start_time = ?, "
                 "work_end_time = ?, work_location = ?, job_description = ?, signed_date = ?, "
                 "status = ?, note = ?, updated_at = ? WHERE id = ?"),
             params);
    return c.id;
}
