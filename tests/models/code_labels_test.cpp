/*
 * Checks the functions that turn stored codes into Korean screen text, comparing exact results
 * from tables of cases. The single-code functions share one table because they have the same
 * shape, text in and text out; the contract title and the weekday list follow rules of their own
 * and have separate tests. Across them, codes that are not known are either passed through or
 * given a neutral title, not refused.
 */
#include "models/code_labels.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct LabelCase {
    const char *name;
    // A std::function lets rows of one table call different label functions.
    std::function<QString(const QString &)> label;
    QString code;
    QString expected;
};

// The lookup is exact: lower case or a leading blank makes a code unknown, and it comes back as
// given. The same code can differ by function: PART_TIME is 아르바이트 as an employment type but 단시간 as
// a contract type, so the lists cannot be merged.
TEST(CodeLabelsTest, KnownCodesGetLabelsAndOthersPassThrough) {
    const LabelCase cases[] = {
        {"attendance", attendanceStatusLabel, QStringLiteral("EARLY_LEAVE"),
         QStringLiteral("조퇴")},
        {"attendance", attendanceStatusLabel, QStringLiteral("HOLIDAY"), QStringLiteral("휴일")},
        {"attendance lower case", attendanceStatusLabel, QStringLiteral("late"),
         QStringLiteral("late")},
        {"attendance padded", attendanceStatusLabel, QStringLiteral(" LATE"),
         QStringLiteral(" LATE")},
        {"employment", typeLabel, QStringLiteral("PART_TIME"), QStringLiteral("아르바이트")},
        {"employment", typeLabel, QStringLiteral("FOREIGN"), QStringLiteral("외국인")},
        {"employment unknown", typeLabel, QStringLiteral("PROBATION"), QStringLiteral("PROBATION")},
        {"contract", contractTypeLabel, QStringLiteral("PART_TIME"), QStringLiteral("단시간")},
        {"contract", contractTypeLabel, QStringLiteral("FIXED_TERM"), QStringLiteral("기간제")},
        {"contract unknown", contractTypeLabel, QStringLiteral("DAILY"), QStringLiteral("DAILY")},
        {"evaluation", evaluationStatusLabel, QStringLiteral("SUBMITTED"), QStringLiteral("제출")},
        {"evaluation cycle", evaluationStatusLabel, QStringLiteral("CLOSED"),
         QStringLiteral("마감")},
        {"period", periodStatusLabel, QStringLiteral("CALCULATED"), QStringLiteral("계산완료")},
        {"period", periodStatusLabel, QStringLiteral("OPEN"), QStringLiteral("작성중")},
        {"period has no draft", periodStatusLabel, QStringLiteral("DRAFT"),
         QStringLiteral("DRAFT")},
        {"approval", approvalDocTypeLabel, QStringLiteral("SALARY"),
         QStringLiteral("연봉근무신청서")},
        {"approval", approvalDocTypeLabel, QStringLiteral("OTHER"), QStringLiteral("기타")},
        {"approval unknown", approvalDocTypeLabel, QStringLiteral("MEMO"), QStringLiteral("MEMO")},
        {"empty", periodStatusLabel, QString(), QString()},
    };
    for (const auto &c : cases) {
        // Several rows share a name, so the code is added to tell them apart, as in "attendance:
        // HOLIDAY".
        SCOPED_TRACE(std::string(c.name) + ": " + c.code.toStdString());
        EXPECT_EQ(c.label(c.code), c.expected);
    }
}

// A custom title wins unless it is empty or exactly the generic 근로계약서; then the type decides.
// FIXED_TERM with the generic title gives 기간제 근로계약서, while REGULAR and an unknown type give the
// generic title without a prefix.
TEST(CodeLabelsTest, ContractTitleUsesTypeUnlessACustomTitleIsGiven) {
    struct Case {
        QString type;
        QString custom;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("FIXED_TERM"), QString(), QStringLiteral("기간제 근로계약서")},
        {QStringLiteral("FIXED_TERM"), QStringLiteral("근로계약서"),
         QStringLiteral("기간제 근로계약서")},
        {QStringLiteral("FIXED_TERM"), QStringLiteral("연봉 계약서"),
         QStringLiteral("연봉 계약서")},
        {QStringLiteral("PROBATION"), QString(), QStringLiteral("수습 근로계약서")},
        {QStringLiteral("PART_TIME"), QString(), QStringLiteral("단시간 근로계약서")},
        {QStringLiteral("INTERN"), QString(), QStringLiteral("인턴 근로계약서")},
        {QStringLiteral("REGULAR"), QString(), QStringLiteral("근로계약서")},
        {QStringLiteral("SOMETHING"), QString(), QStringLiteral("근로계약서")},
        // The custom title is not trimmed: blanks alone still win.
        {QStringLiteral("PROBATION"), QStringLiteral("   "), QStringLiteral("   ")},
        {QStringLiteral("PROBATION"), QStringLiteral(" 근로계약서"), QStringLiteral(" 근로계약서")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type.toStdString() + " / " + c.custom.toStdString());
        EXPECT_EQ(contractDocumentTitle(c.type, c.custom), c.expected);
    }
}

// The text is split at commas, parts are trimmed and empty parts dropped, then 1 to 7 become
// Monday to Sunday. " 6 , ,7," leaves 6 and 7, so "토, 일". Other parts such as 8 or "mon" stay in
// place as written, and a list with nothing left reads "-".
TEST(CodeLabelsTest, WorkDaysBecomeWeekdayNames) {
    struct Case {
        QString days;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("1,2,3,4,5"), QStringLiteral("월, 화, 수, 목, 금")},
        {QStringLiteral(" 6 , ,7,"), QStringLiteral("토, 일")},
        {QStringLiteral("1,8,3"), QStringLiteral("월, 8, 수")},
        {QStringLiteral("mon, 2"), QStringLiteral("mon, 화")},
        {QString(), QStringLiteral("-")},
        {QStringLiteral(" , ,"), QStringLiteral("-")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.days.toStdString());
        EXPECT_EQ(workDaysLabel(c.days), c.expected);
    }
}

}  // namespace
