#pragma once

#include "models/employee.h"
#include "models/employment_contract.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class DateField;
class HrController;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class TimeField;

// "근로계약서 등록" for a new contract or "근로계약서 수정" for a stored one. It checks nothing:
// the store refuses what cannot be kept (an empty number, one already in use).
class ContractDialog : public QDialog {
    Q_OBJECT

public:
    // The next free contract number of a year.
    using NumberFor = std::function<QString(int year)>;

    // `employees` is not empty; `today` is "YYYY-MM-DD". A new contract proposes the next free
    // number of its start date's year, again when the start moves to another year while the
    // number is still the proposed one.
    ContractDialog(const std::vector<Employee> &employees,
                   const std::optional<EmploymentContract> &row, const QString &today,
                   NumberFor numberFor = {}, QWidget *parent = nullptr);

    QComboBox *employeeField() const { return employee_; }
    QLineEdit *numberField() const { return number_; }
    QComboBox *typeField() const { return type_; }
    DateField *startField() const { return start_; }
    DateField *endField() const { return end_; }
    TimeField *startTimeField() const { return startTime_; }
    TimeField *endTimeField() const { return endTime_; }
    QLineEdit *placeField() const { return place_; }
    QPlainTextEdit *dutiesField() const { return duties_; }
    DateField *signedField() const { return signed_; }
    QComboBox *statusField() const { return status_; }

    // The record to save. An edited contract keeps what the form does not show (title, weekly
    // hours, weekdays, probation end, note), so saving the form never rewrites them.
    EmploymentContract contract() const;

private:
    void proposeNumber(const QString &startDate);

    NumberFor numberFor_;
    QString proposed_;
    EmploymentContract base_;
    QComboBox *employee_;
    QLineEdit *number_;
    QComboBox *type_;
    DateField *start_;
    DateField *end_;
    TimeField *startTime_;
    TimeField *endTime_;
    QLineEdit *place_;
    QPlainTextEdit *duties_;
    DateField *signed_;
    QComboBox *status_;
};

// Opens the dialog over `context` (nothing when there is no employee) and, after "저장",
// saves through the holder; a refused save is reported on the opening screen and the dialog
// opens again with what was typed.
void editEmploymentContract(QWidget *context, HrController &hr,
                            const std::optional<EmploymentContract> &row);
