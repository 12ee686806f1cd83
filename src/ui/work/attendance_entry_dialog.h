#pragma once

#include "models/attendance_entry.h"
#include "models/attendance_record.h"
#include "models/employee.h"
#include "models/work_rule.h"
#include "ui/components/labeled_dropdown.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class DateField;
class QCheckBox;
class QLineEdit;
class TimeField;

// "근태 입력" by hand: one employee's day with its times, status, the compensatory-leave switch and
// a note, prefilled from the record opened from the list. It checks nothing; the store does.
class AttendanceEntryDialog : public QDialog {
    Q_OBJECT

public:
    // The working hours of an employee, where the clocks start while the times are empty.
    using RuleFor = std::function<WorkRule(qint64 employeeId)>;

    // `employees` are those offered; a record of someone else keeps its employee until another is
    // chosen. A new entry starts on `day` ("YYYY-MM-DD").
    AttendanceEntryDialog(const std::vector<Employee> &employees,
                          const std::optional<AttendanceRecord> &record, const QString &day,
                          RuleFor ruleFor = {}, QWidget *parent = nullptr);

    qint64 employeeId() const { return employeeId_; }
    QString workDate() const;
    std::optional<QString> clockIn() const;
    std::optional<QString> clockOut() const;
    QString status() const { return status_; }
    bool compInLieu() const;
    std::optional<QString> note() const;
    // The entry as the dialog holds it now.
    AttendanceEntry entry() const;

    LabeledDropdown<qint64> *employeeBox() const { return employee_; }
    DateField *dateField() const { return date_; }
    TimeField *clockInField() const { return clockIn_; }
    TimeField *clockOutField() const { return clockOut_; }
    LabeledDropdown<QString> *statusBox() const { return statusBox_; }
    QCheckBox *compSwitch() const { return comp_; }
    QLineEdit *noteField() const { return note_; }

private:
    void startClocksAtRule();

    RuleFor ruleFor_;
    qint64 employeeId_ = 0;
    QString status_;
    LabeledDropdown<qint64> *employee_;
    DateField *date_;
    TimeField *clockIn_;
    TimeField *clockOut_;
    LabeledDropdown<QString> *statusBox_;
    QCheckBox *comp_;
    QLineEdit *note_;
};
