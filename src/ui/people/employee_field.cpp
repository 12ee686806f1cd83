/*
 * Defines the table that drives the employee form, one row for each input. Small builder functions
 * each take a row by value, set their own part of it and return it, so calls nest into one
 * expression per field. table() lists the rows in page order, and EmployeeFields::all() builds
 * that list once and hands out the same constant rows afterwards.
 */
#include "ui/people/employee_field.h"

namespace {

using F = EmployeeField;
using K = EmployeeFieldKind;
using S = EmployeeFormSection;

// The base of each row. What is not set here keeps the struct's defaults: optional, empty at the
// start and shown under any settings, until a wrapper changes it.
EmployeeFieldRow entry(F field, S section, K kind, const char *label) {
    EmployeeFieldRow row;
    row.field = field;
    row.section = section;
    row.kind = kind;
    row.label = QString::fromUtf8(label);
    return row;
}

EmployeeFieldRow required(EmployeeFieldRow row) {
    row.required = true;
    return row;
}

// Used on 퇴직일 and 생년월일, the optional dates.
EmployeeFieldRow clearable(EmployeeFieldRow row) {
    row.clearable = true;
    return row;
}

// Each wrapper writes its own member, so the nesting order does not matter.
EmployeeFieldRow startingAt(EmployeeFieldRow row, const char *text) {
    row.initial = QString::fromUtf8(text);
    return row;
}

// A fixed day would be a wrong hire date for whoever does not notice it.
EmployeeFieldRow startingToday(EmployeeFieldRow row) {
    // Only a flag is stored, because the table is built once: a date computed here would be stale
    // in a program left running past midnight.
    row.startsToday = true;
    return row;
}

// Keeps a pointer to the settings member, not its value, so shown() answers for whichever rates it
// is given and the table never needs rebuilding.
EmployeeFieldRow shownBy(EmployeeFieldRow row, bool PayrollRates::*flag) {
    row.shownBy = flag;
    return row;
}

// For example, childCount becomes a digits row that starts at "0" and is shown only while
// showChildCount is true.
EmployeeFieldRow count(F field, const char *label, bool PayrollRates::*flag) {
    return shownBy(startingAt(entry(field, S::taxCounts, K::digits, label), "0"), flag);
}

// A null flag is allowed: taxWithhold80 passes one, and shown() then returns true for all rates.
EmployeeFieldRow toggle(F field, const char *label, const char *subtitle,
                        bool PayrollRates::*flag) {
    EmployeeFieldRow row = shownBy(entry(field, S::taxSwitches, K::toggle, label), flag);
    row.subtitle = QString::fromUtf8(subtitle);
    return row;
}

EmployeeFieldRow personal(F field, const char *label, K kind = K::text) {
    return entry(field, S::personal, kind, label);
}

// Starts at "0", so a new form holds a number here, not empty text.
EmployeeFieldRow amount(F field, const char *label) {
    return startingAt(personal(field, label, K::digits), "0");
}

// The order here is the page order. A new EmployeeField needs its own row, and the compiler does
// not report a missing one.
std::vector<EmployeeFieldRow> table() {
    const S org = S::organisation;
    return {
        required(entry(F::employeeNo, org, K::text, "사번")),
        required(entry(F::name, org, K::text, "성명")),
        entry(F::nameEn, org, K::text, "영문명"),
        startingToday(required(entry(F::hireDate, org, K::date, "입사일"))),
        entry(F::jobTitle, org, K::text, "직무"),
        startingAt(entry(F::workLocation, org, K::text, "근무지"), "서울 본사"),
        entry(F::department, org, K::dropdown, "부서"),
        entry(F::position, org, K::dropdown, "직위"),
        entry(F::employmentType, org, K::dropdown, "고용형태"),
        // The contractual week the pay and the schedule of working days are taken from.
        startingAt(required(entry(F::weeklyHours, org, K::decimal, "소정 근로시간(주)")), "40"),
        startingAt(required(entry(F::weeklyDays, org, K::decimal, "소정 근로일수(주)")), "5"),
        entry(F::employmentStatus, org, K::dropdown, "재직상태"),
        clearable(entry(F::resignDate, org, K::date, "퇴직일")),
        entry(F::memo, org, K::text, "업무 메모 (고유식별정보 금지)"),

        count(F::dependents, "부양가족 수(본인·배우자 제외)", &PayrollRates::showDependents),
        count(F::childCount, "자녀 수(세액공제)", &PayrollRates::showChildCount),
        count(F::disabledDependents, "장애인 부양가족 수", &PayrollRates::showDisabledDependents),
        count(F::elderlyDependents, "경로우대(70세 이상) 수", &PayrollRates::showElderlyDependents),
        toggle(F::deductSelf, "본인 기본공제", "본인을 기본공제 대상에 포함합니다.",
               &PayrollRates::showDeductSelf),
        toggle(F::hasSpouse, "배우자 공제", "배우자가 기본공제 대상이면 켭니다.",
               &PayrollRates::showHasSpouse),
        toggle(F::taxWithhold80, "소득세 원천징수 80%", "간이세액표 세액의 80%만 원천징수합니다.",
               nullptr),
        toggle(F::disabledSelf, "본인 장애인", "장애인 추가공제가 본인에게 적용됩니다.",
               &PayrollRates::showDisabledSelf),
        toggle(F::singleParent, "한부모 공제",
               "배우자가 없고 기본공제 자녀가 있는 경우. 부녀자 공제와 중복되지 않습니다.",
               &PayrollRates::showSingleParent),
        toggle(F::femaleHouseholder, "부녀자 공제",
               "여성 세대주 등. 종합소득이 설정 한도 이하일 때만 계산됩니다. 한부모와 중복 불가.",
               &PayrollRates::showFemaleHouseholder),

        personal(F::nationalId, "주민등록번호"),
        clearable(personal(F::birthDate, "생년월일", K::date)),
        personal(F::gender, "성별", K::dropdown),
        personal(F::mobile, "휴대폰"),
        personal(F::email, "이메일"),
        personal(F::zipCode, "우편번호"),
        personal(F::address1, "주소"),
        personal(F::address2, "상세주소"),
        personal(F::emergencyName, "비상연락 성명"),
        personal(F::emergencyPhone, "비상연락 전화"),
        personal(F::emergencyRelation, "관계"),
        personal(F::bank, "은행", K::dropdown),
        personal(F::accountNo, "계좌번호"),
        personal(F::accountHolder, "예금주"),
        personal(F::payCycle, "임금 형태", K::dropdown),
        amount(F::hourlyRate, "시급(원)"),
        amount(F::baseSalary, "월 기본급(원)"),
        amount(F::annualSalary, "연봉(원)"),
        required(personal(F::salaryFrom, "계약 시작일", K::date)),
    };
}

}  // namespace

// The static is initialised on the first call, and references to its rows stay valid until the
// program ends.
const std::vector<EmployeeFieldRow> &EmployeeFields::all() {
    static const std::vector<EmployeeFieldRow> rows = table();
    return rows;
}
