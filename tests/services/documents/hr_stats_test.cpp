/*
 * Checks the figures behind the statistics page and workbook without drawing either: how raw
 * records become counts and key figures, how the sample pack is made and when it is chosen, the
 * JSON the page reads, and the theme colours. Short makers fill just the record fields that
 * matter, and realSnapshot turns the records into a snapshot. Many checks compare whole structures
 * with ==, so one wrong field fails them. For the JSON, the order of the keys is checked as well
 * as values.
 */
#include "services/documents/hr_stats_builder.h"
#include "services/documents/hr_stats_json.h"
#include "theme/app_theme.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

Employee person(const char *status, std::optional<QString> department,
                const char *type = "REGULAR") {
    Employee e;
    e.employmentStatus = QString::fromLatin1(status);
    e.departmentName = std::move(department);
    e.employmentType = QString::fromLatin1(type);
    return e;
}

Payroll payroll(std::optional<QString> department, qint64 gross) {
    Payroll p;
    p.departmentName = std::move(department);
    p.grossPay = gross;
    return p;
}

// The shares are whole-number divisions with the product taken first: 3000 gives net 2700,
// deduction 300 and insurance 150. Multiples of 20 keep them exact.
LaborCostPeriod month(int year, int m, qint64 gross, qint64 headcount) {
    LaborCostPeriod p;
    p.year = year;
    p.month = m;
    p.grossPay = gross;
    p.netPay = gross * 9 / 10;
    p.totalDeduction = gross / 10;
    p.fourInsurance = gross / 20;
    p.employeeCount = headcount;
    return p;
}

// ordered_json keeps the keys as they stand in the text; the plain json type would sort them and
// hide a wrong order.
std::vector<std::string> keysOf(const nlohmann::ordered_json &object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

// "b" comes first but counts once; "a" and "c" tie at two and stay in the order they were first
// seen.
TEST(HrStats, CountingKeepsFirstAppearanceOnTies) {
    const QList<HrNamedValue> counted =
        HrStatsBuilder::countNames({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c"),
                                    QStringLiteral("a"), QStringLiteral("c")});
    ASSERT_EQ(counted.size(), 3);
    EXPECT_EQ(counted[0], (HrNamedValue{QStringLiteral("a"), 2, 0}));
    EXPECT_EQ(counted[1], (HrNamedValue{QStringLiteral("c"), 2, 0}));
    EXPECT_EQ(counted[2], (HrNamedValue{QStringLiteral("b"), 1, 0}));
    EXPECT_TRUE(HrStatsBuilder::countNames({}).isEmpty());
}

TEST(HrStats, RealSnapshotBucketsAndKeyFigures) {
    HrStatsSources s;
    // Two spellings of one department differ only in outer blanks and must fall together. The four
    // who have not resigned split two and two between that department and the unnamed bucket.
    s.employees = {
        person("ACTIVE", QStringLiteral(" 개발팀")), person("ACTIVE", QStringLiteral("개발팀  ")),
        person("LEAVE", std::nullopt, "CONTRACT"), person("ACTIVE", QStringLiteral("  ")),
        person("RESIGNED", QStringLiteral("영업팀"))};
    s.dashboard.activeCount = 3;
    s.dashboard.resignedCount = 1;
    s.dashboard.pendingLeaveCount = 2;
    // A figure unlike the others, to show that the last net pay is taken from the newest labour
    // month, 2700, and not from here.
    s.dashboard.netTotal = 999;
    s.laborMonths = {month(2023, 12, 1000, 2), month(2024, 1, 0, 0), month(2025, 2, 3000, 4)};
    // Departments are ranked by amount: 300 for one person comes before 100 + 150 for two, though
    // the latter was seen first.
    s.newestPayrolls = {payroll(QStringLiteral("영업팀"), 100),
                        payroll(QStringLiteral(" 개발팀 "), 300), payroll(std::nullopt, 50),
                        payroll(QStringLiteral("영업팀"), 150)};
    AttendanceRecord late;
    late.status = QStringLiteral("LATE");
    AttendanceRecord odd;
    odd.status = QStringLiteral("ODD");
    // An unknown status keeps its code as the label; it comes first here but is counted once, so
    // it ends up behind the two late ones.
    s.attendance = {odd, late, late};

    const HrStatsSnapshot snapshot = HrStatsBuilder::realSnapshot(s);
    ASSERT_EQ(snapshot.months.size(), 3);
    EXPECT_EQ(snapshot.months[0], (HrMonthPoint{QStringLiteral("2023-12"), 1000, 900, 100, 50, 2}));
    EXPECT_EQ(snapshot.months[1], (HrMonthPoint{QStringLiteral("2024-01"), 0, 0, 0, 0, 0}));
    // The leave is counted, the resigned is not; blanks and no name fall into "미지정".
    EXPECT_EQ(snapshot.departments, (QList<HrNamedValue>{{QStringLiteral("개발팀"), 2, 0},
                                                         {QStringLiteral("미지정"), 2, 0}}));
    EXPECT_EQ(snapshot.types.size(), 2);
    EXPECT_EQ(snapshot.types[0].count, 3);
    EXPECT_EQ(snapshot.attendance[0].count, 2);
    EXPECT_EQ(snapshot.attendance[1], (HrNamedValue{QStringLiteral("ODD"), 1, 0}));
    // Each department's pay beside the number of people it paid.
    EXPECT_EQ(snapshot.departmentPay, (QList<HrNamedValue>{{QStringLiteral("개발팀"), 1, 300},
                                                           {QStringLiteral("영업팀"), 2, 250},
                                                           {QStringLiteral("미지정"), 1, 50}}));
    // In order: active, resigned, last net, last gross, last insurance, pending leaves, employees,
    // months. The employee count of 5 includes the resigned person, unlike the departments.
    EXPECT_EQ(snapshot.kpis, (HrStatsKpis{3, 1, 2700, 3000, 150, 2, 5, 3}));

    const HrStatsSnapshot empty = HrStatsBuilder::realSnapshot({});
    EXPECT_EQ(empty, HrStatsSnapshot{});
}

TEST(HrStats, SamplePackIsFixedForItsMonth) {
    const HrStatsSnapshot a = HrStatsBuilder::sampleSnapshot(QDate(2026, 2, 3));
    // The day within the month makes no difference: the twelve months are counted back from the
    // month of the date.
    EXPECT_EQ(a, HrStatsBuilder::sampleSnapshot(QDate(2026, 2, 27)));
    ASSERT_EQ(a.months.size(), 12);
    EXPECT_EQ(a.months.front().month, QStringLiteral("2025-03"));
    EXPECT_EQ(a.months.back().month, QStringLiteral("2026-02"));
    for (const HrMonthPoint &m : a.months) {
        EXPECT_EQ(m.gross % 1000, 0);
        EXPECT_EQ(m.net, m.gross - m.deduction);
    }
    EXPECT_EQ(a.months.front().headcount, 18);
    EXPECT_EQ(a.months.back().headcount, 40);
    EXPECT_EQ(a.kpis.lastNet, a.months.back().net);
    EXPECT_EQ(a.kpis.employeeCount, 100);
    EXPECT_EQ(a.departments.size(), 8);
    EXPECT_EQ(a.departmentPay[7], (HrNamedValue{QStringLiteral("고객지원팀"), 41, 46'800'000}));
    EXPECT_EQ(a.attendance[0], (HrNamedValue{QStringLiteral("정상"), 186, 0}));
}

TEST(HrStats, SampleOnlyWhenAllowedAndTheRealDataIsThin) {
    struct Case {
        bool allowed;
        qint64 employees, months;
        bool sample;
    };
    // The minimum is ten on both counts: 9 employees or 9 months are too few, exactly 10 and 10
    // are enough. Without permission the real data is shown however little there is.
    for (const Case &c : {Case{true, 9, 24, true}, Case{true, 30, 9, true},
                          Case{true, 10, 10, false}, Case{false, 3, 0, false}}) {
        HrStatsSnapshot real;
        real.kpis.employeeCount = c.employees;
        real.kpis.monthCount = c.months;
        EXPECT_EQ(HrStatsBuilder::showsSample(c.allowed, real), c.sample)
            << c.employees << " " << c.months;
    }
}

TEST(HrStats, JsonKeysInRecordOrderAndTheDataSafeInAScript) {
    HrStatsSnapshot s;
    s.months = {{QStringLiteral("2025-01"), 1, 2, 3, 4, 5}};
    s.departments = {{QStringLiteral("</script><b>x</b>"), 1, 0}};
    const auto snapshot = nlohmann::ordered_json::parse(HrStatsJson::snapshot(s).toStdString());
    EXPECT_EQ(keysOf(snapshot), (std::vector<std::string>{"kpis", "months", "departments", "types",
                                                          "attendance", "departmentPay"}));
    EXPECT_EQ(
        keysOf(snapshot["kpis"]),
        (std::vector<std::string>{"active", "resigned", "lastNet", "lastGross", "lastInsurance",
                                  "pendingLeaves", "employeeCount", "monthCount"}));
    EXPECT_EQ(
        keysOf(snapshot["months"][0]),
        (std::vector<std::string>{"month", "gross", "net", "deduction", "insurance", "headcount"}));
    EXPECT_EQ(keysOf(snapshot["departments"][0]),
              (std::vector<std::string>{"name", "count", "amount"}));

    HrStatsReportData data;
    data.palette = HrStatsBuilder::palette(AppTheme::presetById(QStringLiteral("velmit")));
    data.real = s;
    // A pack unlike `real`, so the equality further down can hold only if reportData puts the real
    // pack in its place; allowSampleData is left at its default.
    data.sample = HrStatsBuilder::sampleSnapshot(QDate(2026, 2, 1));
    const QByteArray text = HrStatsJson::reportData(data);
    // A script end tag in a name would close the element that holds the JSON. Parsing turns the
    // escape back into the same name, as the check on the department shows.
    EXPECT_FALSE(text.contains('<'));
    const auto parsed = nlohmann::ordered_json::parse(text.toStdString());
    EXPECT_EQ(keysOf(parsed),
              (std::vector<std::string>{"isSample", "allowSampleData", "minimumRealDataPoints",
                                        "realEmployeeCount", "realMonthCount", "statsKind",
                                        "palette", "real", "sample"}));
    EXPECT_EQ(parsed["real"]["departments"][0]["name"], "</script><b>x</b>");
    // Without sample data allowed the page carries the real pack twice.
    EXPECT_EQ(parsed["sample"], parsed["real"]);
    EXPECT_EQ(keysOf(parsed["palette"]),
              (std::vector<std::string>{"background", "surface", "surfaceElevated", "border",
                                        "primary", "primaryDim", "success", "warning", "danger",
                                        "text", "textSecondary", "textMuted", "isDark", "themeId",
                                        "themeLabel"}));
}

TEST(HrStats, PaletteHexAndPageBackground) {
    // The alpha of 0x10 is dropped and the digits are upper case.
    EXPECT_EQ(HrStatsBuilder::hexFromColor(QColor(0x0a, 0xbc, 0xff, 0x10)),
              QStringLiteral("#0ABCFF"));
    AppColors light = AppTheme::presetById(QStringLiteral("velmit"));
    light.brightness = ThemeBrightness::Light;
    light.background = QColor(0xF4, 0xF5, 0xF7);
    EXPECT_EQ(HrStatsBuilder::pageBackgroundHex(light), QStringLiteral("#F4F5F7"));
    // A black background is not used for a light page; the colour is mixed from the accents
    // instead: 200 * 0.35 = 70 = 0x46 and 100 * 0.35 = 35 = 0x23.
    light.background = Qt::black;
    light.accentSoft = QColor(0, 0, 0);
    light.accent = QColor(200, 100, 0);
    // 35 % of the way from accentSoft to accent.
    EXPECT_EQ(HrStatsBuilder::pageBackgroundHex(light), QStringLiteral("#462300"));

    AppColors dark = light;
    dark.brightness = ThemeBrightness::Dark;
    // The dark mix starts from surfaceMuted, black here, so just the accent's blue shows in the
    // result.
    dark.surfaceMuted = QColor(0, 0, 0);
    dark.accent = QColor(0, 0, 100);
    // 22 % towards the accent is still very dark, so it is mixed again by 32 %.
    const double first = 100 * 0.22;
    // 22 + 78 * 0.32 = 46.96 rounds to 47, so the expected text is "#00002F".
    const int blue = static_cast<int>(std::round(first + (100 - first) * 0.32));
    EXPECT_EQ(HrStatsBuilder::pageBackgroundHex(dark),
              QStringLiteral("#0000%1").arg(blue, 2, 16, QLatin1Char('0')).toUpper());
    const HrStatsPalette p = HrStatsBuilder::palette(dark);
    EXPECT_TRUE(p.isDark);
    EXPECT_EQ(p.primary, QStringLiteral("#000064"));
}

}  // namespace
