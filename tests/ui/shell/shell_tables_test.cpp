/*
 * Checks the tables and arithmetic that shape the main window: the width of the side rail, the
 * list of sections and the tabs inside each section. No widget is created; the tests call static
 * functions and compare plain values. Feature groups reach the section and tab tables as a
 * predicate built by off(), and labels() reduces the results to text so that order and content are
 * compared together.
 */
#include "services/features/feature_flags.h"
#include "ui/components/hub_tabs.h"
#include "ui/shell/rail_geometry.h"
#include "ui/shell/shell_sections.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

namespace {

// The switches with these groups off, as HrController reads them from the settings.
FeatureOn off(const QSet<QString> &groups) {
    // The set is captured by value, because callers pass temporaries that are gone by the time the
    // predicate is asked.
    return [groups](const QString &key) { return FeatureFlags::enabled(groups, key); };
}

QStringList labels(const std::vector<ShellSection> &sections) {
    QStringList out;
    for (const ShellSection &s : sections) out.append(s.label);
    return out;
}

QStringList labels(const std::vector<HubTab> &tabs) {
    QStringList out;
    for (const HubTab &t : tabs) out.append(t.label);
    return out;
}

TEST(RailGeometryTest, WidthFollowsRatioWithinBounds) {
    struct Case {
        double available;
        std::optional<double> ratio;
        double expected;
    };
    // An absent ratio gives the default 236, while a given one is multiplied by the window width
    // and then held between 176 and the upper bound. For 900 and 0.5 the product is 450, which is
    // also the bound, the smaller of 450 and 540.
    const Case cases[] = {
        {1280, std::nullopt, 236},                   // default; the bound is 640
        {800, 0.5, 400},                             // ratio x W equals the bound W / 2
        {1200, 0.1, 176},                            // 120 is raised to the minimum
        {1280, 0.45, 576},         {900, 0.5, 450},  // W - 360 = 540, the half bounds it
        {720, std::nullopt, 236},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(RailGeometry::expandedWidth(c.available, c.ratio), c.expected)
            << "W " << c.available << " ratio " << c.ratio.value_or(-1);
    }
    EXPECT_DOUBLE_EQ(RailGeometry::maxRailWidth(1280), 640);
    EXPECT_DOUBLE_EQ(RailGeometry::maxRailWidth(600), 240);  // W - 360 below W / 2
    // A collapsed rail is 80 wide whatever the ratio; 0.4 of 1280 would have been 512.
    EXPECT_DOUBLE_EQ(RailGeometry::width(1280, 0.4, false), 80);
}

// Being pinned or having been dragged is enough on its own to keep the rail open at medium size;
// larger layouts need neither.
TEST(RailGeometryTest, MediumWindowsCollapseUnlessPinnedOrDragged) {
    EXPECT_FALSE(RailGeometry::isExpanded(AppLayoutSize::medium, false, false));
    EXPECT_TRUE(RailGeometry::isExpanded(AppLayoutSize::medium, true, false));
    EXPECT_TRUE(RailGeometry::isExpanded(AppLayoutSize::medium, false, true));
    EXPECT_TRUE(RailGeometry::isExpanded(AppLayoutSize::expanded, false, false));
    EXPECT_TRUE(RailGeometry::isExpanded(AppLayoutSize::large, false, false));
}

TEST(ShellSectionsTest, SevenSectionsInOrderAndAuditFollowsItsFeature) {
    EXPECT_EQ(labels(ShellSections::visible(off({}))),
              QStringList({"현황", "사원", "근무", "급여", "기록", "기준", "설정"}));
    // Ids are checked on the full table, apart from the labels, since the tab lookups below take
    // an id such as "work" and not the text shown.
    QStringList ids;
    for (const ShellSection &s : ShellSections::all()) ids.append(s.id);
    EXPECT_EQ(ids, QStringList({"dashboard", "employees", "work", "payroll", "audit", "master",
                                "settings"}));
    EXPECT_EQ(labels(ShellSections::visible(off({QStringLiteral("audit")}))),
              QStringList({"현황", "사원", "근무", "급여", "기준", "설정"}));
    // Other groups never hide a section.
    EXPECT_EQ(
        ShellSections::visible(off({QStringLiteral("leave"), QStringLiteral("settlement")})).size(),
        7u);
}

TEST(HubTabsTest, FeatureGroupsRemoveTheirTabs) {
    EXPECT_EQ(labels(HubTabs::visible(QStringLiteral("work"), off({QStringLiteral("leave")}))),
              QStringList({"출퇴근", "근태", "근로계약", "평가", "증명서", "결재", "내 문서"}));
    EXPECT_EQ(
        labels(HubTabs::visible(QStringLiteral("payroll"), off({QStringLiteral("settlement")}))),
        QStringList({"보험설정", "급여대장", "급여명세서", "인건비현황", "원천·보험명부"}));
    EXPECT_EQ(
        labels(HubTabs::visible(QStringLiteral("master"), off({QStringLiteral("org")}))).first(),
        "부서");
    EXPECT_EQ(HubTabs::visible(QStringLiteral("master"), off({})).size(), 9u);
    EXPECT_EQ(labels(HubTabs::visible(QStringLiteral("employees"), off({}))),
              QStringList({"사원", "근로자 명부"}));
    EXPECT_EQ(labels(HubTabs::visible(QStringLiteral("settings"), off({}))),
              QStringList({"환경 설정"}));
    // A section without tabs and an unknown id both give an empty list, so a caller cannot tell
    // them apart by the result.
    EXPECT_TRUE(HubTabs::of(QStringLiteral("dashboard")).empty());
    EXPECT_TRUE(HubTabs::of(QStringLiteral("audit")).empty());
    EXPECT_TRUE(HubTabs::of(QStringLiteral("nothing")).empty());
    // Tab numbers stay those of the full table when tabs are hidden.
    const std::vector<HubTab> work =
        HubTabs::visible(QStringLiteral("work"), off({QStringLiteral("leave")}));
    // The third visible tab carries number 4 and not its position 2, so a position in the filtered
    // list must not be used as a tab number.
    EXPECT_EQ(work[2].index, 4);
    EXPECT_EQ(HubTabs::featureKey(QStringLiteral("work"), 8), QString());
    EXPECT_EQ(HubTabs::featureKey(QStringLiteral("payroll"), 5), "severance");
    EXPECT_EQ(HubTabs::featureKey(QStringLiteral("payroll"), 12), QString());
}

}  // namespace
