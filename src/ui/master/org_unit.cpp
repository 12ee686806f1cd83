/*
 * Turns flat lists of departments and employees into the tree of boxes an organisation chart
 * needs, and that tree into text. build() orders the active departments, groups them by parent and
 * the employees by department, and unitOf() then copies each department it can reach, with its
 * people and children, into an OrgUnit. lines() and peopleLabel() work on the finished copies and
 * need neither the maps nor the input lists.
 */
#include "ui/master/org_unit.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <map>

namespace {

constexpr int kNamesShown = 3;

// The recursion ends as long as ids are unique: build() enters only at departments without an
// active parent, and each department hangs under one parent, so no loop of parents is ever
// entered.
OrgUnit unitOf(const Department &department,
               const std::map<qint64, std::vector<const Department *>> &childrenOf,
               const std::map<qint64, std::vector<Employee>> &peopleOf) {
    OrgUnit unit{department.name, {}, {}};
    if (const auto people = peopleOf.find(department.id); people != peopleOf.end())
        unit.people = people->second;
    if (const auto children = childrenOf.find(department.id); children != childrenOf.end()) {
        for (const Department *child : children->second)
            unit.children.push_back(unitOf(*child, childrenOf, peopleOf));
    }
    return unit;
}

}  // namespace

OrgUnit OrgTree::build(const std::vector<Department> &departments,
                       const std::vector<Employee> &activeEmployees, const QString &companyName) {
    std::vector<const Department *> active;
    for (const Department &d : departments) {
        if (d.isActive) active.push_back(&d);
    }
    // Sorting before grouping gives every list of siblings this order with no second sort.
    std::stable_sort(active.begin(), active.end(), [](const Department *a, const Department *b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->id < b->id;
    });
    QSet<qint64> ids;
    for (const Department *d : active) ids.insert(d->id);
    std::map<qint64, std::vector<Employee>> peopleOf;
    // Someone whose department is inactive or absent is grouped here too, but no box looks that id
    // up.
    for (const Employee &e : activeEmployees) {
        peopleOf[e.departmentId].push_back(e);
    }
    std::map<qint64, std::vector<const Department *>> childrenOf;
    std::vector<const Department *> top;
    for (const Department *d : active) {
        if (d->parentId && ids.contains(*d->parentId)) {
            childrenOf[*d->parentId].push_back(d);
        } else {
            top.push_back(d);
        }
    }
    const QString trimmed = companyName.trimmed();
    OrgUnit root{trimmed.isEmpty() ? QStringLiteral("회사") : trimmed, {}, {}};
    for (const Department *d : top) root.children.push_back(unitOf(*d, childrenOf, peopleOf));
    return root;
}

std::vector<std::pair<int, QString>> OrgTree::lines(const OrgUnit &unit, int depth) {
    QString text = unit.name;
    if (!unit.people.empty()) {
        QStringList names;
        for (const Employee &e : unit.people) names << e.name;
        text += QStringLiteral("  ·  ") + names.join(QStringLiteral(", "));
    }
    std::vector<std::pair<int, QString>> out{{depth, text}};
    for (const OrgUnit &child : unit.children) {
        auto below = lines(child, depth + 1);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

QString OrgTree::peopleLabel(const std::vector<Employee> &people) {
    QStringList lines;
    for (std::size_t i = 0; i < people.size() && i < kNamesShown; ++i) lines << people[i].name;
    // Five people give three names and then "외 2명".
    if (people.size() > kNamesShown)
        lines << QStringLiteral("외 %1명").arg(people.size() - kNamesShown);
    return lines.join(QLatin1Char('\n'));
}
