/*
 * Checks how a set of switched-off group keys decides which features and inbox kinds stay on. The
 * first test pins the group table itself, and the other two run tables of cases against it. The
 * tests share no state: each call is handed its own disabled set, and the full set is built from
 * the group table, so it follows changes there.
 */
#include "services/features/feature_flags.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

QSet<QString> allGroups() {
    QSet<QString> keys;
    for (const FeatureGroup &g : FeatureFlags::groups()) keys.insert(g.key);
    return keys;
}

}  // namespace

// The list comparison is sensitive to order, and the indexes further down depend on it: 7 is
// "settlement", 6 is "org" and 0 is "attendance".
TEST(FeatureFlags, TenGroupsInSettingsOrderWithTheirFeatureKeys) {
    QStringList keys;
    for (const FeatureGroup &g : FeatureFlags::groups()) keys << g.key;
    EXPECT_EQ(keys, (QStringList{"attendance", "leave", "contract", "evaluation", "certificate",
                                 "approval", "org", "settlement", "stats", "audit"}));

    const FeatureGroup &settlement = FeatureFlags::groups()[7];
    EXPECT_EQ(settlement.label, "정산");
    EXPECT_EQ(settlement.description, "연말정산, 퇴직금, 연차수당을 함께 끕니다.");
    EXPECT_EQ(settlement.featureKeys, (QStringList{"year_end", "severance", "leave_allowance"}));
    EXPECT_EQ(FeatureFlags::groups()[6].featureKeys, QStringList{"orgchart"});
    EXPECT_EQ(FeatureFlags::groups()[0].label, "출퇴근·근태");
}

TEST(FeatureFlags, EnabledAnswersPerFeatureKey) {
    struct Case {
        QSet<QString> disabled;
        const char *feature;
        bool on;
    };
    // One disabled group turns off its own features and leaves others alone: "settlement" stops
    // "severance" but not "stats". An unknown group key has no effect, and "payroll" stays on even
    // with every group disabled.
    const std::vector<Case> cases{
        {{}, "severance", true},
        {{"settlement"}, "severance", false},
        {{"settlement"}, "year_end", false},
        {{"settlement"}, "stats", true},
        {{"settlement"}, "", true},
        {{"leave"}, "leave_approve", false},
        {{"attendance"}, "clock", false},
        {{"org"}, "orgchart", false},
        {{"org"}, "org", true},  // a group key is not a feature key
        {{"stats", "audit"}, "audit", false},
        {{"unknown_group"}, "audit", true},
        {allGroups(), "payroll", true},
        {allGroups(), "", true},
        {allGroups(), "evaluation", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FeatureFlags::enabled(c.disabled, QString::fromLatin1(c.feature)), c.on)
            << c.feature << " with " << QStringList(c.disabled.values()).join(',').toStdString();
    }
}

TEST(FeatureFlags, InboxKindsFollowTheirGroupsAndPayslipsAlwaysShow) {
    struct Case {
        const char *kind;
        const char *group;  // the group that hides it, or none
    };
    // LEAVE_ALLOWANCE belongs to "settlement", not "leave", despite its name. The lowercase
    // "contract" has no hiding group, so it must stay visible even while the "contract" group is
    // off.
    const std::vector<Case> cases{
        {"CONTRACT", "contract"},    {"CERTIFICATE", "certificate"},
        {"APPROVAL", "approval"},    {"LEAVE", "leave"},
        {"SEVERANCE", "settlement"}, {"LEAVE_ALLOWANCE", "settlement"},
        {"YEAR_END", "settlement"},  {"EVALUATION", "evaluation"},
        {"PAYSLIP", nullptr},        {"contract", nullptr},  // kinds compare exactly
    };
    for (const Case &c : cases) {
        const QString kind = QString::fromLatin1(c.kind);
        EXPECT_TRUE(FeatureFlags::inboxKindOn({}, kind)) << c.kind;
        if (c.group == nullptr) {
            EXPECT_TRUE(FeatureFlags::inboxKindOn(allGroups(), kind)) << c.kind;
        } else {
            EXPECT_FALSE(FeatureFlags::inboxKindOn({QString::fromLatin1(c.group)}, kind)) << c.kind;
            // Disabling every group except the expected one proves that no other group hides the
            // kind. For LEAVE_ALLOWANCE this includes "leave" being off, so a match by name prefix
            // would fail here.
            QSet<QString> others = allGroups();
            others.remove(QString::fromLatin1(c.group));
            EXPECT_TRUE(FeatureFlags::inboxKindOn(others, kind)) << c.kind;
        }
    }
}
