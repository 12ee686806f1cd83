/*
 * Looks up Korean display names for database tables and columns. One constant list holds both
 * kinds of entry; the first lookup turns it into a hash, and both public lookups read that hash
 * afterwards. A name that is not listed gives an empty string rather than an error, so a caller
 * has to handle the missing label itself.
 */
#include "db/field_labels.h"

#include <QHash>

namespace {

// Keys are plain char because they are ASCII identifiers; texts are UTF-16, the encoding QString
// stores, so the Korean needs no decoding when the hash is built. Both point to string literals,
// which live for the whole run.
struct Label {
    const char *key;
    const char16_t *text;
};

// "table.column" for a column, the bare table name for a row of the table.
constexpr Label kLabels[] = {
    {"departments", u"부서"},
    {"departments.code", u"부서 코드"},
    {"departments.name", u"부서 이름"},
    {"departments.parent_id", u"상위부서"},
    {"positions", u"직위"},
    {"positions.code", u"직위 코드"},
    {"positions.name", u"직위 이름"},
    {"positions.grade_level", u"직급"},
    {"employment_types", u"고용형태"},
    {"employment_types.code", u"고용형태 코드"},
    {"employment_types.name", u"고용형태 이름"},
    {"employees", u"사원"},
    {"employees.employee_no", u"사번"},
    {"employees.name", u"이름"},
    {"employees.department_id", u"부서"},
    {"employees.position_id", u"직위"},
    {"employees.hire_date", u"입사일"},
    {"employees.employment_type", u"고용형태"},
    {"employees.employment_status", u"재직 상태"},
    {"employee_status_history", u"재직 상태 이력"},
    {"leave_types", u"휴가 종류"},
    {"leave_types.code", u"휴가 종류 코드"},
    {"leave_types.name", u"휴가 종류 이름"},
    {"leave_requests", u"휴가 신청"},
    {"leave_requests.start_date", u"휴가 시작일"},
    {"leave_requests.end_date", u"휴가 종료일"},
    {"leave_requests.days", u"휴가 일수"},
    {"leave_balances", u"휴가 잔여일"},
    {"attendance_records", u"근태 기록"},
    {"attendance_records.work_date", u"근무일"},
    {"attendance_month_locks", u"근태 마감"},
    {"holidays", u"공휴일"},
    {"holidays.holiday_date", u"공휴일 날짜"},
    {"holidays.name", u"공휴일 이름"},
    {"allowance_types", u"수당"},
    {"allowance_types.code", u"수당 코드"},
    {"allowance_types.name", u"수당 이름"},
    {"deduction_types", u"공제"},
    {"deduction_types.code", u"공제 코드"},
    {"deduction_types.name", u"공제 이름"},
    {"payroll_periods", u"급여월"},
    {"payroll_periods.month", u"급여 달"},
    {"payrolls", u"급여명세"},
    {"payroll_items", u"급여 항목"},
    {"payroll_items.type_code", u"항목 코드"},
    {"payroll_items.type_name", u"항목 이름"},
    {"payroll_items.amount", u"금액"},
    {"app_users", u"작업자 계정"},
    {"app_users.username", u"작업자 이름"},
    {"app_users.email", u"메일 주소"},
    {"app_settings", u"설정"},
    {"audit_logs", u"감사 기록"},
    {"work_rules", u"근무 규칙"},
    {"employment_contracts", u"근로계약"},
    {"employment_contracts.contract_no", u"계약번호"},
    {"employment_contracts.start_date", u"계약 시작일"},
    {"evaluation_cycles", u"평가 회차"},
    {"evaluation_cycles.name", u"평가 회차 이름"},
    {"evaluation_criteria", u"평가 기준"},
    {"evaluation_criteria.code", u"평가 기준 코드"},
    {"evaluation_criteria.name", u"평가 기준 이름"},
    {"evaluations", u"평가"},
    {"evaluation_scores", u"평가 점수"},
    {"company_profile", u"회사 정보"},
    {"company_profile.name", u"회사 이름"},
    {"career_history", u"경력"},
    {"career_history.org_name", u"경력 회사 이름"},
    {"career_history.start_date", u"경력 시작일"},
    {"certificates", u"증명서"},
    {"pay_profiles", u"급여 설정"},
    {"payroll_settings", u"급여 요율"},
    {"year_end_settlements", u"연말정산"},
    {"electronic_signatures", u"전자서명"},
    {"saved_signatures", u"저장한 서명"},
    {"severance_settlements", u"퇴직금 정산"},
    {"leave_allowance_settlements", u"연차수당 정산"},
    {"access_lock_caps", u"화면 잠금 설정"},
    {"access_passwords", u"잠금 비밀번호"},
    {"access_position_caps", u"직위별 화면 권한"},
    {"access_employee_caps", u"사원별 화면 권한"},
    {"approvals", u"결재 문서"},
    {"approvals.title", u"결재 제목"},
    {"approvals.author_employee_id", u"기안자"},
    {"approvals.approver_employee_id", u"결재자"},
    {"pii_identities", u"신원 정보"},
    {"pii_contacts", u"연락처"},
    {"pii_bank_accounts", u"급여 계좌"},
    {"pii_bank_accounts.bank_code", u"은행"},
    {"pii_bank_accounts.account_no", u"계좌번호"},
    {"pii_bank_accounts.account_holder", u"예금주"},
    {"pii_salary_terms", u"급여 계약"},
    {"pii_salary_terms.effective_from", u"급여 적용일"},
    {"pii_fixed_allowances", u"고정 수당"},
};

// The hash is a function-local static: it is built on the first call, and C++ makes that
// initialisation happen once even when threads arrive together. Callers get a const reference to
// the one shared map, so nothing changes it after it is built.
const QHash<QString, QString> &labels() {
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> built;
        for (const Label &label : kLabels) {
            // insert replaces the value of a key that is already present, so of two rows with the
            // same key the later one would win without any notice.
            built.insert(QString::fromLatin1(label.key), QString::fromUtf16(label.text));
        }
        return built;
    }();
    return map;
}

}  // namespace

QString FieldLabels::column(QStringView table, QStringView column) {
    // Without this check an empty part would still form a key, such as ".name" or "employees.",
    // and be searched for.
    if (table.isEmpty() || column.isEmpty()) return QString();
    // Table "employees" and column "hire_date" become the key "employees.hire_date". The match is
    // exact and case-sensitive, so the names must be spelled as in the list.
    return labels().value(table.toString() + QLatin1Char('.') + column.toString());
}

// Uses the bare name as the key in the same hash, so a dotted "departments.code" passed here would
// find the column's label.
QString FieldLabels::table(QStringView table) { return labels().value(table.toString()); }
