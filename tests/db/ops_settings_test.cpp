/*
 * Checks how settings kept as text rows in app_settings are written, read back and interpreted as
 * a pay schedule or a set of disabled feature groups. Some cases store raw text with putSetting
 * and read it through a typed getter; others save a typed value and inspect the stored text with
 * storedSetting, so parsing and formatting are tested apart. Loops overwrite the same key on each
 * pass, so a result must depend on the latest write alone.
 */
#include "db/db_utils.h"
#include "ops_store_fixture.h"

#include <gtest/gtest.h>

namespace {

class OpsSettingsTest : public OpsStoreTest {
protected:
    // Takes the row away altogether. Storing an empty text would not do, since that leaves a row
    // behind, and the getters are checked for both states.
    void removeSetting(const char *key) {
        conn->exec(QStringLiteral("DELETE FROM app_settings WHERE key = ?"), {key});
    }
};

TEST_F(OpsSettingsTest, PutSettingInsertsThenReplacesValueAndTime) {
    EXPECT_EQ(ops->settingValue(QStringLiteral("last_backup_at")), QString());
    EXPECT_EQ(ops->settingValue(QStringLiteral("last_backup_at"), QStringLiteral("never")),
              QStringLiteral("never"));

    ops->putSetting(QStringLiteral("last_backup_at"), QStringLiteral("first"));
    // Backdates the row by hand, because two quick writes could carry the same time and the check
    // below would then prove nothing.
    conn->exec(
        QStringLiteral("UPDATE app_settings SET updated_at = 'old' WHERE key = 'last_backup_at'"));
    ops->putSetting(QStringLiteral("last_backup_at"), QStringLiteral("second"));

    EXPECT_EQ(ops->settingValue(QStringLiteral("last_backup_at"), QStringLiteral("never")),
              QStringLiteral("second"));
    // An aggregate without GROUP BY returns exactly one row even when nothing matches, so the
    // result can be dereferenced unchecked.
    const auto row =
        conn->queryOne(QStringLiteral("SELECT COUNT(*) AS n, MAX(updated_at) AS at FROM "
                                      "app_settings WHERE key = 'last_backup_at'"));
    EXPECT_EQ(asInt((*row)["n"]), 1);
    EXPECT_NE(asString((*row)["at"]), QStringLiteral("old"));
    // An empty stored value is a value, not a missing key.
    ops->putSetting(QStringLiteral("last_backup_at"), QString());
    EXPECT_EQ(ops->settingValue(QStringLiteral("last_backup_at"), QStringLiteral("never")),
              QString());
}

TEST_F(OpsSettingsTest, FreshFileHasTheDefaultPaySchedule) {
    EXPECT_EQ(ops->paySchedule(), (PaySchedule{10, true}));
}

TEST_F(OpsSettingsTest, PayDayIsReadLeniently) {
    // Integers are clamped to 1..31, so 45 gives 31 and -3 gives 1; text that is no integer gives
    // the default 10. One sign may stand directly before the digits, so "+7" is 7 but "+-3" and "+
    // 3" are not numbers. 99999999999 does not fit 32 bits and must still end at 31, not at the
    // default.
    const std::pair<const char *, int> cases[] = {
        {"0", 1},    {"45", 31},  {" 15 ", 15}, {"+7", 7},   {"-3", 1},   {"+-3", 10},
        {"+ 3", 10}, {"abc", 10}, {"", 10},     {"12a", 10}, {"3.5", 10}, {"99999999999", 31}};
    for (const auto &[text, day] : cases) {
        ops->putSetting(QStringLiteral("pay_day"), QString::fromLatin1(text));
        EXPECT_EQ(ops->paySchedule().payDay, day) << '"' << text << '"';
    }
    removeSetting("pay_day");
    EXPECT_EQ(ops->paySchedule().payDay, 10);
}

TEST_F(OpsSettingsTest, PayInNextMonthUnlessStoredAsZero) {
    // Just the exact text "0" turns the flag off. Unlike the pay day, this value is not trimmed,
    // so " 0" reads as true.
    const std::pair<const char *, bool> cases[] = {
        {"0", false}, {"", true}, {"1", true}, {"no", true}, {" 0", true}};
    for (const auto &[text, next] : cases) {
        ops->putSetting(QStringLiteral("pay_in_next_month"), QString::fromLatin1(text));
        EXPECT_EQ(ops->paySchedule().nextMonth, next) << '"' << text << '"';
    }
    removeSetting("pay_in_next_month");
    EXPECT_TRUE(ops->paySchedule().nextMonth);
}

TEST_F(OpsSettingsTest, SavedPayDayIsHeldWithinTheMonth) {
    // Clamping happens on saving as well as on reading: 40 is already stored as "31".
    const std::pair<int, const char *> cases[] = {{0, "1"}, {40, "31"}, {25, "25"}, {-2, "1"}};
    for (const auto &[day, text] : cases) {
        ops->savePaySchedule(PaySchedule{day, false});
        EXPECT_EQ(storedSetting("pay_day"), QString::fromLatin1(text)) << day;
        EXPECT_EQ(storedSetting("pay_in_next_month"), QStringLiteral("0"));
    }
    ops->savePaySchedule(PaySchedule{25, true});
    EXPECT_EQ(storedSetting("pay_in_next_month"), QStringLiteral("1"));
    EXPECT_EQ(ops->paySchedule(), (PaySchedule{25, true}));
}

TEST_F(OpsSettingsTest, DisabledFeatureGroupsRoundTripSorted) {
    EXPECT_TRUE(ops->disabledFeatureGroups().isEmpty());

    // The text is split at commas, each part is trimmed and blank parts are dropped. In " audit
    // ,audit,," the two equal names then merge in the set.
    const std::pair<const char *, QSet<QString>> cases[] = {
        {"leave, ,payroll", {QStringLiteral("leave"), QStringLiteral("payroll")}},
        {" audit ,audit,,", {QStringLiteral("audit")}},
        {"  ", {}},
        {",", {}},
    };
    for (const auto &[text, groups] : cases) {
        ops->putSetting(QStringLiteral("disabled_features"), QString::fromLatin1(text));
        EXPECT_EQ(ops->disabledFeatureGroups(), groups) << '"' << text << '"';
    }

    ops->setDisabledFeatureGroups(
        {QStringLiteral("payroll"), QStringLiteral("leave"), QStringLiteral("audit")});
    // A QSet has no fixed iteration order, so the names must be sorted before joining for the
    // stored text to be predictable.
    EXPECT_EQ(storedSetting("disabled_features"), QStringLiteral("audit,leave,payroll"));
    ops->setDisabledFeatureGroups({});
    EXPECT_EQ(storedSetting("disabled_features"), QString());
    EXPECT_TRUE(ops->disabledFeatureGroups().isEmpty());
}

}  // namespace
