#pragma once

#include "models/employee.h"

#include <QAbstractListModel>
#include <QColor>

#include <vector>

// The cached employees, one card a row in the holder's order. The display text is the card's
// title; the card roles of PeopleCardDelegate carry the badge, the line and the status chip.
class EmployeeListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { employeeIdRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    void setEmployees(const std::vector<Employee> &employees);
    const Employee &employee(int row) const { return employees_.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The first character of the trimmed name, "?" for an empty name.
    static QString badge(const Employee &employee);
    static QString title(const Employee &employee);
    static QString subtitle(const Employee &employee);
    // Active in the success colour, resigned faint, any other status in the warning colour.
    static QColor statusColor(const QString &status);

private:
    std::vector<Employee> employees_;
};
