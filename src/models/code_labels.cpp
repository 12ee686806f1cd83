/*
 * Turns stored codes into Korean labels through small tables, written at each call and searched by
 * one shared helper. The tables stay separate because one code can read differently by context:
 * LEAVE is 휴가 for attendance, 휴직 for employment status and 휴가신청서 for an approval document. An
 * unmatched code falls through unchanged, and two callers build on that: the contract title
 * recognises a missing entry by it, and the work-day list keeps unknown parts visible.
 */
#include "models/code_labels.h"

#include <QStringList>

#include <initializer_list>
#include <utility>

namespace {

using LabelTable = std::initializer_list<std::pair<const char *, const char *>>;

// Keys are read as Latin-1 and must stay ASCII, while labels are decoded as UTF-8. The search
// stops at the first match, so a repeated key further down has no effect.
QString lookup(LabelTable table, const QString &code) {
    for (const auto &[key, label] : table) {
        if (code == QLatin1String(key)) {
            return QString::fromUtf8(label);
        }
    }
    return code;
}

}  // namespace

QString attendanceStatusLabel(const QString &code) {
    return lookup({{"NORMAL", "정상"},
                   {"LATE", "지각"},
                   {"EARLY_LEAVE", "조퇴"},
                   {"ABSENT", "결근"},
                   {"LEAVE", "휴가"},
                   {"HOLIDAY", "휴일"}},
                  code);
}

QString typeLabel(const QString &employmentType) {
    return lookup({{"REGULAR", "정규"},
                   {"CONTRACT", "계약"},
                   {"INTERN", "인턴"},
                   {"PART_TIME", "아르바이트"},
                   {"SHORT_TIME", "단시간"},
                   {"DAILY", "일용"},
                   {"FOREIGN", "외국인"}},
                  employmentType);
}

// PART_TIME reads 단시간 here but 아르바이트 in typeLabel, where 단시간 belongs to SHORT_TIME, so the two
// tables cannot be merged.
QString contractTypeLabel(const QString &contractType) {
    return lookup({{"PROBATION", "수습"},
                   {"REGULAR", "정규"},
                   {"FIXED_TERM", "기간제"},
                   {"PART_TIME", "단시간"},
                   {"INTERN", "인턴"}},
                  contractType);
}

QString contractDocumentTitle(const QString &contractType, const QString &customTitle) {
    const QString plain = QStringLiteral("근로계약서");
    // A stored title equal to the plain default does not count as custom, so a FIXED_TERM contract
    // titled 근로계약서 still prints 기간제 근로계약서.
    if (!customTitle.isEmpty() && customTitle != plain) {
        return customTitle;
    }
    const QString titled = lookup({{"PROBATION", "수습 근로계약서"},
                                   {"FIXED_TERM", "기간제 근로계약서"},
                                   {"PART_TIME", "단시간 근로계약서"},
                                   {"INTERN", "인턴 근로계약서"}},
                                  contractType);
    // Getting the code itself back means the table has no entry, as for REGULAR, which then takes
    // the plain title. This works only while no title in the table equals its own code.
    return titled == contractType ? plain : titled;
}

QString evaluationStatusLabel(const QString &code) {
    return lookup({{"DRAFT", "작성중"},
                   {"SUBMITTED", "제출"},
                   {"CONFIRMED", "확정"},
                   {"OPEN", "진행"},
                   {"CLOSED", "마감"}},
                  code);
}

QString employmentStatusLabel(const QString &code) {
    return lookup({{"ACTIVE", "재직"}, {"LEAVE", "휴직"}, {"RESIGNED", "퇴직"}}, code);
}

QString incomeTaxTypeLabel(const QString &code) {
    return lookup({{"EARNED", "근로소득 공제"},
                   {"NONE", "미공제"},
                   {"OTHER", "기타소득"},
                   {"BUSINESS", "사업소득"}},
                  code);
}

QString severanceKindLabel(const QString &code) {
    return lookup({{"FINAL", "퇴직 정산"}, {"INTERIM", "중간정산"}}, code);
}

QString leaveAllowanceKindLabel(const QString &code) {
    return lookup({{"YEAR_END", "연말 정산"}, {"RESIGNATION", "퇴직 정산"}}, code);
}

QString periodStatusLabel(const QString &code) {
    return lookup({{"OPEN", "작성중"},
                   {"CALCULATED", "계산완료"},
                   {"CONFIRMED", "확정"},
                   {"PAID", "지급"},
                   {"LOCKED", "잠금"}},
                  code);
}

QString leaveRequestStatusLabel(const QString &code) {
    return lookup(
        {{"PENDING", "대기"}, {"APPROVED", "승인"}, {"REJECTED", "반려"}, {"CANCELLED", "취소"}},
        code);
}

QString halfDayLabel(const QString &code) {
    return lookup({{"FULL", "종일"}, {"AM", "오전반차"}, {"PM", "오후반차"}}, code);
}

QString approvalStatusLabel(const QString &code) {
    return lookup({{"PENDING", "대기중"},
                   {"IN_PROGRESS", "진행중"},
                   {"APPROVED", "승인됨"},
                   {"REJECTED", "반려"}},
                  code);
}

QString payrollStatusLabel(const QString &code) {
    // DRAFT reads 계산완료 here, the label periodStatusLabel gives to CALCULATED.
    return lookup({{"DRAFT", "계산완료"}, {"CONFIRMED", "확정"}, {"PAID", "지급"}}, code);
}

QString approvalDocTypeLabel(const QString &code) {
    return lookup({{"PURCHASE", "물품구매요청서"},
                   {"LEAVE", "휴가신청서"},
                   {"SALARY", "연봉근무신청서"},
                   {"WEEKLY", "주간보고"},
                   {"SIMPLE", "간단보고"},
                   {"OTHER", "기타"}},
                  code);
}

// Stored order and repeats are kept, since nothing is sorted or merged: "3,1,1" gives "수, 월, 월".
QString workDaysLabel(const QString &workDays) {
    QStringList names;
    for (const QString &raw : workDays.split(QLatin1Char(','))) {
        const QString part = raw.trimmed();
        // Drops the empty parts that doubled or trailing commas leave, so "1,,3," gives "월, 수".
        if (part.isEmpty()) {
            continue;
        }
        names << lookup({{"1", "월"},
                         {"2", "화"},
                         {"3", "수"},
                         {"4", "목"},
                         {"5", "금"},
                         {"6", "토"},
                         {"7", "일"}},
                        part);
    }
    return names.isEmpty() ? QStringLiteral("-") : names.join(QStringLiteral(", "));
}
