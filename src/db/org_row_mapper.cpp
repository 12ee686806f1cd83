/*
 * Turns one result row into one record, reading columns by name, so the order of columns in a
 * select does not matter but their names and aliases do. The choice of helper carries the NULL
 * rule: the OrNull helpers keep a missing value as none, and a second argument gives the value to
 * use instead. The methods hold no state and run no queries; OrgRepository passes several of them
 * to mapRows as the per-row function.
 */
#include "db/org_row_mapper.h"

#include "db/db_utils.h"

namespace {

// Company texts that documents print even when an old row left them NULL.
const QString defaultCompanyName = QStringLiteral("Dorvik");
const QString defaultIssuerDept = QStringLiteral("인사팀");

}  // namespace

// The plain columns such as id and name must be the employee's own. A select that joins
// departments or positions has to alias their names to department_name and position_name, or the
// names clash.
Employee OrgRowMapper::employee(const SqlRow &row) {
    Employee e;
    e.id = asInt(row["id"]);
    e.employeeNo = asString(row["employee_no"]);
    e.name = asString(row["name"]);
    e.nameEn = asStringOrNull(row["name_en"]);
    e.departmentId = asInt(row["department_id"]);
    e.positionId = asInt(row["position_id"]);
    e.hireDate = asString(row["hire_date"]);
    e.probationEndDate = asStringOrNull(row["probation_end_date"]);
    e.resignDate = asStringOrNull(row["resign_date"]);
    e.employmentType = asString(row["employment_type"]);
    e.employmentStatus = asString(row["employment_status"]);
    e.jobTitle = asStringOrNull(row["job_title"]);
    e.workLocation = asStringOrNull(row["work_location"]);
    // A row without weekly hours counts as a 40-hour week.
    e.weeklyWorkHours = asDouble(row["weekly_work_hours"], 40.0);
    e.memo = asStringOrNull(row["memo"]);
    e.isActive = asBool(row["is_active"]);
    e.departmentName = asStringOrNull(row["department_name"]);
    e.positionName = asStringOrNull(row["position_name"]);
    return e;
}

// A none parentId marks a top department. It has to stay none and not become 0, because a saved
// record binds it back to parent_id, and the walk up the ancestors ends on NULL.
Department OrgRowMapper::department(const SqlRow &row) {
    Department d;
    d.id = asInt(row["id"]);
    d.code = asString(row["code"]);
    d.name = asString(row["name"]);
    d.parentId = asIntOrNull(row["parent_id"]);
    d.managerEmployeeId = asIntOrNull(row["manager_employee_id"]);
    d.sortOrder = asInt(row["sort_order"]);
    d.isActive = asBool(row["is_active"]);
    return d;
}

Position OrgRowMapper::position(const SqlRow &row) {
    Position p;
    p.id = asInt(row["id"]);
    p.code = asString(row["code"]);
    p.name = asString(row["name"]);
    p.gradeLevel = asInt(row["grade_level"]);
    p.isActive = asBool(row["is_active"]);
    return p;
}

// The description stays none when NULL, so saving a record that was read does not turn NULL into
// an empty text.
EmploymentType OrgRowMapper::employmentType(const SqlRow &row) {
    EmploymentType t;
    t.id = asInt(row["id"]);
    t.code = asString(row["code"]);
    t.name = asString(row["name"]);
    t.description = asStringOrNull(row["description"]);
    t.sortOrder = asInt(row["sort_order"]);
    t.isActive = asBool(row["is_active"]);
    return t;
}

// Only the two names and the issuer department have a fallback here. The other texts, the issuer
// name among them, do not take over the values of the placeholder profile that OrgRepository
// returns when there is no row at all.
CompanyProfile OrgRowMapper::company(const SqlRow &row) {
    CompanyProfile c;
    c.name = asString(row["name"], defaultCompanyName);
    c.nameEn = asString(row["name_en"], defaultCompanyName);
    c.businessNo = asString(row["business_no"]);
    c.address = asString(row["address"]);
    c.phone = asString(row["phone"]);
    c.issuerDept = asString(row["issuer_dept"], defaultIssuerDept);
    c.issuerName = asString(row["issuer_name"]);
    c.representative = asString(row["representative"]);
    c.businessType = asString(row["business_type"]);
    c.businessItem = asString(row["business_item"]);
    c.sealPng = asUint8ListOrNull(row["seal_png"]);
    return c;
}

// The end date may be none while the start date is read as a plain text, the column by which
// OrgRepository orders the entries.
CareerEntry OrgRowMapper::career(const SqlRow &row) {
    CareerEntry c;
    c.id = asInt(row["id"]);
    c.employeeId = asInt(row["employee_id"]);
    c.orgName = asString(row["org_name"]);
    c.departmentName = asStringOrNull(row["department_name"]);
    c.positionName = asStringOrNull(row["position_name"]);
    c.jobDescription = asStringOrNull(row["job_description"]);
    c.startDate = asString(row["start_date"]);
    c.endDate = asStringOrNull(row["end_date"]);
    c.note = asStringOrNull(row["note"]);
    return c;
}

CertificateIssue OrgRowMapper::certificate(const SqlRow &row) {
    // The issuer columns record who issued it; the record does not carry them.
    CertificateIssue c;
    c.id = asInt(row["id"]);
    c.employeeId = asInt(row["employee_id"]);
    c.certType = asString(row["cert_type"]);
    c.purpose = asStringOrNull(row["purpose"]);
    c.issuedDate = asString(row["issued_date"]);
    c.submitTo = asStringOrNull(row["submit_to"]);
    c.docNo = asStringOrNull(row["doc_no"]);
    // These two come from the joined employees row, not from the certificates table.
    c.employeeName = asStringOrNull(row["employee_name"]);
    c.employeeNo = asStringOrNull(row["employee_no"]);
    return c;
}
