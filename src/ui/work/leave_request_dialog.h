#pragma once

#include "models/employee.h"
#include "models/leave_type.h"
#include "ui/components/labeled_dropdown.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class DateField;
class QLineEdit;

// "휴가 신청" in an employee's name. A whole-day request proposes the employee's scheduled working
// days of the range; a half day is 0.5 of its start date. The days stay editable.
class LeaveRequestDialog : public QDialog {
    Q_OBJECT

public:
    // Scheduled working days of the employee between the dates, or none when they cannot be
    // counted.
    using DayCounter = std::function<std::optional<double>(qint64 employeeId, const QString &start,
                                                           const QString &end)>;

    LeaveRequestDialog(const std::vector<Employee> &employees, const std::vector<LeaveType> &types,
                       const QString &today, DayCounter countDays, QWidget *parent = nullptr);

    qint64 employeeId() const { return employeeId_; }
    qint64 leaveTypeId() const { return leaveTypeId_; }
    QString halfDay() const { return halfDay_; }
    QString startDate() const;
    // The start date for a half day.
    QString endDate() const;
    // 0.5 for a half day; the typed days, or 1 when they are not a number, for a whole day.
    double days() const;
    std::optional<QString> reason() const;

    LabeledDropdown<qint64> *employeeBox() const { return employee_; }
    LabeledDropdown<qint64> *typeBox() const { return type_; }
    LabeledDropdown<QString> *partBox() const { return part_; }
    DateField *startField() const { return start_; }
    DateField *endField() const { return end_; }
    QLineEdit *daysField() const { return days_; }
    QLineEdit *reasonField() const { return reason_; }

private:
    void syncDays();

    DayCounter countDays_;
    qint64 employeeId_ = 0;
    qint64 leaveTypeId_ = 0;
    QString halfDay_;
    LabeledDropdown<qint64> *employee_;
    LabeledDropdown<qint64> *type_;
    LabeledDropdown<QString> *part_;
    DateField *start_;
    DateField *end_;
    QLineEdit *days_;
    QLineEdit *reason_;
};
