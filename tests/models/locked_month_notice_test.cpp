/*
 * Checks the sentence that tells the user which pay months can no longer change, from a list of
 * periods to the finished Korean text. The cases cover sorting, joining neighbouring months, the
 * wording for each status and the closing advice.
 */
#include "models/locked_month_notice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

PayrollPeriod month(qint64 year, qint64 month, const char *status) {
    PayrollPeriod period;
    period.year = year;
    period.month = month;
    period.status = QString::fromLatin1(status);
    return period;
}

// Starts with a blank because it follows the last status sentence. It comes once, even after two
// sentences, and not at all for an empty list.
const QString kCarryOver = QStringLiteral(" 차액은 다음 달 급여에 조정 항목으로 넣으세요.");

// Months are joined when they follow each other and share a wording. September and October 2026
// paid with November confirmed make two sentences, although the three months are in a row. The
// second year is left out when it equals the first: "2026년 3월~4월".
TEST(LockedMonthNoticeTest, NamesEachMonthWithItsStatusAndJoinsMonthsInARow) {
    const struct {
        const char *name;
        std::vector<PayrollPeriod> months;
        QString text;
    } cases[] = {
        {"None", {}, QString()},
        {"OneConfirmed",
         {month(2026, 11, "CONFIRMED")},
         QStringLiteral("2026년 11월 급여는 이미 확정되어 바뀌지 않습니다.") + kCarryOver},
        {"OnePaid",
         {month(2026, 11, "PAID")},
         QStringLiteral("2026년 11월 급여는 이미 지급되어 바뀌지 않습니다.") + kCarryOver},
        // A month closed for good reads as confirmed.
        {"OneLocked",
         {month(2026, 10, "LOCKED")},
         QStringLiteral("2026년 10월 급여는 이미 확정되어 바뀌지 않습니다.") + kCarryOver},
        // Given newest first, named oldest first; a run over the year end names both years.
        {"PaidRunOverTheYearEnd",
         {month(2026, 2, "PAID"), month(2026, 1, "PAID"), month(2025, 12, "PAID")},
         QStringLiteral("2025년 12월~2026년 2월 급여는 이미 지급되어 바뀌지 않습니다.") +
             kCarryOver},
        {"GapSplitsTheRun",
         {month(2026, 3, "PAID"), month(2026, 4, "PAID"), month(2026, 6, "PAID")},
         QStringLiteral("2026년 3월~4월, 2026년 6월 급여는 이미 지급되어 바뀌지 않습니다.") +
             kCarryOver},
        {"PaidThenConfirmed",
         {month(2026, 11, "CONFIRMED"), month(2026, 9, "PAID"), month(2026, 10, "PAID")},
         QStringLiteral("2026년 9월~10월 급여는 이미 지급되어 바뀌지 않습니다. 2026년 11월 급여는 "
                        "이미 확정되어 바뀌지 않습니다.") +
             kCarryOver},
    };
    for (const auto &c : cases) {
        // Compared as std::string so that a failure prints the Korean text readably.
        EXPECT_EQ(LockedMonthNotice::text(c.months).toStdString(), c.text.toStdString()) << c.name;
    }
}

}  // namespace
