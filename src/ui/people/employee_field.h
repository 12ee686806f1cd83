#pragma once

#include "models/payroll_rates.h"

#include <QString>

#include <vector>

// Every input of the employee form, in the order the page shows them.
enum class EmployeeField {
    // "사원 정보"
    employeeNo,
    name,
    nameEn,
    hireDate,
    jobTitle,
    workLocation,
    department,
    position,
    employmentType,
    weeklyHours,
    weeklyDays,
    employmentStatus,
    resignDate,
    memo,
    // "소득공제·감세 (급여 원천징수)": the counts side by side, then the switches
    dependents,
    childCount,
    disabledDependents,
    elderlyDependents,
    deductSelf,
    hasSpouse,
    taxWithhold80,
    disabledSelf,
    singleParent,
    femaleHouseholder,
    // "민감정보", behind "표시"
    nationalId,
    birthDate,
    gender,
    mobile,
    email,
    zipCode,
    address1,
    address2,
    emergencyName,
    emergencyPhone,
    emergencyRelation,
    bank,
    accountNo,
    accountHolder,
    payCycle,
    hourlyRate,
    baseSalary,
    annualSalary,
    salaryFrom,
};

enum class EmployeeFieldKind {
    text,
    digits,   // only 0-9 can be typed
    decimal,  // digits with one decimal point
    date,
    dropdown,
    toggle,  // a switch with its title and subtitle
};

// The part of the page a field stands in; each has its own grid or column.
enum class EmployeeFormSection { organisation, taxCounts, taxSwitches, personal };

// One row of the form's table: what the field is called, what kind of input it is and when it is
// on the page. Load, save, validation and tests go through the field, never its label.
struct EmployeeFieldRow {
    EmployeeField field;
    EmployeeFormSection section;
    EmployeeFieldKind kind;
    QString label;
    QString subtitle;          // a switch's explanation
    QString initial;           // the text of a new form
    bool startsToday = false;  // a date a new form fills with today instead
    bool required = false;
    bool clearable = false;  // a date with a clear button
    // The payroll settings switch that puts the field on the page; always there without one.
    bool PayrollRates::*shownBy = nullptr;

    bool shown(const PayrollRates &rates) const { return !shownBy || rates.*shownBy; }
};

class EmployeeFields {
public:
    EmployeeFields() = delete;

    // The whole table, in page order.
    static const std::vector<EmployeeFieldRow> &all();
};
