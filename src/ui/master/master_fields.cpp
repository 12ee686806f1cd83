/*
 * Holds the label, input kind and store column of every master form field, one constant table per
 * form. Callers pass an enumerator to masterField(); its enum type selects the overload and with
 * it the table, and find() returns the matching entry. A new enumerator needs a row in its table,
 * and a new form needs an enum, a table and an overload.
 */
#include "ui/master/master_fields.h"

#include <cstdlib>

namespace {

using Kind = MasterFieldKind;

// Ties an enumerator to its entry. It stays a plain aggregate so that the tables can be written as
// nested braces.
template <typename Field>
struct Row {
    Field field;
    MasterField entry;
};

// The row's entry: it lives as long as the program, so the dialog may key its widgets by it.
template <typename Field, std::size_t N>
const MasterField &find(const Row<Field> (&rows)[N], Field field) {
    // Matches by the enumerator, not by position, so rows may stand in another order than the
    // enum. N is deduced from the table, which leaves no count to maintain.
    for (const Row<Field> &row : rows) {
        if (row.field == field) return row.entry;
    }
    // A forgotten row still compiles; it ends the program here when that field is first looked up.
    std::abort();  // every enumerator has its row
}

// The third value is the column a store refusal is matched by. Rows without it get nullptr from
// the struct's default, so readers of column must expect null.
const Row<DepartmentField> kDepartment[] = {
    {DepartmentField::code, {"부서코드", Kind::text, "code"}},
    {DepartmentField::name, {"부서명", Kind::text, "name"}},
    {DepartmentField::parent, {"상위부서", Kind::choice}},
    {DepartmentField::sortOrder, {"정렬", Kind::text}},
    {DepartmentField::active, {"사용", Kind::toggle}},
};

const Row<PositionField> kPosition[] = {
    {PositionField::code, {"직위코드", Kind::text, "code"}},
    {PositionField::name, {"직위명", Kind::text, "name"}},
    {PositionField::gradeLevel, {"직급(작을수록 상위)", Kind::text}},
    {PositionField::active, {"사용", Kind::toggle}},
};

const Row<EmploymentTypeField> kEmploymentType[] = {
    {EmploymentTypeField::code, {"코드 (영문)", Kind::text, "code"}},
    {EmploymentTypeField::name, {"이름", Kind::text, "name"}},
    {EmploymentTypeField::description, {"설명/계약서 종류", Kind::text}},
    {EmploymentTypeField::sortOrder, {"정렬", Kind::text}},
    {EmploymentTypeField::active, {"사용", Kind::toggle}},
};

// One table serves several forms, so a label changed here changes in each form that shows the
// field. A form may leave rows unused.
const Row<PayCodeField> kPayCode[] = {
    {PayCodeField::code, {"코드 (영문)", Kind::text, "code"}},
    {PayCodeField::name, {"이름", Kind::text, "name"}},
    {PayCodeField::description, {"설명", Kind::text}},
    {PayCodeField::taxable, {"과세", Kind::toggle}},
    {PayCodeField::fixed, {"고정 수당", Kind::toggle}},
    {PayCodeField::statutory, {"법정 공제", Kind::toggle}},
    {PayCodeField::defaultDays, {"기본 일수 (선택)", Kind::text}},
    {PayCodeField::paid, {"유급", Kind::toggle}},
    {PayCodeField::deductsAnnual, {"연차에서 차감", Kind::toggle}},
    {PayCodeField::active, {"사용", Kind::toggle}},
};

// The column is the store's own spelling and need not equal the enumerator: date goes with
// "holiday_date".
const Row<HolidayField> kHoliday[] = {
    {HolidayField::date, {"날짜", Kind::date, "holiday_date"}},
    {HolidayField::name, {"이름", Kind::text, "name"}},
    {HolidayField::paid, {"유급", Kind::toggle}},
};

// No row has a column, so no refusal can be traced to a company field through this table.
const Row<CompanyField> kCompany[] = {
    {CompanyField::name, {"상호", Kind::text}},
    {CompanyField::nameEn, {"영문상호", Kind::text}},
    {CompanyField::representative, {"대표자", Kind::text}},
    {CompanyField::businessNo, {"사업자등록번호", Kind::text}},
    {CompanyField::businessType, {"업태", Kind::text}},
    {CompanyField::businessItem, {"종목", Kind::text}},
    {CompanyField::address, {"소재지", Kind::text}},
    {CompanyField::phone, {"전화번호", Kind::text}},
    {CompanyField::issuerDept, {"발급부서", Kind::text}},
    {CompanyField::issuerName, {"담당자", Kind::text}},
};

// The label tells the user the range and that 31 means the month's last day; the entry itself
// carries no limits.
const Row<PayDayField> kPayDay[] = {
    {PayDayField::day, {"지급일 (1–31, 31=말일)", Kind::text}},
    {PayDayField::month, {"지급 월", Kind::choice}},
};

// Minutes and hours here are plain text inputs, so the code reading them has to turn them into
// numbers; only start and end use the time kind.
const Row<WorkRuleField> kWorkRule[] = {
    {WorkRuleField::employee, {"사원", Kind::choice}},
    {WorkRuleField::start, {"출근", Kind::time}},
    {WorkRuleField::end, {"퇴근", Kind::time}},
    {WorkRuleField::breakMinutes, {"휴게(분)", Kind::text}},
    {WorkRuleField::lateGrace, {"지각 유예(분)", Kind::text}},
    {WorkRuleField::weeklyHours, {"주 소정시간", Kind::text}},
};

}  // namespace

// Enumerators with the same name, such as code, cannot be mixed up, because each enum class has
// its own overload. masterField(HolidayField::date) searches kHoliday and returns the entry
// labelled "날짜".
const MasterField &masterField(DepartmentField field) { return find(kDepartment, field); }
const MasterField &masterField(PositionField field) { return find(kPosition, field); }
const MasterField &masterField(EmploymentTypeField field) { return find(kEmploymentType, field); }
const MasterField &masterField(PayCodeField field) { return find(kPayCode, field); }
const MasterField &masterField(HolidayField field) { return find(kHoliday, field); }
const MasterField &masterField(CompanyField field) { return find(kCompany, field); }
const MasterField &masterField(PayDayField field) { return find(kPayDay, field); }
const MasterField &masterField(WorkRuleField field) { return find(kWorkRule, field); }
