#pragma once

// The fields of the master data's forms. Each form has its own list; its labels and kinds are
// written once, in master_fields.cpp, and the tabs and the tests reach a field through these.

enum class MasterFieldKind { text, choice, toggle, date, time };

// A field's label as shown, the input it is made of and the stored column a refusal of the
// store names it by (none for a field no refusal names).
struct MasterField {
    const char *label;
    MasterFieldKind kind;
    const char *column = nullptr;
};

enum class DepartmentField { code, name, parent, sortOrder, active };
enum class PositionField { code, name, gradeLevel, active };
enum class EmploymentTypeField { code, name, description, sortOrder, active };
// The allowance, deduction and leave forms; each shows the fields it keeps.
enum class PayCodeField {
    code,
    name,
    description,
    taxable,
    fixed,
    statutory,
    defaultDays,
    paid,
    deductsAnnual,
    active,
};
enum class HolidayField { date, name, paid };
enum class CompanyField {
    name,
    nameEn,
    representative,
    businessNo,
    businessType,
    businessItem,
    address,
    phone,
    issuerDept,
    issuerName,
};
enum class PayDayField { day, month };
enum class WorkRuleField { employee, start, end, breakMinutes, lateGrace, weeklyHours };

const MasterField &masterField(DepartmentField field);
const MasterField &masterField(PositionField field);
const MasterField &masterField(EmploymentTypeField field);
const MasterField &masterField(PayCodeField field);
const MasterField &masterField(HolidayField field);
const MasterField &masterField(CompanyField field);
const MasterField &masterField(PayDayField field);
const MasterField &masterField(WorkRuleField field);
