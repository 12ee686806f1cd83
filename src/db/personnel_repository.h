#pragma once

#include "models/department.h"
#include "models/employee.h"
#include "models/position.h"
#include "models/stored_codes.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class SqliteConnection;

// Employees, departments and positions as the operations file holds them, and the employee
// writes that need no vault.
class PersonnelRepository {
public:
    explicit PersonnelRepository(SqliteConnection &db) : db_(db) {}
    PersonnelRepository(const PersonnelRepository &) = delete;
    PersonnelRepository &operator=(const PersonnelRepository &) = delete;

    // Filtered by status unless "ALL", and by a trimmed text found in the name, employee number
    // or job title; ordered by status (ACTIVE, LEAVE, RESIGNED), then employee number.
    std::vector<Employee> employees(const QString &query, const QString &status) const;
    std::optional<Employee> employeeById(qint64 id) const;
    std::vector<Department> departments(bool activeOnly) const;
    std::vector<Position> positions(bool activeOnly) const;
    // The payroll population: hired by the end, not resigned before the start, not on leave.
    std::vector<Employee> employeesEmployedDuring(const QString &periodStart,
                                                  const QString &periodEnd) const;
    // What a calculation of the pay month covers: the employees employed during it, and
    // everyone who already has a payroll in it whatever their status now, so that a
    // recalculation never drops a payroll. By employee number.
    std::vector<Employee> payrollPopulation(const QString &periodStart, const QString &periodEnd,
                                            std::optional<qint64> periodId) const;
    // Also writes the first status-history row ("입사" on the hire date); the id is ignored.
    qint64 insertEmployee(const Employee &employee);
    // Writes no status history, whatever the status change.
    void updateEmployee(const Employee &employee);

private:
    SqliteConnection &db_;
};
