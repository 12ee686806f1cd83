/*
 * Turns stored audit codes into Korean display labels. Actions and entities each have a constant
 * table, and both public functions pass theirs to one shared search. The code is compared exactly
 * and the first match gives the label. The tables are built from the constants in audit_codes.h,
 * so a misspelt name fails to compile, but a forgotten row does not.
 */
#include "models/audit_labels.h"

#include "models/audit_codes.h"

namespace {

// Both pointers refer to string data that lives for the whole run, so the tables own nothing.
struct CodeLabel {
    const char *code;
    const char *label;
};

// Each code in AuditAction has one row here, including those no longer written, so old rows still
// get a label.
constexpr CodeLabel actionLabels[] = {
    {AuditAction::login, "로그인"},
    {AuditAction::logout, "로그아웃"},
    {AuditAction::adminRegister, "관리자 등록"},
    {AuditAction::userCreate, "계정 추가"},
    {AuditAction::payrollCalculate, "급여 계산"},
    {AuditAction::payrollConfirm, "급여 확정"},
    {AuditAction::payrollUnconfirm, "급여 확정 해제"},
    {AuditAction::payrollPaid, "급여 지급완료"},
    {AuditAction::payrollLineEdit, "급여 금액 수정"},
    {AuditAction::payrollLineAdd, "급여 조정 추가"},
    {AuditAction::payrollLineDelete, "급여 조정 삭제"},
    {AuditAction::payrollLineRecalc, "급여 재계산"},
    {AuditAction::employeeCreate, "사원 등록"},
    {AuditAction::employeeUpdate, "사원 수정"},
    {AuditAction::leaveGrant, "연차 부여"},
    {AuditAction::leaveStatutory, "법정 연차 반영"},
    {AuditAction::leaveRequest, "휴가 신청"},
    {AuditAction::leaveReview, "휴가 허락"},
    {AuditAction::leaveCancel, "휴가 취소"},
    {AuditAction::holidaySeed, "공휴일 일괄 생성"},
    {AuditAction::sessionActor, "작업자 지정"},
    {AuditAction::employeeImport, "명부 가져오기"},
    {AuditAction::clockIn, "출근"},
    {AuditAction::clockOut, "퇴근"},
    {AuditAction::yearEndCalculate, "연말정산 계산"},
    {AuditAction::yearEndConfirm, "연말정산 확정"},
    {AuditAction::severanceCalculate, "퇴직금 계산"},
    {AuditAction::severanceConfirm, "퇴직금 확정"},
    {AuditAction::payProfileUpdate, "보험설정 변경"},
    {AuditAction::leaveAllowanceCalculate, "연차수당 계산"},
    {AuditAction::leaveAllowanceConfirm, "연차수당 확정"},
    {AuditAction::leaveAllowancePost, "연차수당 급여 반영"},
    {AuditAction::eSign, "전자서명"},
    {AuditAction::seed, "가상 데이터"},
    {AuditAction::requestApproval, "결재 요청"},
    {AuditAction::reviewApproval, "결재 처리"},
    {AuditAction::attendanceSave, "근태 저장"},
    {AuditAction::attendanceFillAbsent, "미기록일 결근 처리"},
    {AuditAction::attendanceLock, "근태 마감"},
    {AuditAction::attendanceUnlock, "근태 마감 해제"},
    {AuditAction::issueCertificate, "증명서 발급"},
    {AuditAction::careerSave, "경력 저장"},
    {AuditAction::careerDelete, "경력 삭제"},
};

// Labels are not unique across the two tables: 휴가 신청 stands for both the leave_request entity and
// the LEAVE_REQUEST action.
constexpr CodeLabel entityLabels[] = {
    {AuditEntity::appUser, "계정"},           {AuditEntity::payrollPeriod, "급여월"},
    {AuditEntity::payroll, "급여명세"},       {AuditEntity::payrollItem, "급여항목"},
    {AuditEntity::employee, "사원"},          {AuditEntity::leaveBalance, "연차 잔여"},
    {AuditEntity::leaveRequest, "휴가 신청"}, {AuditEntity::holiday, "공휴일"},
    {AuditEntity::attendance, "근태"},        {AuditEntity::yearEnd, "연말정산"},
    {AuditEntity::severance, "퇴직금"},       {AuditEntity::leaveAllowance, "연차수당"},
    {AuditEntity::eSign, "전자서명"},         {AuditEntity::database, "저장소"},
    {AuditEntity::approval, "결재"},          {AuditEntity::attendanceMonth, "근태 월"},
    {AuditEntity::certificate, "증명서"},     {AuditEntity::careerHistory, "경력"},
};

// Taking the array by reference keeps its length, so one template serves both tables.
template <std::size_t N>
QString labelOf(const CodeLabel (&table)[N], const QString &code) {
    for (const auto &entry : table) {
        if (code == QLatin1String(entry.code)) {
            // The labels are Korean and need UTF-8 decoding; Latin-1 is enough only for the ASCII
            // codes.
            return QString::fromUtf8(entry.label);
        }
    }
    // An unknown code such as FOO is shown as FOO, not as a blank.
    return code;
}

}  // namespace

QString auditActionLabel(const QString &action) { return labelOf(actionLabels, action); }

QString auditEntityLabel(const QString &entity) { return labelOf(entityLabels, entity); }
