/*
 * Copies database rows into contract, evaluation and approval records, column by column and by
 * name. Each function depends only on the row it is given, so the functions can be called in any
 * order and serve as the mapping argument of mapRows. Columns that may be empty go through the
 * OrNull helpers and stay absent, while required ones become plain values, some with a fallback
 * given here. Date and time columns are carried as text without being parsed.
 */
#include "db/personnel_doc_row_mapper.h"

#include "db/db_utils.h"

#include <cmath>

namespace {

// Keeps a missing score apart from a score of zero. A stored integer 4 becomes 4.0, while NULL,
// text, infinity and NaN all give none, so later arithmetic never meets a value that is not
// finite.
std::optional<double> realOrNull(const SqlValue &value) {
    if (value.isReal() && std::isfinite(value.toReal())) return value.toReal();
    if (value.isInt()) return static_cast<double>(value.toInt());
    return std::nullopt;
}

}  // namespace

// Needs a row that carries the contract's own columns; the employee's name and number come from a
// join and remain optional in the record.
EmploymentContract PersonnelDocRowMapper::contract(const SqlRow &row) {
    EmploymentContract c;
    c.id = asInt(row["id"]);
    c.employeeId = asInt(row["employee_id"]);
    c.contractNo = asString(row["contract_no"]);
    c.contractType = asString(row["contract_type"]);
    c.title = asString(row["title"], QStringLiteral("근로계약서"));
    c.startDate = asString(row["start_date"]);
    // An open-ended contract keeps no end date at all, so callers must test for its presence
    // before comparing dates.
    c.endDate = asStringOrNull(row["end_date"]);
    c.probationEndDate = asStringOrNull(row["probation_end_date"]);
    // The working-time fallbacks agree with each other and with the seeded work rule: 09:00 to
    // 18:00 less a one-hour break is 8 hours, and five days of that make 40.
    c.weeklyHours = asDouble(row["weekly_hours"], 40.0);
    c.workDays = asString(row["work_days"], QStringLiteral("1,2,3,4,5"));
    c.workStartTime = asString(row["work_start_time"], QStringLiteral("09:00"));
    c.workEndTime = asString(row["work_end_time"], QStringLiteral("18:00"));
    c.workLocation = asStringOrNull(row["work_location"]);
    c.jobDescription = asStringOrNull(row["job_description"]);
    c.signedDate = asStringOrNull(row["signed_date"]);
    c.status = asString(row["status"]);
    c.note = asStringOrNull(row["note"]);
    c.employeeName = asStringOrNull(row["employee_name"]);
    c.employeeNo = asStringOrNull(row["employee_no"]);
    c.createdAt = asString(row["created_at"]);
    return c;
}

// The start and end dates are both required here, unlike a contract's end date.
EvaluationCycle PersonnelDocRowMapper::cycle(const SqlRow &row) {
    EvaluationCycle c;
    c.id = asInt(row["id"]);
    c.year = asInt(row["year"]);
    c.name = asString(row["name"]);
    c.startDate = asString(row["start_date"]);
    c.endDate = asString(row["end_date"]);
    c.status = asString(row["status"]);
    return c;
}

EvaluationCriterion PersonnelDocRowMapper::criterion(const SqlRow &row) {
    EvaluationCriterion c;
    c.id = asInt(row["id"]);
    c.name = asString(row["name"]);
    c.weight = asInt(row["weight"]);
    // The fallback of 5 is the maximum score the seeding gives its own criteria.
    c.maxScore = asInt(row["max_score"], 5);
    return c;
}

Evaluation PersonnelDocRowMapper::evaluation(const SqlRow &row) {
    Evaluation e;
    e.id = asInt(row["id"]);
    e.employeeId = asInt(row["employee_id"]);
    // An evaluation may have no evaluator yet, so this id is optional while the evaluated
    // employee's is not.
    e.evaluatorEmployeeId = asIntOrNull(row["evaluator_employee_id"]);
    e.status = asString(row["status"]);
    // Read through realOrNull, so an evaluation without an overall score is not shown as one
    // scored 0.
    e.overallScore = realOrNull(row["overall_score"]);
    e.overallGrade = asStringOrNull(row["overall_grade"]);
    e.comment = asStringOrNull(row["comment"]);
    e.confirmedAt = asStringOrNull(row["confirmed_at"]);
    e.employeeName = asStringOrNull(row["employee_name"]);
    return e;
}

// Carries only the criterion and its score; the caller has to know which evaluation the row
// belongs to.
EvaluationScore PersonnelDocRowMapper::score(const SqlRow &row) {
    EvaluationScore s;
    s.criterionId = asInt(row["criterion_id"]);
    s.score = asDouble(row["score"]);
    return s;
}

// Author and approver are required ids, whereas the reference person may be absent; the three
// names are optional because they come from joins.
ApprovalRequest PersonnelDocRowMapper::approval(const SqlRow &row) {
    ApprovalRequest a;
    a.id = asInt(row["id"]);
    a.docNo = asString(row["doc_no"]);
    a.category = asString(row["category"]);
    a.docType = asString(row["doc_type"]);
    a.title = asString(row["title"]);
    a.body = asStringOrNull(row["body"]);
    a.authorEmployeeId = asInt(row["author_employee_id"]);
    a.authorName = asStringOrNull(row["author_name"]);
    a.referenceEmployeeId = asIntOrNull(row["reference_employee_id"]);
    a.referenceName = asStringOrNull(row["reference_name"]);
    a.approverEmployeeId = asInt(row["approver_employee_id"]);
    a.approverName = asStringOrNull(row["approver_name"]);
    a.priority = asString(row["priority"]);
    a.status = asString(row["status"]);
    a.reviewComment = asStringOrNull(row["review_comment"]);
    a.createdAt = asString(row["created_at"]);
    return a;
}
