/*
 * Builds the SQL for reading and writing employees, departments and positions, and turns rows into
 * records through OrgRowMapper. The employee reads share one SELECT that joins in the department
 * and position names, and each adds its own condition and order. Both employee writes share one
 * list of column values whose order must match their SQL. Date conditions compare text, which
 * works because dates in year-month-day form sort the same way as the days they name.
 */
#include "db/personnel_repository.h"

#include "db/db_utils.h"
#include "db/org_row_mapper.h"
#include "db/row_list.h"
#include "db/sqlite_connection.h"
#include "db/sqlite_refusal.h"
#include "models/stored_codes.h"

#include <QStringList>

namespace {

// Department and position are required, so the inner joins drop no employee.
const QString employeeSelect = QStringLiteral(
    "SELECT e.*, d.name AS department_name, p.name AS position_name FROM employees e "
    "JOIN departments d ON d.id = e.department_id JOIN positions p ON p.id = e.position_id");

// Sixteen values in the order of both statements below. The last one is the time: the INSERT takes
// it as created_at and the UPDATE as updated_at. Each caller then appends one more value, so a new
// column has to be added here and at the same place in both statements.
SqlParams employeeColumnValues(const Employee &e, const QString &now) {
    return {e.employeeNo,       e.name,
            e.nameEn,           e.departmentId,
            e.positionId,       e.hireDate,
            e.probationEndDate, e.resignDate,
            e.employmentType,   e.employmentStatus,
            e.jobTitle,         e.workLocation,
            e.weeklyWorkHours,  e.memo,
            e.isActive,         now};
}

}  // namespace

// Conditions and parameters are added together, so the marks in the final SQL line up with the
// bound values whichever filters apply.
std::vector<Employee> PersonnelRepository::employees(const QString &query,
                                                     const QString &status) const {
    QStringList conditions;
    SqlParams params;
    if (status != QLatin1String(EmploymentStatus::filterAll)) {
        conditions << QStringLiteral("e.employment_status = ?");
        params.push_back(status);
    }
    // Text made up only of spaces is trimmed to nothing and sets no filter, so the whole list
    // comes back.
    const QString text = query.trimmed();
    if (!text.isEmpty()) {
        // Not escaped: "%" and "_" typed into the search act as wildcards.
        conditions << QStringLiteral(
            "(e.name LIKE ? OR e.employee_no LIKE ? OR e.job_title LIKE ?)");
        // The same pattern is bound three times, once for each LIKE. Typing "12" gives "%12%",
        // which finds the employee number A-0125 as well as a job title containing 12.
        const QString pattern = QStringLiteral("%") + text + QStringLiteral("%");
        params.insert(params.end(), {pattern, pattern, pattern});
    }
    QString sql = employeeSelect;
    // With both filters the clause reads as status AND (name OR number OR title); the brackets
    // around the text condition stop a match on the title from bypassing the status.
    if (!conditions.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    }
    // ACTIVE, LEAVE, RESIGNED happen to sort alphabetically in the order screens want.
    sql += QStringLiteral(" ORDER BY e.employment_status, e.employee_no");
    return mapRows<Employee>(db_.query(sql, params), OrgRowMapper::employee);
}

// Finds the employee whatever their status, including resigned ones; an unknown id gives none.
std::optional<Employee> PersonnelRepository::employeeById(qint64 id) const {
    const auto row = db_.queryOne(employeeSelect + QStringLiteral(" WHERE e.id = ?"), {id});
    if (!row) return std::nullopt;
    return OrgRowMapper::employee(*row);
}

std::vector<Department> PersonnelRepository::departments(bool activeOnly) const {
    // Without activeOnly the inactive departments are listed too. The id settles ties in
    // sort_order, so the order stays the same between reads.
    const QString where = activeOnly ? QStringLiteral(" WHERE is_active = 1") : QString();
    return mapRows<Department>(db_.query(QStringLiteral("SELECT * FROM departments") + where +
                                         QStringLiteral(" ORDER BY sort_order, id")),
                               OrgRowMapper::department);
}

// Works as departments() does, but is ordered by grade level.
std::vector<Position> PersonnelRepository::positions(bool activeOnly) const {
    const QString where = activeOnly ? QStringLiteral(" WHERE is_active = 1") : QString();
    return mapRows<Position>(db_.query(QStringLiteral("SELECT * FROM positions") + where +
                                       QStringLiteral(" ORDER BY grade_level, id")),
                             OrgRowMapper::position);
}

// The end is bound before the start, following the order of the marks. Both limits are inclusive:
// for 2026-03-01 to 2026-03-31, someone hired on the 31st or resigned on the 1st is included, and
// someone resigned on 2026-02-28 is not.
std::vector<Employee> PersonnelRepository::employeesEmployedDuring(const QString &periodStart,
                                                                   const QString &periodEnd) const {
    // Someone on leave of absence draws no pay whatever the dates say.
    return mapRows<Employee>(
        db_.query(employeeSelect +
                      QStringLiteral(" WHERE e.hire_date <= ? AND (e.resign_date IS NULL OR "
                                     "e.resign_date >= ?) AND e.employment_status <> ? "
                                     "ORDER BY e.employee_no"),
                  {periodEnd, periodStart, QString::fromLatin1(EmploymentStatus::leave)}),
        OrgRowMapper::employee);
}

// The leave condition sits inside the first pair of brackets, so it does not touch the second
// branch: an employee now on leave who already has a payroll in the month is still returned.
std::vector<Employee> PersonnelRepository::payrollPopulation(const QString &periodStart,
                                                             const QString &periodEnd,
                                                             std::optional<qint64> periodId) const {
    // Without a period id 0 is bound, which matches no payroll as long as ids are numbered from 1,
    // as SQLite does by default. The result is then the same people as employeesEmployedDuring.
    return mapRows<Employee>(
        db_.query(employeeSelect +
                      QStringLiteral(" WHERE (e.hire_date <= ? AND (e.resign_date IS NULL OR "
                                     "e.resign_date >= ?) AND e.employment_status <> ?) "
                                     "OR e.id IN (SELECT employee_id FROM payrolls "
                                     "WHERE payroll_period_id = ?) ORDER BY e.employee_no"),
                  {periodEnd, periodStart, QString::fromLatin1(EmploymentStatus::leave),
                   periodId.value_or(0)}),
        OrgRowMapper::employee);
}

qint64 PersonnelRepository::insertEmployee(const Employee &employee) {
    // One timestamp serves the employee row and the history row, so the two agree exactly.
    const QString now = nowIso();
    SqlParams params = employeeColumnValues(employee, now);
    // The seventeenth value, updated_at, equals created_at on a new row.
    params.push_back(now);
    namingDuplicate(u"employees", u"employee_no", employee.employeeNo, [&] {
        db_.exec(QStringLiteral("INSERT INTO employees (employee_no, name, name_en, "
                                "department_id, position_id, hire_date, probation_end_date, "
                                "resign_date, employment_type, employment_status, job_title, "
                                "work_location, weekly_work_hours, memo, is_active, created_at, "
                                "updated_at) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 params);
    });
    // Has to be read before the history insert, which would replace it with the id of the history
    // row.
    const qint64 id = db_.lastInsertId();
    // No transaction: when this insert fails the employee row stays.
    db_.exec(QStringLiteral("INSERT INTO employee_status_history (employee_id, status, "
                            "effective_date, reason, created_at) VALUES (?, ?, ?, ?, ?)"),
             {id, employee.employmentStatus, employee.hireDate, QStringLiteral("입사"), now});
    return id;
}

// Overwrites every editable column, so the caller must pass a complete record and not just the
// changed fields. The creation time is left out of the SET list and survives.
void PersonnelRepository::updateEmployee(const Employee &employee) {
    SqlParams params = employeeColumnValues(employee, nowIso());
    // Bound last, for the WHERE clause; it is the record's id that selects the row.
    params.push_back(employee.id);
    namingDuplicate(u"employees", u"employee_no", employee.employeeNo, [&] {
        db_.exec(QStringLiteral("UPDATE employees SET employee_no = ?, name = ?, name_en = ?, "
                                "department_id = ?, position_id = ?, hire_date = ?, "
                                "probation_end_date = ?, resign_date = ?, employment_type = ?, "
                                "employment_status = ?, job_title = ?, work_location = ?, "
                                "weekly_work_hours = ?, memo = ?, is_active = ?, updated_at = ? "
                                "WHERE id = ?"),
                 params);
    });
}
