/*
 * Feeds the employee list view by turning a stored copy of the employees into card texts.
 * setEmployees() replaces the copy as a whole, and data() then looks up the row's employee and
 * builds the text for the asked role on every call, so no formatted text is kept. The badge,
 * title, subtitle and status colour come from static helpers that need no model.
 */
#include "ui/people/employee_list_model.h"

#include "models/code_labels.h"
#include "models/stored_codes.h"
#include "theme/app_colors.h"
#include "ui/people/people_card_delegate.h"

#include <QStringList>

// The rows are swapped inside a model reset, so views drop their selection and current index each
// time the list is set.
void EmployeeListModel::setEmployees(const std::vector<Employee> &employees) {
    beginResetModel();
    employees_ = employees;
    endResetModel();
}

int EmployeeListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(employees_.size());
}

QVariant EmployeeListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Employee &e = employee(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return title(e);
    // Lets a view get from a clicked card to its employee without relying on the row number, which
    // may change on the next reset.
    case employeeIdRole:
        return e.id;
    case PeopleCardDelegate::badgeRole:
        return badge(e);
    case PeopleCardDelegate::linesRole:
        return QStringList{subtitle(e)};
    case PeopleCardDelegate::chipRole:
        return employmentStatusLabel(e.employmentStatus);
    case PeopleCardDelegate::chipColorRole:
        return statusColor(e.employmentStatus);
    default:
        return {};
    }
}

QString EmployeeListModel::badge(const Employee &employee) {
    const QString name = employee.name.trimmed();
    // A leading surrogate pair is one character on screen.
    if (name.isEmpty()) return QStringLiteral("?");
    // left(1) would cut a character outside the basic plane in half. A name that is only a lone
    // high surrogate has size 1 and falls to left(1).
    return name.at(0).isHighSurrogate() && name.size() > 1 ? name.left(2) : name.left(1);
}

QString EmployeeListModel::title(const Employee &employee) {
    return employee.name + QStringLiteral("  ·  ") + employee.employeeNo;
}

QString EmployeeListModel::subtitle(const Employee &employee) {
    // A missing department or position leaves its side of the slash empty, while a missing job
    // title shows as "-", so the number of separators stays the same.
    return employee.departmentName.value_or(QString()) + QStringLiteral(" / ") +
           employee.positionName.value_or(QString()) + QStringLiteral("  ·  ") +
           typeLabel(employee.employmentType) + QStringLiteral("  ·  ") +
           employee.jobTitle.value_or(QStringLiteral("-")) + QStringLiteral("  ·  입사 ") +
           employee.hireDate;
}

QColor EmployeeListModel::statusColor(const QString &status) {
    const AppColors &colors = AppColors::current();
    if (status == QLatin1String(EmploymentStatus::active)) return colors.success;
    if (status == QLatin1String(EmploymentStatus::resigned)) return colors.textFaint;
    return colors.warning;
}
