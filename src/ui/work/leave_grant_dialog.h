#pragma once

#include "models/employee.h"
#include "ui/components/labeled_dropdown.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLineEdit;

// "연차 부여": the annual-leave grant of one employee in one year, typed by hand.
class LeaveGrantDialog : public QDialog {
    Q_OBJECT

public:
    LeaveGrantDialog(const std::vector<Employee> &employees, int year, QWidget *parent = nullptr);

    qint64 employeeId() const { return employeeId_; }
    // The typed year, or `fallback` when it is not a whole number.
    int year(int fallback) const;
    // None when the typed days are not a number.
    std::optional<double> days() const;

    LabeledDropdown<qint64> *employeeBox() const { return employee_; }
    QLineEdit *yearField() const { return year_; }
    QLineEdit *daysField() const { return days_; }

private:
    qint64 employeeId_ = 0;
    LabeledDropdown<qint64> *employee_;
    QLineEdit *year_;
    QLineEdit *days_;
};
