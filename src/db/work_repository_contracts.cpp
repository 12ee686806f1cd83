#include "db/work_repository.h"

#include "db/db_utils.h"
#include "db/personnel_doc_row_mapper.h"
#include "db/row_list.h"
#include "db/sqlite_connection.h"

namespace {

const QString kContractSelect =
    QStringLiteral("SELECT c.*, e.name AS employee_name, e.employee_no AS employee_no "
                   "FROM employment_contracts c JOIN employees e ON e.id = c.employee_id ");

}  // namespace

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

qint64 WorkRepository::saveContract(const EmploymentContract &c) {
    const QString now = nowIso();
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
    db_.exec(QStringLiteral(
                 "UPDATE employment_contracts SET employee_id = ?, contract_no = ?, "
                 "contract_type = ?, title = ?, start_date = ?, end_date = ?, "
                 "probation_end_date = ?, weekly_hours = ?, work_days = ?, work_start_time = ?, "
                 "work_end_time = ?, work_location = ?, job_description = ?, signed_date = ?, "
                 "status = ?, note = ?, updated_at = ? WHERE id = ?"),
             params);
    return c.id;
}
