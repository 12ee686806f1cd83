/*
 * Builds the wording for closing an attendance month and takes no action itself. gapCheck words
 * the question about gaps, calling absenceEffect when filling them is possible. daysAhead yields
 * the dates still to come, and that same list is what earlyClose and reopenHint expect, both of
 * which need at least one date in it. The caller asks the questions and acts on the answers.
 */
#include "ui/work/attendance_month_closing.h"

#include "services/payroll/pay_period_days.h"

#include <QHash>
#include <QPair>

QuestionRequest AttendanceMonthClosing::gapCheck(const AttendanceMonthGaps &gaps) {
    QuestionRequest request;
    request.title = QStringLiteral("근태 마감 점검");
    request.width = 460;
    // One open clock is enough to switch the whole request: the reason line, the absence effect
    // and the buttons all depend on this flag.
    const bool openClock = !gaps.openClock.isEmpty();
    request.text = QStringLiteral("미입력 %1건(%2명), 미퇴근 %3건, 지각 %4건, 결근 %5건.")
                       .arg(gaps.missing.size())
                       .arg(gaps.missingEmployeeCount())
                       .arg(gaps.openClock.size())
                       .arg(gaps.lateCount)
                       .arg(gaps.absentCount);
    request.lines
        << (openClock ? QStringLiteral(
                            "미퇴근이 있으면 마감할 수 없습니다. 퇴근을 넣거나 상태를 고치세요.")
                      : QStringLiteral("빈 날을 결근으로 채운 뒤에만 마감할 수 있습니다."));
    // The effect on pay is told only where the yes button would really fill the days.
    if (!openClock) request.lines << absenceEffect(gaps.missing);
    const auto line = [](const AttendanceGap &gap, const QString &kind) {
        return gap.workDate + QStringLiteral("  ") + gap.employeeName + QStringLiteral("  ") + kind;
    };
    // The cap applies to open clocks and missing days separately, so up to 16 gap lines can
    // appear. With 10 open clocks and 3 missing days, 8 and 3 are shown.
    const qsizetype openShown = std::min<qsizetype>(gaps.openClock.size(), kShownGaps);
    const qsizetype missingShown = std::min<qsizetype>(gaps.missing.size(), kShownGaps);
    for (qsizetype i = 0; i < openShown; ++i)
        request.lines << line(gaps.openClock.at(i), QStringLiteral("미퇴근"));
    for (qsizetype i = 0; i < missingShown; ++i)
        request.lines << line(gaps.missing.at(i), QStringLiteral("미입력"));
    // Counts what both caps left out: for 10 open clocks and 3 missing days, 10 + 3 - 8 - 3 = 2,
    // and the closing line names 2 more. At zero that line is dropped.
    const qsizetype hidden = gaps.openClock.size() + gaps.missing.size() - openShown - missingShown;
    if (hidden > 0) request.lines << QStringLiteral("외 %1건").arg(hidden);
    if (openClock) {
        // Nothing can be done from here: the one button only closes the check.
        request.yesLabel = QStringLiteral("취소");
        request.noLabel.clear();
    } else {
        request.yesLabel = QStringLiteral("결근으로 채우고 마감");
        request.noLabel = QStringLiteral("취소");
    }
    return request;
}

QStringList AttendanceMonthClosing::absenceEffect(const QList<AttendanceGap> &missing) {
    // Employees in the order of the check (employee number), each with their missing days.
    QList<qint64> order;
    // The hash alone has no dependable order, so the list of ids beside it keeps the order of
    // first appearance. Gaps for A, B, A give the ids A, B with 2 days and 1 day.
    QHash<qint64, QPair<QString, int>> days;
    for (const AttendanceGap &gap : missing) {
        if (!days.contains(gap.employeeId)) {
            order << gap.employeeId;
            days.insert(gap.employeeId, {gap.employeeName, 0});
        }
        ++days[gap.employeeId].second;
    }
    QStringList each;
    for (const qint64 id : order) {
        each << QStringLiteral("%1 %2일").arg(days.value(id).first).arg(days.value(id).second);
    }
    // The first line counts distinct employees and then all missing days, since each gap is one
    // employee on one day. For gaps A, B, A it says 2 employees and 3 days.
    return {QStringLiteral("결근으로 채우면 %1명의 급여에서 모두 %2일이 결근으로 빠집니다.")
                .arg(order.size())
                .arg(missing.size()),
            each.join(QStringLiteral(", "))};
}

QStringList AttendanceMonthClosing::daysAhead(int year, int month, const QDate &today) {
    const auto [first, last] = PayPeriodDays::monthRange(year, month);
    QStringList days;
    // Today itself is not counted as ahead. For March 2025 seen on 29 March the result is the 30th
    // and 31st; seen on 31 March it is empty, and seen in February it is the whole month.
    for (QDate day = std::max(first, today.addDays(1)); day <= last; day = day.addDays(1)) {
        days << day.toString(QStringLiteral("yyyy-MM-dd"));
    }
    return days;
}

// The list must not be empty, because its first and last entries are read for the date range.
// Callers check that daysAhead returned something before asking.
QuestionRequest AttendanceMonthClosing::earlyClose(int year, int month,
                                                   const QStringList &daysAhead,
                                                   const QStringList &hourlyNames) {
    QuestionRequest request;
    request.title = QStringLiteral("말일 전 마감");
    request.text = QStringLiteral("%1년 %2월은 아직 %3 ~ %4(%5일)가 지나지 않았습니다. 마감하면 그 "
                                  "날들의 출퇴근을 넣을 수 없고, "
                                  "그 날들의 근무는 이번 달 급여에 들어가지 않습니다.")
                       .arg(year)
                       .arg(month)
                       .arg(daysAhead.first(), daysAhead.last())
                       .arg(daysAhead.size());
    if (hourlyNames.isEmpty()) {
        request.lines << QStringLiteral("시급제 사원은 없습니다.");
    } else {
        request.lines << QStringLiteral("남은 날의 시간이 이번 달 급여에 빠지는 시급제 사원: ") +
                             hourlyNames.join(QStringLiteral(", "));
    }
    request.lines << QStringLiteral(
        "남은 날을 넣으려면 나중에 「마감 해제」로 다시 열고 넣은 뒤 다시 마감하세요.");
    request.yesLabel = QStringLiteral("마감");
    return request;
}

QString AttendanceMonthClosing::reopenHint(const QStringList &daysAhead) {
    return QStringLiteral("말일 전에 마감했습니다. %1 ~ %2의 출퇴근을 넣으려면 「마감 해제」로 "
                          "다시 열고 넣은 뒤 다시 마감하세요.")
        .arg(daysAhead.first(), daysAhead.last());
}
