#pragma once

#include <QString>

#include <array>

// The codes rows store for states, kinds and categories. They are plain character
// constants (usable during static initialisation, convertible to QString); each
// vocabulary's `values` lists its codes in the order screens offer them.

namespace PayrollPeriodStatus {
inline constexpr char open[] = "OPEN";  // not calculated yet, or withdrawn by reopened attendance
inline constexpr char calculated[] = "CALCULATED";  // payrolls generated, still editable
inline constexpr char confirmed[] = "CONFIRMED";    // confirmed with a signature; read-only
inline constexpr char paid[] = "PAID";              // wages paid; read-only, never reopened
inline constexpr char locked[] = "LOCKED";  // read-only and treated as paid; nothing sets it
inline constexpr std::array values{open, calculated, confirmed, paid, locked};
}  // namespace PayrollPeriodStatus

// The one test of "read-only" for pay months and payrolls; exact, letter case counts.
inline bool isPayrollPeriodLocked(const QString &status) {
    return status == PayrollPeriodStatus::confirmed || status == PayrollPeriodStatus::paid ||
           status == PayrollPeriodStatus::locked;
}

namespace PayrollStatus {
inline constexpr char draft[] = "DRAFT";
inline constexpr char confirmed[] = "CONFIRMED";
inline constexpr char paid[] = "PAID";  // allowed by the schema, never set
inline constexpr std::array values{draft, confirmed, paid};
}  // namespace PayrollStatus

// Leave allowance, severance and year-end settlements.
namespace SettlementStatus {
inline constexpr char draft[] = "DRAFT";  // allowed by the schema, never written
inline constexpr char calculated[] = "CALCULATED";
inline constexpr char confirmed[] = "CONFIRMED";  // read-only from then on
inline constexpr std::array values{draft, calculated, confirmed};
}  // namespace SettlementStatus

namespace LeaveAllowanceKind {
inline constexpr char yearEnd[] = "YEAR_END";         // at the end of the leave year
inline constexpr char resignation[] = "RESIGNATION";  // on leaving
inline constexpr std::array values{yearEnd, resignation};
}  // namespace LeaveAllowanceKind

namespace SeveranceKind {
inline constexpr char final[] = "FINAL";      // on leaving
inline constexpr char interim[] = "INTERIM";  // the next service period starts the day after
inline constexpr std::array values{final, interim};
}  // namespace SeveranceKind

namespace PayLineKind {
inline constexpr char allowance[] = "ALLOWANCE";  // summed into gross pay
inline constexpr char deduction[] = "DEDUCTION";  // summed into the total deduction
inline constexpr char employer[] = "EMPLOYER";    // employer's share, in neither
inline constexpr std::array values{allowance, deduction, employer};
}  // namespace PayLineKind

namespace PayLineCode {
inline constexpr char base[] = "BASE";  // always the first line
inline constexpr char wh[] = "WH";
inline constexpr char meal[] = "MEAL";
inline constexpr char transport[] = "TRANSPORT";
inline constexpr char ot[] = "OT";
inline constexpr char night[] = "NIGHT";
inline constexpr char holiday[] = "HOLIDAY";
inline constexpr char annualLeave[] = "ANNUAL_LEAVE";  // posted by hand from a settlement
inline constexpr char adj[] = "ADJ";                   // manual adjustment, earning or deduction
inline constexpr char np[] = "NP";
inline constexpr char hi[] = "HI";
inline constexpr char ltc[] = "LTC";
inline constexpr char ei[] = "EI";
inline constexpr char it[] = "IT";
inline constexpr char lit[] = "LIT";
inline constexpr char npEr[] = "NP_ER";
inline constexpr char hiEr[] = "HI_ER";
inline constexpr char ltcEr[] = "LTC_ER";
inline constexpr char eiEr[] = "EI_ER";
inline constexpr char eiStab[] = "EI_STAB";
inline constexpr char wc[] = "WC";
// Recomputed from the earning lines whenever a payroll's lines change.
inline constexpr std::array statutory{np,   hi,   ltc,   ei,   it,     lit,
                                      npEr, hiEr, ltcEr, eiEr, eiStab, wc};
// Never taken over from a fixed allowance of the catalogue.
inline constexpr std::array reserved{base, wh, meal, transport, ot, night, holiday, annualLeave};
}  // namespace PayLineCode

// The names the system writes beside each pay line code.
namespace PayLineName {
inline constexpr char base[] = "기본급";
inline constexpr char wh[] = "주휴수당";
inline constexpr char meal[] = "식대";
inline constexpr char transport[] = "교통비";
inline constexpr char ot[] = "연장수당";
inline constexpr char night[] = "야간수당";
inline constexpr char holiday[] = "휴일수당";
inline constexpr char annualLeave[] = "연차수당";
inline constexpr char adj[] = "조정";  // when an adjustment is given no label
inline constexpr char np[] = "국민연금";
inline constexpr char hi[] = "건강보험";
inline constexpr char ltc[] = "장기요양";
inline constexpr char ei[] = "고용보험";
inline constexpr char it[] = "소득세";
inline constexpr char lit[] = "지방소득세";
inline constexpr char npEr[] = "국민연금(회사)";
inline constexpr char hiEr[] = "건강보험(회사)";
inline constexpr char ltcEr[] = "장기요양(회사)";
inline constexpr char eiEr[] = "고용보험(회사)";
inline constexpr char eiStab[] = "고용안정";
inline constexpr char wc[] = "산재보험";
}  // namespace PayLineName

namespace TaxType {
inline constexpr char earned[] = "EARNED";      // simplified earned-income withholding; default
inline constexpr char none[] = "NONE";          // no income tax
inline constexpr char other[] = "OTHER";        // flat other-income rate
inline constexpr char business[] = "BUSINESS";  // flat business-income rate
inline constexpr std::array values{earned, none, other, business};
}  // namespace TaxType

// The choice of a list filter that keeps every value; never stored.
namespace ListFilter {
inline constexpr char all[] = "ALL";
}  // namespace ListFilter

namespace PayCycle {
inline constexpr char monthly[] = "MONTHLY";  // default
inline constexpr char hourly[] = "HOURLY";
inline constexpr std::array values{monthly, hourly};
// Read and labelled where a term carries it, never offered for a new one.
inline constexpr char annual[] = "ANNUAL";
}  // namespace PayCycle

namespace Currency {
inline constexpr char krw[] = "KRW";  // the only value written
}  // namespace Currency

namespace Nationality {
inline constexpr char korea[] = "KR";  // default
}  // namespace Nationality

namespace Gender {
inline constexpr char male[] = "M";
inline constexpr char female[] = "F";
inline constexpr char other[] = "OTHER";
inline constexpr std::array values{male, female, other};
}  // namespace Gender

// No CHECK holds these: the catalogue seeds the seven, the operator may add more.
namespace EmploymentTypeCode {
inline constexpr char regular[] = "REGULAR";
inline constexpr char contract[] = "CONTRACT";
inline constexpr char partTime[] = "PART_TIME";
inline constexpr char shortTime[] = "SHORT_TIME";
inline constexpr char daily[] = "DAILY";
inline constexpr char foreign[] = "FOREIGN";
inline constexpr char intern[] = "INTERN";
inline constexpr std::array values{regular, contract, partTime, shortTime, daily, foreign, intern};
// Employee list filter only, never stored: every employment type.
inline constexpr auto &filterAll = ListFilter::all;
}  // namespace EmploymentTypeCode

namespace EmploymentStatus {
inline constexpr char active[] = "ACTIVE";
inline constexpr char leave[] = "LEAVE";  // leave of absence
inline constexpr char resigned[] = "RESIGNED";
inline constexpr std::array values{active, leave, resigned};
// Employee list filter only, never stored: every status.
inline constexpr auto &filterAll = ListFilter::all;
}  // namespace EmploymentStatus

namespace LeaveTypeCode {
inline constexpr char annual[] =
    "ANNUAL";  // statutory grants, carry-over and the unused-leave allowance
inline constexpr char sick[] = "SICK";
inline constexpr char family[] = "FAMILY";
inline constexpr char unpaid[] = "UNPAID";
inline constexpr char comp[] = "COMP";  // compensatory leave
inline constexpr char maternity[] = "MATERNITY";
inline constexpr char parental[] = "PARENTAL";
inline constexpr char menstrual[] = "MENSTRUAL";
inline constexpr std::array values{annual, sick,      family,   unpaid,
                                   comp,   maternity, parental, menstrual};
}  // namespace LeaveTypeCode

namespace LeaveRequestStatus {
inline constexpr char pending[] = "PENDING";
inline constexpr char approved[] = "APPROVED";
inline constexpr char rejected[] = "REJECTED";
inline constexpr char cancelled[] = "CANCELLED";
inline constexpr std::array values{pending, approved, rejected, cancelled};
// Request list filter only, never stored: every status.
inline constexpr auto &filterAll = ListFilter::all;
}  // namespace LeaveRequestStatus

// The day part of a leave request (`half_day`).
namespace HalfDay {
inline constexpr char full[] = "FULL";  // whole days; default
inline constexpr char am[] = "AM";      // the morning off
inline constexpr char pm[] = "PM";      // the afternoon off
inline constexpr std::array values{full, am, pm};
}  // namespace HalfDay

namespace AttendanceStatus {
inline constexpr char normal[] = "NORMAL";
inline constexpr char late[] = "LATE";
inline constexpr char earlyLeave[] = "EARLY_LEAVE";
inline constexpr char absent[] = "ABSENT";
inline constexpr char leave[] = "LEAVE";
inline constexpr char holiday[] = "HOLIDAY";
inline constexpr std::array values{normal, late, earlyLeave, absent, leave, holiday};
}  // namespace AttendanceStatus

namespace AttendanceSource {
inline constexpr char manual[] = "MANUAL";  // entered by hand; default
inline constexpr char punch[] = "PUNCH";    // written by clock-in and clock-out
inline constexpr std::array values{manual, punch};
}  // namespace AttendanceSource

namespace ContractType {
inline constexpr char probation[] = "PROBATION";
inline constexpr char regular[] = "REGULAR";
inline constexpr char fixedTerm[] = "FIXED_TERM";
inline constexpr char partTime[] = "PART_TIME";
inline constexpr char intern[] = "INTERN";
inline constexpr std::array values{probation, regular, fixedTerm, partTime, intern};
}  // namespace ContractType

namespace ContractStatus {
inline constexpr char draft[] = "DRAFT";
inline constexpr char active[] = "ACTIVE";
inline constexpr char expired[] = "EXPIRED";
inline constexpr char terminated[] = "TERMINATED";
inline constexpr std::array values{draft, active, expired, terminated};
}  // namespace ContractStatus

namespace EvaluationStatus {
inline constexpr char draft[] = "DRAFT";
inline constexpr char submitted[] = "SUBMITTED";
inline constexpr char confirmed[] = "CONFIRMED";
inline constexpr std::array values{draft, submitted, confirmed};
}  // namespace EvaluationStatus

namespace EvaluationCycleStatus {
inline constexpr char open[] = "OPEN";
inline constexpr char closed[] = "CLOSED";
inline constexpr std::array values{open, closed};
}  // namespace EvaluationCycleStatus

namespace OverallGrade {
inline constexpr char s[] = "S";
inline constexpr char a[] = "A";
inline constexpr char b[] = "B";
inline constexpr char c[] = "C";
inline constexpr char d[] = "D";
inline constexpr std::array values{s, a, b, c, d};
}  // namespace OverallGrade

namespace ApprovalCategory {
inline constexpr char wait[] = "WAIT";
inline constexpr char general[] = "GENERAL";  // default
inline constexpr char reference[] = "REFERENCE";
inline constexpr std::array values{wait, general, reference};
}  // namespace ApprovalCategory

// No CHECK holds these.
namespace ApprovalDocType {
inline constexpr char purchase[] = "PURCHASE";
inline constexpr char leave[] = "LEAVE";
inline constexpr char salary[] = "SALARY";
inline constexpr char weekly[] = "WEEKLY";
inline constexpr char simple[] = "SIMPLE";
inline constexpr char other[] = "OTHER";
inline constexpr std::array values{purchase, leave, salary, weekly, simple, other};
}  // namespace ApprovalDocType

namespace ApprovalPriority {
inline constexpr char urgent[] = "URGENT";
inline constexpr char high[] = "HIGH";
inline constexpr char normal[] = "NORMAL";  // default
inline constexpr char low[] = "LOW";
inline constexpr std::array values{urgent, high, normal, low};
}  // namespace ApprovalPriority

namespace ApprovalStatus {
inline constexpr char pending[] = "PENDING";  // default
inline constexpr char inProgress[] = "IN_PROGRESS";
inline constexpr char approved[] = "APPROVED";
inline constexpr char rejected[] = "REJECTED";
inline constexpr std::array values{pending, inProgress, approved, rejected};
}  // namespace ApprovalStatus

namespace CertificateType {
inline constexpr char employment[] = "EMPLOYMENT";
inline constexpr char career[] = "CAREER";
inline constexpr char resignation[] = "RESIGNATION";
inline constexpr std::array values{employment, career, resignation};
}  // namespace CertificateType

// What a signature belongs to (`document_type`, no CHECK). The document id is the row id
// of the signed record (an employee id for certificates); the document key is empty,
// except for certificates, where it holds the certificate type.
namespace SignatureDocumentType {
inline constexpr char contract[] = "CONTRACT";               // signers COMPANY, EMPLOYEE
inline constexpr char certificate[] = "CERTIFICATE";         // signer ISSUER
inline constexpr char payslip[] = "PAYSLIP";                 // signer EMPLOYEE; id of the payroll
inline constexpr char evaluation[] = "EVALUATION";           // signer EVALUATOR
inline constexpr char payrollPeriod[] = "PAYROLL_PERIOD";    // signers APPROVER, UNCONFIRM
inline constexpr char yearEnd[] = "YEAR_END";                // signer APPROVER
inline constexpr char severance[] = "SEVERANCE";             // signer APPROVER
inline constexpr char leaveAllowance[] = "LEAVE_ALLOWANCE";  // signer APPROVER
inline constexpr std::array values{contract,      certificate, payslip,   evaluation,
                                   payrollPeriod, yearEnd,     severance, leaveAllowance};
}  // namespace SignatureDocumentType

namespace SignerRole {
inline constexpr char company[] = "COMPANY";
inline constexpr char employee[] = "EMPLOYEE";
inline constexpr char issuer[] = "ISSUER";
inline constexpr char evaluator[] = "EVALUATOR";
inline constexpr char approver[] = "APPROVER";    // confirmation
inline constexpr char unconfirm[] = "UNCONFIRM";  // reopening of a pay month
inline constexpr std::array values{company, employee, issuer, evaluator, approver, unconfirm};
}  // namespace SignerRole

namespace AppUserRole {
inline constexpr char admin[] = "ADMIN";
inline constexpr char hr[] = "HR";
inline constexpr char payroll[] = "PAYROLL";
inline constexpr char viewer[] = "VIEWER";
inline constexpr std::array values{admin, hr, payroll, viewer};
}  // namespace AppUserRole

// Whose key an access-lock password is (`access_passwords.scope_type`, no CHECK). The scope id
// is empty for the administrator, the capability for CAP, the row id for POSITION and EMPLOYEE.
namespace AccessScope {
inline constexpr char admin[] = "ADMIN";        // opens every locked capability and the lock itself
inline constexpr char capability[] = "CAP";     // opens its one capability
inline constexpr char position[] = "POSITION";  // opens what the position is allowed
inline constexpr char employee[] = "EMPLOYEE";  // opens what the employee may use
inline constexpr std::array values{admin, capability, position, employee};
}  // namespace AccessScope

// Seeded organisation codes; these are catalogues, so other codes may exist.
namespace DepartmentCode {
inline constexpr char hq[] = "HQ";
inline constexpr char dev[] = "DEV";
inline constexpr char hr[] = "HR";
inline constexpr char fin[] = "FIN";
inline constexpr char sales[] = "SALES";
inline constexpr std::array values{hq, dev, hr, fin, sales};
}  // namespace DepartmentCode

namespace PositionCode {
inline constexpr char ceo[] = "CEO";
inline constexpr char dir[] = "DIR";
inline constexpr char gm[] = "GM";
inline constexpr char mgr[] = "MGR";
inline constexpr char ast[] = "AST";
inline constexpr char staff[] = "STAFF";
inline constexpr char intern[] = "INTERN";
inline constexpr std::array values{ceo, dir, gm, mgr, ast, staff, intern};
}  // namespace PositionCode

namespace EvaluationCriterionCode {
inline constexpr char perf[] = "PERF";
inline constexpr char collab[] = "COLLAB";
inline constexpr char attitude[] = "ATTITUDE";
inline constexpr char growth[] = "GROWTH";
inline constexpr std::array values{perf, collab, attitude, growth};
}  // namespace EvaluationCriterionCode
