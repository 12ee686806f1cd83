#include "services/payroll/korean_holidays.h"

#include "services/payroll/pay_period_days.h"
#include "utils/app_error.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <optional>

namespace {

// Seollal, Chuseok and Buddha's Birthday as the Korean lunar calendar (Korean standard time)
// places them; 2027 and 2028 begin a day later in Korea than in China.
struct LunarDates {
    int year;
    int seollal[2];
    int chuseok[2];
    int buddha[2];
};

constexpr LunarDates kLunar[] = {
    {2020, {1, 25}, {10, 1}, {4, 30}}, {2021, {2, 12}, {9, 21}, {5, 19}},
    {2022, {2, 1}, {9, 10}, {5, 8}},   {2023, {1, 22}, {9, 29}, {5, 27}},
    {2024, {2, 10}, {9, 17}, {5, 15}}, {2025, {1, 29}, {10, 6}, {5, 5}},
    {2026, {2, 17}, {9, 25}, {5, 24}}, {2027, {2, 7}, {9, 15}, {5, 13}},
    {2028, {1, 27}, {10, 3}, {5, 2}},  {2029, {2, 13}, {9, 22}, {5, 20}},
    {2030, {2, 3}, {9, 12}, {5, 9}},   {2031, {1, 23}, {10, 1}, {5, 28}},
    {2032, {2, 11}, {9, 19}, {5, 16}}, {2033, {1, 31}, {9, 8}, {5, 6}},
    {2034, {2, 19}, {9, 27}, {5, 25}}, {2035, {2, 8}, {9, 16}, {5, 15}},
    {2036, {1, 28}, {10, 4}, {5, 3}},
};

enum class Group { None, Seol, Chuseok };

// Since when a fixed holiday that falls on a weekend or on another holiday earns a substitute
// day: Children's Day since 2014, the national days since 2021, Buddha's Birthday and Christmas
// since 2023. 0 means never.
struct Draft {
    QDate date;
    QString name;
    Group group = Group::None;
    int substituteSince = 0;
};

const LunarDates *lunarOf(int year) {
    for (const LunarDates &row : kLunar) {
        if (row.year == year) {
            return &row;
        }
    }
    return nullptr;
}

// From 2026 Constitution Day (17 July) is a public holiday again and Labour Day (1 May, then
// named 노동절) earns a substitute day; both get one from then on.
constexpr int kFrom2026 = 2026;

QList<Draft> candidates(int year, const LunarDates &lunar) {
    const QDate seollal(year, lunar.seollal[0], lunar.seollal[1]);
    const QDate chuseok(year, lunar.chuseok[0], lunar.chuseok[1]);
    const bool from2026 = year >= kFrom2026;
    QList<Draft> drafts{
        {QDate(year, 1, 1), QStringLiteral("신정"), Group::None, 0},
        {QDate(year, 3, 1), QStringLiteral("삼일절"), Group::None, 2021},
        {QDate(year, 5, 1), from2026 ? QStringLiteral("노동절") : QStringLiteral("근로자의 날"),
         Group::None, from2026 ? kFrom2026 : 0},
        {QDate(year, 5, 5), QStringLiteral("어린이날"), Group::None, 2014},
        {QDate(year, 6, 6), QStringLiteral("현충일"), Group::None, 0},
        {QDate(year, 8, 15), QStringLiteral("광복절"), Group::None, 2021},
        {QDate(year, 10, 3), QStringLiteral("개천절"), Group::None, 2021},
        {QDate(year, 10, 9), QStringLiteral("한글날"), Group::None, 2021},
        {QDate(year, 12, 25), QStringLiteral("성탄절"), Group::None, 2023},
        {seollal.addDays(-1), QStringLiteral("설날 연휴"), Group::Seol, 0},
        {seollal, QStringLiteral("설날"), Group::Seol, 0},
        {seollal.addDays(1), QStringLiteral("설날 연휴"), Group::Seol, 0},
        {chuseok.addDays(-1), QStringLiteral("추석 연휴"), Group::Chuseok, 0},
        {chuseok, QStringLiteral("추석"), Group::Chuseok, 0},
        {chuseok.addDays(1), QStringLiteral("추석 연휴"), Group::Chuseok, 0},
        {QDate(year, lunar.buddha[0], lunar.buddha[1]), QStringLiteral("부처님오신날"), Group::None,
         2023},
    };
    if (from2026) {
        drafts.append({QDate(year, 7, 17), QStringLiteral("제헌절"), Group::None, kFrom2026});
    }
    return drafts;
}

bool isWeekend(const QDate &date) { return date.dayOfWeek() >= 6; }

class HolidayMap {
public:
    void add(const QDate &date, const QString &name) {
        QStringList &names = names_[date];
        if (!names.contains(name)) {
            names << name;
        }
    }

    // The first weekday after the date that is not yet a holiday.
    void placeSubstituteAfter(const QDate &date, const QString &name) {
        QDate day = date.addDays(1);
        while (isWeekend(day) || names_.contains(day)) {
            day = day.addDays(1);
        }
        names_[day] = QStringList{name};
    }

    QList<KoreanHoliday> holidays() const {
        QList<KoreanHoliday> list;
        for (auto it = names_.cbegin(); it != names_.cend(); ++it) {
            list << KoreanHoliday{PayPeriodDays::ymd(it.key()), it->join(QStringLiteral("·")),
                                  true};
        }
        return list;
    }

private:
    QMap<QDate, QStringList> names_;  // sorted by date
};

bool sharesDateOutside(const QList<Draft> &drafts, const Draft &day, Group group) {
    for (const Draft &other : drafts) {
        if (other.date == day.date && other.group != group) {
            return true;
        }
    }
    return false;
}

}  // namespace

QList<KoreanHoliday> KoreanHolidays::forYear(int year) {
    if (year < kFirstYear || year > kLastYear) {
        throw StateError(QStringLiteral("2020–2036년만 일괄 넣을 수 있습니다."));
    }
    const LunarDates *lunar = lunarOf(year);
    if (!lunar) {
        throw StateError(QStringLiteral("%1년 음력 공휴일 표가 없습니다.").arg(year));
    }
    const QList<Draft> drafts = candidates(year, *lunar);

    HolidayMap map;
    for (const Draft &draft : drafts) {
        map.add(draft.date, draft.name);
    }

    // The Seollal and Chuseok days earn one substitute day between them only for a Sunday or a
    // date shared with another holiday; a Saturday does not count.
    const std::pair<Group, QString> groups[] = {
        {Group::Seol, QStringLiteral("대체공휴일(설날)")},
        {Group::Chuseok, QStringLiteral("대체공휴일(추석)")},
    };
    QSet<QDate> groupDays;
    for (const auto &[group, substituteName] : groups) {
        bool clash = false;
        QDate latest;
        for (const Draft &draft : drafts) {
            if (draft.group != group) {
                continue;
            }
            groupDays.insert(draft.date);
            latest = latest.isValid() ? std::max(latest, draft.date) : draft.date;
            clash = clash || draft.date.dayOfWeek() == 7 || sharesDateOutside(drafts, draft, group);
        }
        if (clash) {
            map.placeSubstituteAfter(latest, substituteName);
        }
    }

    // Fixed holidays earn one for a Saturday, a Sunday or a date shared with another holiday.
    QSet<QDate> examined;
    for (const Draft &draft : drafts) {
        if (draft.group != Group::None || draft.substituteSince == 0 ||
            year < draft.substituteSince) {
            continue;
        }
        if (examined.contains(draft.date)) {
            continue;
        }
        examined.insert(draft.date);
        if (groupDays.contains(draft.date)) {
            continue;  // the group's own substitute day covers it
        }
        bool clash = isWeekend(draft.date);
        for (const Draft &other : drafts) {
            clash = clash || (&other != &draft && other.date == draft.date);
        }
        if (clash) {
            map.placeSubstituteAfter(draft.date, QStringLiteral("대체공휴일(%1)").arg(draft.name));
        }
    }
    return map.holidays();
}

QDate KoreanHolidays::parseYmd(const QString &text) { return PayPeriodDays::parseYmd(text); }
