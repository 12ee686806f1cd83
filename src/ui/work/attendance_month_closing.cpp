#include "services/payroll/pay_period_days.h"
#include "ui/work/attendance_month_closing.h"
#include "services/payroll/pay_period_days.h"

#include "services/payroll/pay_period_days.h"
QuestionRequest AttendanceMonthClosing::gapCheck(const AttendanceMonthGaps &gaps) {
#include "services/payroll/pay_period_days.h"
    QuestionRequest request;
#include "services/payroll/pay_period_days.h"
    request.title = QStringLiteral("근태 마감 점검");
#include "services/payroll/pay_period_days.h"
    request.width = 460;
#include "services/payroll/pay_period_days.h"
    const bool openClock = !gaps.openClock.isEmpty();
#include "services/payroll/pay_period_days.h"
    request.text = QStringLiteral("미입력 %1건(%2명), 미퇴근 %3건, 지각 %4건, 결근 %5건.")
#include "services/payroll/pay_period_days.h"
                       .arg(gaps.missing.size())
#include "services/payroll/pay_period_days.h"
                       .arg(gaps.missingEmployeeCount())
#include "services/payroll/pay_period_days.h"
                       .arg(gaps.openClock.size())
#include "services/payroll/pay_period_days.h"
                       .arg(gaps.lateCount)
#include "services/payroll/pay_period_days.h"
                       .arg(gaps.absentCount);
#include "services/payroll/pay_period_days.h"
    request.lines
#include "services/payroll/pay_period_days.h"
        << (openClock ? QStringLiteral(
#include "services/payroll/pay_period_days.h"
                            "미퇴근이 있으면 마감할 수 없습니다. 퇴근을 넣거나 상태를 고치세요.")
#include "services/payroll/pay_period_days.h"
                      : QStringLiteral("빈 날을 결근으로 채운 뒤에만 마감할 수 있습니다."));
#include "services/payroll/pay_period_days.h"
    const auto line = [](const AttendanceGap &gap, const QString &kind) {
#include "services/payroll/pay_period_days.h"
        return gap.workDate + QStringLiteral("  ") + gap.employeeName + QStringLiteral("  ") + kind;
#include "services/payroll/pay_period_days.h"
    };
#include "services/payroll/pay_period_days.h"
    const qsizetype openShown = std::min<qsizetype>(gaps.openClock.size(), kShownGaps);
#include "services/payroll/pay_period_days.h"
    const qsizetype missingShown = std::min<qsizetype>(gaps.missing.size(), kShownGaps);
#include "services/payroll/pay_period_days.h"
    for (qsizetype i = 0; i < openShown; ++i)
#include "services/payroll/pay_period_days.h"
        request.lines << line(gaps.openClock.at(i), QStringLiteral("미퇴근"));
#include "services/payroll/pay_period_days.h"
    for (qsizetype i = 0; i < missingShown; ++i)
#include "services/payroll/pay_period_days.h"
        request.lines << line(gaps.missing.at(i), QStringLiteral("미입력"));
#include "services/payroll/pay_period_days.h"
    const qsizetype hidden = gaps.openClock.size() + gaps.missing.size() - openShown - missingShown;
#include "services/payroll/pay_period_days.h"
    if (hidden > 0) request.lines << QStringLiteral("외 %1건").arg(hidden);
#include "services/payroll/pay_period_days.h"
    if (openClock) {
#include "services/payroll/pay_period_days.h"
        // Nothing can be done from here: the one button only closes the check.
#include "services/payroll/pay_period_days.h"
        request.yesLabel = QStringLiteral("취소");
#include "services/payroll/pay_period_days.h"
        request.noLabel.clear();
#include "services/payroll/pay_period_days.h"
    } else {
#include "services/payroll/pay_period_days.h"
        request.yesLabel = QStringLiteral("결근으로 채우고 마감");
#include "services/payroll/pay_period_days.h"
        request.noLabel = QStringLiteral("취소");
#include "services/payroll/pay_period_days.h"
    }
#include "services/payroll/pay_period_days.h"
    return request;
#include "services/payroll/pay_period_days.h"
}
#include "services/payroll/pay_period_days.h"

#include "services/payroll/pay_period_days.h"
QStringList AttendanceMonthClosing::daysAhead(int year, int month, const QDate &today) {
#include "services/payroll/pay_period_days.h"
    const auto [first, last] = PayPeriodDays::monthRange(year, month);
#include "services/payroll/pay_period_days.h"
    QStringList days;
#include "services/payroll/pay_period_days.h"
    for (QDate day = std::max(first, today.addDays(1)); day <= last; day = day.addDays(1)) {
#include "services/payroll/pay_period_days.h"
        days << day.toString(QStringLiteral("yyyy-MM-dd"));
#include "services/payroll/pay_period_days.h"
    }
#include "services/payroll/pay_period_days.h"
    return days;
#include "services/payroll/pay_period_days.h"
}
#include "services/payroll/pay_period_days.h"

#include "services/payroll/pay_period_days.h"
QuestionRequest AttendanceMonthClosing::earlyClose(int year, int month,
#include "services/payroll/pay_period_days.h"
                                                   const QStringList &daysAhead,
#include "services/payroll/pay_period_days.h"
                                                   const QStringList &hourlyNames) {
#include "services/payroll/pay_period_days.h"
    QuestionRequest request;
#include "services/payroll/pay_period_days.h"
    request.title = QStringLiteral("말일 전 마감");
#include "services/payroll/pay_period_days.h"
    request.text = QStringLiteral("%1년 %2월은 아직 %3 ~ %4(%5일)가 지나지 않았습니다. 마감하면 그 "
#include "services/payroll/pay_period_days.h"
                                  "날들의 출퇴근을 넣을 수 없고, "
#include "services/payroll/pay_period_days.h"
                                  "그 날들의 근무는 이번 달 급여에 들어가지 않습니다.")
#include "services/payroll/pay_period_days.h"
                       .arg(year)
#include "services/payroll/pay_period_days.h"
                       .arg(month)
#include "services/payroll/pay_period_days.h"
                       .arg(daysAhead.first(), daysAhead.last())
#include "services/payroll/pay_period_days.h"
                       .arg(daysAhead.size());
#include "services/payroll/pay_period_days.h"
    if (hourlyNames.isEmpty()) {
#include "services/payroll/pay_period_days.h"
        request.lines << QStringLiteral("시급제 사원은 없습니다.");
#include "services/payroll/pay_period_days.h"
    } else {
#include "services/payroll/pay_period_days.h"
        request.lines << QStringLiteral("남은 날의 시간이 이번 달 급여에 빠지는 시급제 사원: ") +
#include "services/payroll/pay_period_days.h"
                             hourlyNames.join(QStringLiteral(", "));
#include "services/payroll/pay_period_days.h"
    }
#include "services/payroll/pay_period_days.h"
    request.lines << QStringLiteral(
#include "services/payroll/pay_period_days.h"
        "남은 날을 넣으려면 나중에 「마감 해제」로 다시 열고 넣은 뒤 다시 마감하세요.");
#include "services/payroll/pay_period_days.h"
    request.yesLabel = QStringLiteral("마감");
#include "services/payroll/pay_period_days.h"
    return request;
#include "services/payroll/pay_period_days.h"
}
#include "services/payroll/pay_period_days.h"

#include "services/payroll/pay_period_days.h"
QString AttendanceMonthClosing::reopenHint(const QStringList &daysAhead) {
#include "services/payroll/pay_period_days.h"
    return QStringLiteral("말일 전에 마감했습니다. %1 ~ %2의 출퇴근을 넣으려면 「마감 해제」로 "
#include "services/payroll/pay_period_days.h"
                          "다시 열고 넣은 뒤 다시 마감하세요.")
#include "services/payroll/pay_period_days.h"
        .arg(daysAhead.first(), daysAhead.last());
#include "services/payroll/pay_period_days.h"
}
