/*
 * Checks the holiday list that is generated for a given year, from several sides. Three years are
 * compared entry by entry, while the other tests reduce a year's list to a date-to-name map and
 * look at one rule across many years: substitute days, lunar dates, the names used before 2026.
 * The last two tests cover properties that hold for the whole supported range and the refusal of
 * years outside it. The two map helpers call the generator afresh, so the tests share no state and
 * can run in any order.
 */
#include "services/payroll/korean_holidays.h"
#include "utils/app_error.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Indexes a year's holidays by date for lookups. Inserting a date twice would keep just the later
// name, so this map cannot reveal duplicates; the test of sorted and unique dates walks the list
// itself for that reason.
QMap<QString, QString> byDate(int year) {
    QMap<QString, QString> map;
    for (const KoreanHoliday &h : KoreanHolidays::forYear(year)) {
        map.insert(h.date, h.name);
    }
    return map;
}

// Keeps the holidays whose name starts with the substitute-day prefix. The full name stays in the
// map, including the holiday in parentheses that earned the day, so a comparison checks the cause
// as well as the date.
QMap<QString, QString> substitutes(int year) {
    QMap<QString, QString> map;
    for (const KoreanHoliday &h : KoreanHolidays::forYear(year)) {
        if (h.name.startsWith(QStringLiteral("대체공휴일"))) {
            map.insert(h.date, h.name);
        }
    }
    return map;
}

}  // namespace

TEST(KoreanHolidaysTest, FullYear2025) {
    // List equality compares length, order and each field, so an extra, missing or misplaced day
    // fails. Three rules show in this year. Saturday 1 March earns Monday 3 March. Two holidays on
    // Monday 5 May share one entry, and the overlap earns Tuesday 6 May, named after Children's
    // Day alone. Sunday 5 October opens Chuseok, and since the 6th and 7th are Chuseok days too,
    // the substitute moves on to Wednesday the 8th.
    const QList<KoreanHoliday> expected = {
        {QStringLiteral("2025-01-01"), QStringLiteral("신정"), true},
        {QStringLiteral("2025-01-28"), QStringLiteral("설날 연휴"), true},
        {QStringLiteral("2025-01-29"), QStringLiteral("설날"), true},
        {QStringLiteral("2025-01-30"), QStringLiteral("설날 연휴"), true},
        {QStringLiteral("2025-03-01"), QStringLiteral("삼일절"), true},
        {QStringLiteral("2025-03-03"), QStringLiteral("대체공휴일(삼일절)"), true},
        {QStringLiteral("2025-05-01"), QStringLiteral("근로자의 날"), true},
        {QStringLiteral("2025-05-05"), QStringLiteral("어린이날·부처님오신날"), true},
        {QStringLiteral("2025-05-06"), QStringLiteral("대체공휴일(어린이날)"), true},
        {QStringLiteral("2025-06-06"), QStringLiteral("현충일"), true},
        {QStringLiteral("2025-08-15"), QStringLiteral("광복절"), true},
        {QStringLiteral("2025-10-03"), QStringLiteral("개천절"), true},
        {QStringLiteral("2025-10-05"), QStringLiteral("추석 연휴"), true},
        {QStringLiteral("2025-10-06"), QStringLiteral("추석"), true},
        {QStringLiteral("2025-10-07"), QStringLiteral("추석 연휴"), true},
        {QStringLiteral("2025-10-08"), QStringLiteral("대체공휴일(추석)"), true},
        {QStringLiteral("2025-10-09"), QStringLiteral("한글날"), true},
        {QStringLiteral("2025-12-25"), QStringLiteral("성탄절"), true},
    };
    EXPECT_EQ(KoreanHolidays::forYear(2025), expected);
}

// From 2026 제헌절 is a public holiday again and 1 May is 노동절; both earn substitute days.
TEST(KoreanHolidaysTest, Year2026WholeList) {
    // 1 May and 17 July both fall on a Friday this year, so their right to a substitute day leaves
    // no trace in this list; the 2027 list is where it becomes visible. The substitutes here all
    // follow a weekend date: Sunday 1 March gives the 2nd, Sunday 24 May the 25th, Saturday 15
    // August the 17th and Saturday 3 October the 5th.
    const QList<KoreanHoliday> expected = {
        {QStringLiteral("2026-01-01"), QStringLiteral("신정"), true},
        {QStringLiteral("2026-02-16"), QStringLiteral("설날 연휴"), true},
        {QStringLiteral("2026-02-17"), QStringLiteral("설날"), true},
        {QStringLiteral("2026-02-18"), QStringLiteral("설날 연휴"), true},
        {QStringLiteral("2026-03-01"), QStringLiteral("삼일절"), true},
        {QStringLiteral("2026-03-02"), QStringLiteral("대체공휴일(삼일절)"), true},
        {QStringLiteral("2026-05-01"), QStringLiteral("노동절"), true},
        {QStringLiteral("2026-05-05"), QStringLiteral("어린이날"), true},
        {QStringLiteral("2026-05-24"), QStringLiteral("부처님오신날"), true},
        {QStringLiteral("2026-05-25"), QStringLiteral("대체공휴일(부처님오신날)"), true},
        {QStringLiteral("2026-06-06"), QStringLiteral("현충일"), true},
        {QStringLiteral("2026-07-17"), QStringLiteral("제헌절"), true},
        {QStringLiteral("2026-08-15"), QStringLiteral("광복절"), true},
        {QStringLiteral("2026-08-17"), QStringLiteral("대체공휴일(광복절)"), true},
        {QStringLiteral("2026-09-24"), QStringLiteral("추석 연휴"), true},
        {QStringLiteral("2026-09-25"), QStringLiteral("추석"), true},
        {QStringLiteral("2026-09-26"), QStringLiteral("추석 연휴"), true},
        {QStringLiteral("2026-10-03"), QStringLiteral("개천절"), true},
        {QStringLiteral("2026-10-05"), QStringLiteral("대체공휴일(개천절)"), true},
        {QStringLiteral("2026-10-09"), QStringLiteral("한글날"), true},
        {QStringLiteral("2026-12-25"), QStringLiteral("성탄절"), true},
    };
    EXPECT_EQ(KoreanHolidays::forYear(2026), expected);

    // The list comparison already rules these dates out. The lookups name the two Mondays on which
    // a too generous weekend rule would put a substitute day.
    const auto days = byDate(2026);
    // Chuseok ending on a Saturday earns nothing, and neither does Memorial Day on one.
    EXPECT_FALSE(days.contains(QStringLiteral("2026-09-28")));
    EXPECT_FALSE(days.contains(QStringLiteral("2026-06-08")));
}

// 노동절 and 제헌절 on Saturdays earn the Mondays after them.
TEST(KoreanHolidaysTest, Year2027WholeList) {
    // Seollal covers Saturday 6 to Monday 8 February. The Saturday earns nothing but the Sunday
    // does, and because Monday is itself a Seollal day the one substitute lands on Tuesday the
    // 9th. Memorial Day on Sunday 6 June earns none, while 3 October, also a Sunday, earns Monday
    // the 4th. Christmas on a Saturday earns Monday 27 December, which still lies inside the year.
    const QList<KoreanHoliday> expected = {
        {QStringLiteral("2027-01-01"), QStringLiteral("신정"), true},
        {QStringLiteral("2027-02-06"), QStringLiteral("설날 연휴"), true},
        {QStringLiteral("2027-02-07"), QStringLiteral("설날"), true},
        {QStringLiteral("2027-02-08"), QStringLiteral("설날 연휴"), true},
        {QStringLiteral("2027-02-09"), QStringLiteral("대체공휴일(설날)"), true},
        {QStringLiteral("2027-03-01"), QStringLiteral("삼일절"), true},
        {QStringLiteral("2027-05-01"), QStringLiteral("노동절"), true},
        {QStringLiteral("2027-05-03"), QStringLiteral("대체공휴일(노동절)"), true},
        {QStringLiteral("2027-05-05"), QStringLiteral("어린이날"), true},
        {QStringLiteral("2027-05-13"), QStringLiteral("부처님오신날"), true},
        {QStringLiteral("2027-06-06"), QStringLiteral("현충일"), true},
        {QStringLiteral("2027-07-17"), QStringLiteral("제헌절"), true},
        {QStringLiteral("2027-07-19"), QStringLiteral("대체공휴일(제헌절)"), true},
        {QStringLiteral("2027-08-15"), QStringLiteral("광복절"), true},
        {QStringLiteral("2027-08-16"), QStringLiteral("대체공휴일(광복절)"), true},
        {QStringLiteral("2027-09-14"), QStringLiteral("추석 연휴"), true},
        {QStringLiteral("2027-09-15"), QStringLiteral("추석"), true},
        {QStringLiteral("2027-09-16"), QStringLiteral("추석 연휴"), true},
        {QStringLiteral("2027-10-03"), QStringLiteral("개천절"), true},
        {QStringLiteral("2027-10-04"), QStringLiteral("대체공휴일(개천절)"), true},
        {QStringLiteral("2027-10-09"), QStringLiteral("한글날"), true},
        {QStringLiteral("2027-10-11"), QStringLiteral("대체공휴일(한글날)"), true},
        {QStringLiteral("2027-12-25"), QStringLiteral("성탄절"), true},
        {QStringLiteral("2027-12-27"), QStringLiteral("대체공휴일(성탄절)"), true},
    };
    EXPECT_EQ(KoreanHolidays::forYear(2027), expected);
}

// Before 2026 1 May keeps its old name, earns no substitute day, and 17 July is a working day.
TEST(KoreanHolidaysTest, LabourAndConstitutionDayBefore2026) {
    // The upper bound is the last year under the old rules; 2026 has its own whole-list test with
    // the new name.
    for (int year = 2020; year <= 2025; ++year) {
        const auto days = byDate(year);
        // A date that is missing from the map yields an empty string, so this one comparison fails
        // both for a missing day and for a wrong name.
        EXPECT_EQ(days.value(QStringLiteral("%1-05-01").arg(year)), QStringLiteral("근로자의 날"))
            << year;
        EXPECT_FALSE(days.contains(QStringLiteral("%1-07-17").arg(year))) << year;
    }
    // 2021-05-01 and 2022-05-01 fell on a Saturday and a Sunday: no substitute then.
    EXPECT_FALSE(byDate(2021).contains(QStringLiteral("2021-05-03")));
    EXPECT_FALSE(byDate(2022).contains(QStringLiteral("2022-05-02")));
}

TEST(KoreanHolidaysTest, SubstituteDaysOfEveryYear) {
    using M = QMap<QString, QString>;
    // Builds the full name of a substitute day, so that sub("설날") gives "대체공휴일(설날)", the form in
    // which the filtered map holds it.
    const auto sub = [](const char *name) {
        return QStringLiteral("대체공휴일(%1)").arg(QString::fromUtf8(name));
    };
    // Each inner map is the complete set for its year, so an unexpected substitute fails as surely
    // as a missing one. Overlaps count as well as weekends: Chuseok on Tuesday 3 October 2028
    // meets another holiday and earns Thursday the 5th, after the last Chuseok day. Two reasons in
    // one Chuseok still earn a single day: in 2036 it runs from Friday 3 October, a holiday
    // already, to Sunday the 5th, and just Monday the 6th is added.
    const QMap<int, M> expected = {
        // Only the lunar holidays and Children's Day had substitutes before August 2021.
        {2020, M{{QStringLiteral("2020-01-27"), sub("설날")}}},
        {2021, M{{QStringLiteral("2021-08-16"), sub("광복절")},
                 {QStringLiteral("2021-10-04"), sub("개천절")},
                 {QStringLiteral("2021-10-11"), sub("한글날")}}},
        // Buddha's Birthday (Sunday 8 May) and Christmas (a Sunday) earned none before 2023.
        {2022, M{{QStringLiteral("2022-09-12"), sub("추석")},
                 {QStringLiteral("2022-10-10"), sub("한글날")}}},
        {2023, M{{QStringLiteral("2023-01-24"), sub("설날")},
                 {QStringLiteral("2023-05-29"), sub("부처님오신날")}}},
        {2024, M{{QStringLiteral("2024-02-12"), sub("설날")},
                 {QStringLiteral("2024-05-06"), sub("어린이날")}}},
        {2025, M{{QStringLiteral("2025-03-03"), sub("삼일절")},
                 {QStringLiteral("2025-05-06"), sub("어린이날")},
                 {QStringLiteral("2025-10-08"), sub("추석")}}},
        {2026, M{{QStringLiteral("2026-03-02"), sub("삼일절")},
                 {QStringLiteral("2026-05-25"), sub("부처님오신날")},
                 {QStringLiteral("2026-08-17"), sub("광복절")},
                 {QStringLiteral("2026-10-05"), sub("개천절")}}},
        {2027, M{{QStringLiteral("2027-02-09"), sub("설날")},
                 {QStringLiteral("2027-05-03"), sub("노동절")},
                 {QStringLiteral("2027-07-19"), sub("제헌절")},
                 {QStringLiteral("2027-08-16"), sub("광복절")},
                 {QStringLiteral("2027-10-04"), sub("개천절")},
                 {QStringLiteral("2027-10-11"), sub("한글날")},
                 {QStringLiteral("2027-12-27"), sub("성탄절")}}},
        {2028, M{{QStringLiteral("2028-10-05"), sub("추석")}}},
        {2029, M{{QStringLiteral("2029-05-07"), sub("어린이날")},
                 {QStringLiteral("2029-05-21"), sub("부처님오신날")},
                 {QStringLiteral("2029-09-24"), sub("추석")}}},
        {2030, M{{QStringLiteral("2030-02-05"), sub("설날")},
                 {QStringLiteral("2030-05-06"), sub("어린이날")}}},
        {2031, M{{QStringLiteral("2031-03-03"), sub("삼일절")}}},
        {2032, M{{QStringLiteral("2032-05-03"), sub("노동절")},
                 {QStringLiteral("2032-05-17"), sub("부처님오신날")},
                 {QStringLiteral("2032-07-19"), sub("제헌절")},
                 {QStringLiteral("2032-08-16"), sub("광복절")},
                 {QStringLiteral("2032-09-21"), sub("추석")},
                 {QStringLiteral("2032-10-04"), sub("개천절")},
                 {QStringLiteral("2032-10-11"), sub("한글날")},
                 {QStringLiteral("2032-12-27"), sub("성탄절")}}},
        {2033, M{{QStringLiteral("2033-02-02"), sub("설날")},
                 {QStringLiteral("2033-05-02"), sub("노동절")},
                 {QStringLiteral("2033-07-18"), sub("제헌절")},
                 {QStringLiteral("2033-10-10"), sub("한글날")},
                 {QStringLiteral("2033-12-26"), sub("성탄절")}}},
        {2034, M{{QStringLiteral("2034-02-21"), sub("설날")}}},
        {2035, M{{QStringLiteral("2035-05-07"), sub("어린이날")},
                 {QStringLiteral("2035-09-18"), sub("추석")}}},
        // Buddha's Birthday on Saturday 3 May skips Children's Day on Monday 5 May.
        {2036, M{{QStringLiteral("2036-01-30"), sub("설날")},
                 {QStringLiteral("2036-03-03"), sub("삼일절")},
                 {QStringLiteral("2036-05-06"), sub("부처님오신날")},
                 {QStringLiteral("2036-10-06"), sub("추석")}}},
    };
    // Iterators are used because a range-for over a QMap gives the values without the keys, and
    // the key is the year to generate. A year left out of the map would go unchecked, so a longer
    // supported range needs new rows here.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        EXPECT_EQ(substitutes(it.key()), it.value()) << it.key();
    }
}

TEST(KoreanHolidaysTest, LunarHolidaysOfEveryYear) {
    // The Seollal and Chuseok columns hold the middle day of three; the days around it are derived
    // below. The expected dates are written out rather than calculated, which keeps them
    // independent of the code under test.
    const struct {
        int year;
        const char *seollal;
        const char *chuseok;
        const char *buddha;
    } cases[] = {
        {2020, "2020-01-25", "2020-10-01", "2020-04-30"},
        {2021, "2021-02-12", "2021-09-21", "2021-05-19"},
        {2022, "2022-02-01", "2022-09-10", "2022-05-08"},
        {2023, "2023-01-22", "2023-09-29", "2023-05-27"},
        {2024, "2024-02-10", "2024-09-17", "2024-05-15"},
        {2025, "2025-01-29", "2025-10-06", "2025-05-05"},
        {2026, "2026-02-17", "2026-09-25", "2026-05-24"},
        // The new moons of February 2027 and January 2028 fall just after midnight in Korea.
        {2027, "2027-02-07", "2027-09-15", "2027-05-13"},
        {2028, "2028-01-27", "2028-10-03", "2028-05-02"},
        {2029, "2029-02-13", "2029-09-22", "2029-05-20"},
        {2030, "2030-02-03", "2030-09-12", "2030-05-09"},
        {2031, "2031-01-23", "2031-10-01", "2031-05-28"},
        {2032, "2032-02-11", "2032-09-19", "2032-05-16"},
        {2033, "2033-01-31", "2033-09-08", "2033-05-06"},
        {2034, "2034-02-19", "2034-09-27", "2034-05-25"},
        {2035, "2035-02-08", "2035-09-16", "2035-05-15"},
        {2036, "2036-01-28", "2036-10-04", "2036-05-03"},
    };
    for (const auto &c : cases) {
        const auto days = byDate(c.year);
        // Real dates are needed because the neighbours may lie in another month: Seollal on 1
        // February 2022 has its eve on 31 January.
        const QDate seollal = KoreanHolidays::parseYmd(QString::fromUtf8(c.seollal));
        const QDate chuseok = KoreanHolidays::parseYmd(QString::fromUtf8(c.chuseok));
        // Looks for one holiday among those sharing a date. The entry is split at the middle dot
        // and a whole part must match, so "설날" is not satisfied by "설날 연휴", while "부처님오신날" is
        // found in "어린이날·부처님오신날" on 5 May 2025. A date without an entry splits into one empty part
        // and gives false.
        const auto has = [&](const QDate &date, const char *name) {
            const QString names = days.value(date.toString(QStringLiteral("yyyy-MM-dd")));
            return names.split(QStringLiteral("·")).contains(QString::fromUtf8(name));
        };
        // The eve and the day after carry a different name from the main day, so a block shifted
        // by one day fails here even though its dates partly overlap the right ones.
        EXPECT_TRUE(has(seollal.addDays(-1), "설날 연휴")) << c.year;
        EXPECT_TRUE(has(seollal, "설날")) << c.year;
        EXPECT_TRUE(has(seollal.addDays(1), "설날 연휴")) << c.year;
        EXPECT_TRUE(has(chuseok.addDays(-1), "추석 연휴")) << c.year;
        EXPECT_TRUE(has(chuseok, "추석")) << c.year;
        EXPECT_TRUE(has(chuseok.addDays(1), "추석 연휴")) << c.year;
        EXPECT_TRUE(has(KoreanHolidays::parseYmd(QString::fromUtf8(c.buddha)), "부처님오신날"))
            << c.year;
    }
    // Chuseok overlapping National Foundation Day shares the date's entry.
    EXPECT_EQ(byDate(2028).value(QStringLiteral("2028-10-03")), QStringLiteral("개천절·추석"));
}

TEST(KoreanHolidaysTest, EveryYearIsSortedUniqueAndPaid) {
    // The bounds come from the class, so a widened range is covered without a change here.
    for (int year = KoreanHolidays::kFirstYear; year <= KoreanHolidays::kLastYear; ++year) {
        const QList<KoreanHoliday> list = KoreanHolidays::forYear(year);
        QSet<QString> seen;
        // Starts as a null string, which sorts before any text, so the first date of the list
        // passes the comparison below.
        QString previous;
        for (const KoreanHoliday &h : list) {
            EXPECT_TRUE(h.isPaid);
            // Dates are compared as text, which gives calendar order because year, month and day
            // have fixed widths and run from the largest unit to the smallest. The comparison is
            // strict, so a repeated neighbour fails too; the set also catches a repeat further
            // away in an unsorted list.
            EXPECT_GT(h.date, previous) << year;
            EXPECT_FALSE(seen.contains(h.date));
            seen.insert(h.date);
            previous = h.date;
            const QDate date = KoreanHolidays::parseYmd(h.date);
            // A substitute day that slipped past 31 December, or a lunar date taken from the wrong
            // year, would fail here.
            EXPECT_EQ(date.year(), year);
            if (h.name.startsWith(QStringLiteral("대체공휴일"))) {
                // Qt numbers the days from Monday 1 to Sunday 7, so 5 is Friday: a substitute must
                // land on a weekday.
                EXPECT_LE(date.dayOfWeek(), 5) << h.date.toStdString();
                // A joined name would mean that the substitute had been placed on a date that is a
                // holiday already, which gives the employee no extra day off.
                EXPECT_FALSE(h.name.contains(QStringLiteral("·"))) << h.date.toStdString();
            }
        }
        // 16 candidates on at least 14 dates, plus substitute days.
        EXPECT_GE(list.size(), 14) << year;
    }
}

TEST(KoreanHolidaysTest, YearsOutsideTheTableAreRefused) {
    // The first two values lie one year outside each end of the range; zero and a negative year
    // must be refused in the same way.
    for (int year : {2019, 2037, 0, -5}) {
        try {
            // A try block is used instead of EXPECT_THROW because the message is checked too.
            // ADD_FAILURE is reached when nothing was thrown, and an exception of another type
            // escapes the handler and fails the test. The expected text spells out both bounds, so
            // a change of the supported range has to be made here and in the years above as well.
            KoreanHolidays::forYear(year);
            ADD_FAILURE() << year;
        } catch (const StateError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("2020–2036년만 일괄 넣을 수 있습니다."));
        }
    }
}
