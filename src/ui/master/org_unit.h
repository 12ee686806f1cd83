#pragma once

#include "models/department.h"
#include "models/employee.h"

#include <QString>

#include <utility>
#include <vector>

// One box of the organisation chart: a department (or, at the root, the company), its
// employees in service and its sub-units.
struct OrgUnit {
    QString name;
    std::vector<Employee> people;   // in employee number order
    std::vector<OrgUnit> children;  // in department sort order
};

// The organisation tree as the chart and its list draw it.
class OrgTree {
public:
    OrgTree() = delete;

    // Active departments under their active parents, the rest directly under the company;
    // a department is reached only through its parents, so a loop of parents is left out.
    static OrgUnit build(const std::vector<Department> &departments,
                         const std::vector<Employee> &activeEmployees, const QString &companyName);
    // The unit's line and then its subtree's, each with its depth (pre-order).
    static std::vector<std::pair<int, QString>> lines(const OrgUnit &unit, int depth = 0);
    // Up to three names, one per line; with more, three and "외 N명".
    static QString peopleLabel(const std::vector<Employee> &people);
};
