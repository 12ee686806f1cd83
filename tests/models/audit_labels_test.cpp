#include "models/audit_codes.h"
#include "models/audit_labels.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

struct LabelCase {
    const char *code;
    const char *label;
};

TEST(AuditLabelsTest, EveryLabelledActionHasItsKoreanLabel) {
    const LabelCase cases[] = {
        {"PAYROLL_CALCULATE", "급여 계산"},
        {"PAYROLL_CONFIRM", "급여 확정"},
        {"PAYROLL_UNCONFIRM", "급여 확정 해제"},
        {"PAYROLL_PAID", "급여 지급완료"},
        {"PAYROLL_LINE_EDIT", "급여 금액 수정"},
        {"PAYROLL_LINE_ADD", "급여 조정 추가"},
        {"PAYROLL_LINE_DELETE", "급여 조정 삭제"},
        {"PAYROLL_LINE_RECALC", "급여 재계산"},
        {"EMPLOYEE_CREATE", "사원 등록"},
        {"EMPLOYEE_UPDATE", "사원 수정"},
        {"EMPLOYEE_IMPORT", "명부 가져오기"},
        {"LEAVE_GRANT", "연차 부여"},
        {"LEAVE_STATUTORY", "법정 연차 반영"},
        {"LEAVE_REQUEST", "휴가 신청"},
        {"LEAVE_REVIEW", "휴가 허락"},
        {"LEAVE_CANCEL", "휴가 취소"},
        {"HOLIDAY_SEED", "공휴일 일괄 생성"},
        {"SESSION_ACTOR", "작업자 지정"},
        {"CLOCK_IN", "출근"},
        {"CLOCK_OUT", "퇴근"},
        {"YEAR_END_CALCULATE", "연말정산 계산"},
        {"YEAR_END_CONFIRM", "연말정산 확정"},
        {"SEVERANCE_CALCULATE", "퇴직금 계산"},
        {"SEVERANCE_CONFIRM", "퇴직금 확정"},
        {"LEAVE_ALLOWANCE_CALCULATE", "연차수당 계산"},
        {"LEAVE_ALLOWANCE_CONFIRM", "연차수당 확정"},
        {"LEAVE_ALLOWANCE_POST", "연차수당 급여 반영"},
        {"E_SIGN", "전자서명"},
        {"SEED", "가상 데이터"},
        {"LOGIN", "로그인"},
        {"LOGOUT", "로그아웃"},
        {"ADMIN_REGISTER", "관리자 등록"},
        {"USER_CREATE", "계정 추가"},
        {"REQUEST_APPROVAL", "결재 요청"},
        {"REVIEW_APPROVAL", "결재 처리"},
        {"ATTENDANCE_SAVE", "근태 저장"},
        {"ATTENDANCE_FILL_ABSENT", "미기록일 결근 처리"},
        {"ATTENDANCE_LOCK", "근태 마감"},
        {"ATTENDANCE_UNLOCK", "근태 마감 해제"},
        {"ISSUE_CERTIFICATE", "증명서 발급"},
        {"CAREER_SAVE", "경력 저장"},
        {"CAREER_DELETE", "경력 삭제"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(auditActionLabel(QString::fromUtf8(c.code)), QString::fromUtf8(c.label))
            << c.code;
    }
}

TEST(AuditLabelsTest, EveryLabelledEntityHasItsKoreanLabel) {
    const LabelCase cases[] = {
        {"app_user", "계정"},           {"payroll_period", "급여월"},
        {"payroll", "급여명세"},        {"payroll_item", "급여항목"},
        {"employee", "사원"},           {"leave_balance", "연차 잔여"},
        {"leave_request", "휴가 신청"}, {"holiday", "공휴일"},
        {"attendance", "근태"},         {"year_end", "연말정산"},
        {"severance", "퇴직금"},        {"leave_allowance", "연차수당"},
        {"e_sign", "전자서명"},         {"database", "저장소"},
        {"approval", "결재"},           {"attendance_month", "근태 월"},
        {"certificate", "증명서"},      {"career_history", "경력"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(auditEntityLabel(QString::fromUtf8(c.code)), QString::fromUtf8(c.label))
            << c.code;
    }
}

// Unknown codes and near misses come back exactly as given.
TEST(AuditLabelsTest, OtherCodesComeBackUnchanged) {
    const char *actions[] = {
        "ATTENDANCE_SAVE ", "request_approval", "seed", "Seed", " SEED", "SEED ", "PAYROLL", "",
        "급여 계산"};
    for (const char *code : actions) {
        const QString text = QString::fromUtf8(code);
        EXPECT_EQ(auditActionLabel(text), text) << '"' << code << '"';
    }
    const char *entities[] = {"career",    "Approval", "Employee", "EMPLOYEE",
                              " database", "payroll_", ""};
    for (const char *code : entities) {
        const QString text = QString::fromUtf8(code);
        EXPECT_EQ(auditEntityLabel(text), text) << '"' << code << '"';
    }
}

// Whatever the program writes reads in Korean on the audit screen.
TEST(AuditLabelsTest, EveryEntityTheProgramWritesHasAKoreanLabel) {
    for (const char *code : AuditEntity::values) {
        const QString label = auditEntityLabel(QString::fromLatin1(code));
        EXPECT_NE(label, QString::fromLatin1(code)) << code;
        EXPECT_FALSE(label.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << code;
    }
}

}  // namespace
