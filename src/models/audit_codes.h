/*
 * Holds the text codes that audit rows store for their subject and their action, in two namespaces
 * with one constant per code. Each namespace ends with an array that gathers its constants for
 * code that needs the full set. The label tables in audit_labels.cpp are keyed on the same
 * constants, so a new code needs three additions: the constant, its place in the array and a label
 * row. Rows already written hold the text itself, so changing a string cuts them off from their
 * label, while renaming a constant does not.
 */
#pragma once

#include <array>

// What an audit row is about (`audit_logs.entity_type`), in lower snake case.
namespace AuditEntity {
// Being inline, each constant is one object in the whole program, however many sources include
// this header.
inline constexpr char appUser[] = "app_user";
// Payroll has three levels: the month, one payroll within it and a single line. An action goes
// with the level it touches, so PAYROLL_CONFIRM is noted with the period and PAYROLL_LINE_EDIT
// with the item.
inline constexpr char payrollPeriod[] = "payroll_period";
inline constexpr char payroll[] = "payroll";
inline constexpr char payrollItem[] = "payroll_item";
inline constexpr char employee[] = "employee";
inline constexpr char leaveBalance[] = "leave_balance";
inline constexpr char leaveRequest[] = "leave_request";
inline constexpr char holiday[] = "holiday";
// Attendance records and whole months are separate subjects. Closing a month is noted under
// attendance_month, so a search for attendance alone does not find it.
inline constexpr char attendance[] = "attendance";
inline constexpr char yearEnd[] = "year_end";
inline constexpr char severance[] = "severance";
inline constexpr char leaveAllowance[] = "leave_allowance";
// The same name exists in AuditAction with the text E_SIGN, as leaveRequest does with
// LEAVE_REQUEST, so code using both sets has to name the namespace.
inline constexpr char eSign[] = "e_sign";
inline constexpr char database[] = "database";
inline constexpr char approval[] = "approval";
inline constexpr char attendanceMonth[] = "attendance_month";
inline constexpr char certificate[] = "certificate";
inline constexpr char careerHistory[] = "career_history";
// The element type is deduced as a const char pointer, since the differently sized char arrays
// decay, and the length comes from the list. A constant left out here still compiles but is absent
// from any loop over the array.
inline constexpr std::array values{
    appUser,      payrollPeriod, payroll,    payrollItem,     employee,    leaveBalance,
    leaveRequest, holiday,       attendance, yearEnd,         severance,   leaveAllowance,
    eSign,        database,      approval,   attendanceMonth, certificate, careerHistory};
}  // namespace AuditEntity

// What was done (`audit_logs.action`); the entity each is written with is noted.
namespace AuditAction {
// Upper case here against lower case for entities keeps the two kinds of code apart even where the
// words match, as in LEAVE_REQUEST and leave_request.
inline constexpr char payrollCalculate[] = "PAYROLL_CALCULATE";      // payroll_period
inline constexpr char payrollConfirm[] = "PAYROLL_CONFIRM";          // payroll_period
inline constexpr char payrollUnconfirm[] = "PAYROLL_UNCONFIRM";      // payroll_period
inline constexpr char payrollPaid[] = "PAYROLL_PAID";                // payroll_period
// An edit names the changed line, while adding, deleting and recalculating name the payroll that
// holds the lines.
inline constexpr char payrollLineEdit[] = "PAYROLL_LINE_EDIT";       // payroll_item
inline constexpr char payrollLineAdd[] = "PAYROLL_LINE_ADD";         // payroll
inline constexpr char payrollLineDelete[] = "PAYROLL_LINE_DELETE";   // payroll
inline constexpr char payrollLineRecalc[] = "PAYROLL_LINE_RECALC";   // payroll
inline constexpr char employeeCreate[] = "EMPLOYEE_CREATE";          // employee
inline constexpr char employeeUpdate[] = "EMPLOYEE_UPDATE";          // employee
// Shares its entity with EMPLOYEE_CREATE and EMPLOYEE_UPDATE, so only the action tells an import
// from those.
inline constexpr char employeeImport[] = "EMPLOYEE_IMPORT";          // employee (roster import)
inline constexpr char leaveGrant[] = "LEAVE_GRANT";                  // leave_balance
inline constexpr char leaveStatutory[] = "LEAVE_STATUTORY";          // leave_balance
inline constexpr char leaveRequest[] = "LEAVE_REQUEST";              // leave_request
inline constexpr char leaveReview[] = "LEAVE_REVIEW";                // leave_request
inline constexpr char leaveCancel[] = "LEAVE_CANCEL";                // leave_request
inline constexpr char holidaySeed[] = "HOLIDAY_SEED";                // holiday
inline constexpr char sessionActor[] = "SESSION_ACTOR";              // app_user
inline constexpr char clockIn[] = "CLOCK_IN";                        // attendance
inline constexpr char clockOut[] = "CLOCK_OUT";                      // attendance
inline constexpr char yearEndCalculate[] = "YEAR_END_CALCULATE";     // year_end
inline constexpr char yearEndConfirm[] = "YEAR_END_CONFIRM";         // year_end
inline constexpr char severanceCalculate[] = "SEVERANCE_CALCULATE";  // severance
inline constexpr char severanceConfirm[] = "SEVERANCE_CONFIRM";      // severance
inline constexpr char leaveAllowanceCalculate[] = "LEAVE_ALLOWANCE_CALCULATE";  // leave_allowance
inline constexpr char leaveAllowanceConfirm[] = "LEAVE_ALLOWANCE_CONFIRM";      // leave_allowance
// Unlike year-end and severance, leave allowance has a third step, posting, with a code of its
// own.
inline constexpr char leaveAllowancePost[] = "LEAVE_ALLOWANCE_POST";            // leave_allowance
inline constexpr char eSign[] = "E_SIGN";                                       // e_sign
inline constexpr char seed[] = "SEED";                            // database (sample company)
// AuditEntity has no code for pay profiles, so the employee stands as the subject.
inline constexpr char payProfileUpdate[] = "PAY_PROFILE_UPDATE";  // employee (insurance settings)
// Kept for old rows; nothing writes these any more.
inline constexpr char login[] = "LOGIN";
inline constexpr char logout[] = "LOGOUT";
inline constexpr char adminRegister[] = "ADMIN_REGISTER";
inline constexpr char userCreate[] = "USER_CREATE";
inline constexpr char requestApproval[] = "REQUEST_APPROVAL";             // approval
inline constexpr char reviewApproval[] = "REVIEW_APPROVAL";               // approval
inline constexpr char attendanceSave[] = "ATTENDANCE_SAVE";               // attendance
// Goes with the month, not with the day's record as ATTENDANCE_SAVE does.
inline constexpr char attendanceFillAbsent[] = "ATTENDANCE_FILL_ABSENT";  // attendance_month
inline constexpr char attendanceLock[] = "ATTENDANCE_LOCK";               // attendance_month
inline constexpr char attendanceUnlock[] = "ATTENDANCE_UNLOCK";           // attendance_month
inline constexpr char issueCertificate[] = "ISSUE_CERTIFICATE";           // certificate
inline constexpr char careerSave[] = "CAREER_SAVE";                       // career_history
inline constexpr char careerDelete[] = "CAREER_DELETE";                   // career_history
// Has to list each constant above once to serve as the full set. The order has no effect on
// labels, which are searched in their own table.
inline constexpr std::array values{payrollCalculate,
                                   payrollConfirm,
                                   payrollUnconfirm,
                                   payrollPaid,
                                   payrollLineEdit,
                                   payrollLineAdd,
                                   payrollLineDelete,
                                   payrollLineRecalc,
                                   employeeCreate,
                                   employeeUpdate,
                                   employeeImport,
                                   leaveGrant,
                                   leaveStatutory,
                                   leaveRequest,
                                   leaveReview,
                                   leaveCancel,
                                   holidaySeed,
                                   sessionActor,
                                   clockIn,
                                   clockOut,
                                   yearEndCalculate,
                                   yearEndConfirm,
                                   severanceCalculate,
                                   severanceConfirm,
                                   leaveAllowanceCalculate,
                                   leaveAllowanceConfirm,
                                   leaveAllowancePost,
                                   eSign,
                                   seed,
                                   payProfileUpdate,
                                   login,
                                   logout,
                                   adminRegister,
                                   userCreate,
                                   requestApproval,
                                   reviewApproval,
                                   attendanceSave,
                                   attendanceFillAbsent,
                                   attendanceLock,
                                   attendanceUnlock,
                                   issueCertificate,
                                   careerSave,
                                   careerDelete};
}  // namespace AuditAction
