/*
 * Checks the warnings about weekly overtime and weekly work, which are computed from two maps of
 * minutes per date. The dates are grouped into Monday-to-Sunday weeks, each sum is held against
 * its limit, and the texts come back in week order. An optional focus date narrows the result to
 * one week and can add a notice about that day itself.
 */
#include "services/payroll/overtime_limits.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

namespace {

// Monday 3 March 2025 to Sunday 9 March 2025, then the next week.
QMap<QString, int> spread(int perDay, int days,
                          const QString &firstDay = QStringLiteral("2025-03-03")) {
    // Gives a run of consecutive dates the same number of minutes, weekends included, so 14 days
    // fill two whole weeks.
    QMap<QString, int> map;
    const QDate first = QDate::fromString(firstDay, Qt::ISODate);
    for (int i = 0; i < days; ++i) {
        map.insert(first.addDays(i).toString(QStringLiteral("yyyy-MM-dd")), perDay);
    }
    return map;
}

}  // namespace

TEST(OvertimeLimitsTest, WeeklyLimitsAreExceededOnlyAboveThem) {
    // The limits in minutes are 12 x 60 = 720 and 52 x 60 = 3120. Reaching one is allowed; one
    // minute more is reported.
    const struct {
        int overtime;
        int work;
        QStringList texts;
    } cases[] = {
        {720, 3120, {}},
        {721, 3120, {QStringLiteral("2025-03-03 주 연장이 721분으로 12시간을 넘었습니다.")}},
        {720, 3121, {QStringLiteral("2025-03-03 주 근로가 3121분으로 52시간을 넘었습니다.")}},
        {800,
         3200,
         {QStringLiteral("2025-03-03 주 연장이 800분으로 12시간을 넘었습니다."),
          QStringLiteral("2025-03-03 주 근로가 3200분으로 52시간을 넘었습니다.")}},
    };
    for (const auto &c : cases) {
        // The minutes sit on a Wednesday and a Sunday, yet both are reported under Monday 3 March.
        QMap<QString, int> overtime{{QStringLiteral("2025-03-05"), c.overtime}};
        QMap<QString, int> work{{QStringLiteral("2025-03-09"), c.work}};
        EXPECT_EQ(OvertimeLimits::warnings(overtime, work), c.texts) << c.overtime << " " << c.work;
    }
}

TEST(OvertimeLimitsTest, DaysAddUpByWeekAndWeeksAreSorted) {
    // 5 x 150 overtime in the week of 10 March, 5 x 100 in the week of 3 March; work 7 x 460.
    QMap<QString, int> overtime = spread(150, 5, QStringLiteral("2025-03-10"));
    // Merges the second map into the first; the weeks have no date in common, so nothing is
    // overwritten.
    overtime.insert(spread(100, 5));
    const QMap<QString, int> work = spread(460, 14);
    // The earlier week has 500 minutes of overtime, below 720, so it gets the work warning alone.
    // Within a week overtime comes before work.
    EXPECT_EQ(
        OvertimeLimits::warnings(overtime, work),
        (QStringList{QStringLiteral("2025-03-03 주 근로가 3220분으로 52시간을 넘었습니다."),
                     QStringLiteral("2025-03-10 주 연장이 750분으로 12시간을 넘었습니다."),
                     QStringLiteral("2025-03-10 주 근로가 3220분으로 52시간을 넘었습니다.")}));
    // Overtime on a day without a work entry still counts toward its week.
    const QMap<QString, int> overtimeOnly{{QStringLiteral("2024-12-30"), 400},
                                          {QStringLiteral("2025-01-05"), 400}};
    // Monday 30 December and Sunday 5 January form one week across the year end: 400 + 400 = 800.
    EXPECT_EQ(OvertimeLimits::warnings(overtimeOnly, {}),
              QStringList{QStringLiteral("2024-12-30 주 연장이 800분으로 12시간을 넘었습니다.")});
}

TEST(OvertimeLimitsTest, FocusDateExaminesItsOwnWeekOnly) {
    QMap<QString, int> overtime = spread(200, 5);                   // week of 3 March: 1000
    overtime.insert(spread(200, 5, QStringLiteral("2025-03-10")));  // week of 10 March: 1000
    const QMap<QString, int> work;

    // A Sunday belongs to the week whose Monday is six days earlier.
    EXPECT_EQ(OvertimeLimits::warnings(overtime, work, QDate(2025, 3, 9)),
              QStringList{QStringLiteral("2025-03-03 주 연장이 1000분으로 12시간을 넘었습니다.")});
    // Wednesday the 12th has overtime of its own, so a notice precedes the weekly warning. Sunday
    // the 9th above had none and got no notice.
    EXPECT_EQ(
        OvertimeLimits::warnings(overtime, work, QDate(2025, 3, 12)),
        (QStringList{QStringLiteral("오늘 연장 200분입니다. 주 12시간·주 52시간을 넘기지 "
                                    "않는지 확인하세요."),
                     QStringLiteral("2025-03-10 주 연장이 1000분으로 12시간을 넘었습니다.")}));
    // The 20th lies in the week of 17 March, which has no entries.
    EXPECT_TRUE(OvertimeLimits::warnings(overtime, work, QDate(2025, 3, 20)).isEmpty());
}

TEST(OvertimeLimitsTest, MalformedDateKeyIsRefused) {
    // Each map is tested separately, since a bad key in either must be refused.
    EXPECT_THROW(OvertimeLimits::warnings({{QStringLiteral("03/05/2025"), 10}}, {}), FormatError);
    EXPECT_THROW(OvertimeLimits::warnings({}, {{QStringLiteral("x"), 10}}), FormatError);
}
