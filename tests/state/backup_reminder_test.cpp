/*
 * Checks when a backup counts as overdue and which Korean line is shown for it, both worked out
 * from the `last_backup_at` setting. The tests write that setting as plain text and pass in the
 * current time, so the results do not depend on the clock.
 */
#include "controller_fixture.h"

#include "state/backup_reminder.h"

#include <QDate>
#include <QTime>

namespace {

const QDateTime kNow(QDate(2026, 7, 31), QTime(18, 5, 0));

class BackupReminderTest : public ControllerTest {
protected:
    void storeLast(const QString &text) {
        ops().putSetting(QStringLiteral("last_backup_at"), text);
    }
    // Milliseconds must be kept: without them the case one millisecond short of seven days would
    // be stored as exactly seven and come out due.
    static QString iso(const QDateTime &at) { return at.toString(Qt::ISODateWithMs); }
};

}  // namespace

TEST_F(BackupReminderTest, NeverBackedUpIsDue) {
    EXPECT_FALSE(BackupReminder::lastBackupAt(ops()));
    EXPECT_TRUE(BackupReminder::isDue(ops(), kNow));
    EXPECT_EQ(BackupReminder::message(ops(), kNow),
              "아직 백업한 적이 없습니다. 설정에서 백업하세요.");
}

TEST_F(BackupReminderTest, UnreadableOrBlankSettingCountsAsNoBackup) {
    for (const char *text : {"", "   ", "어제", "2026-13-45T10:00:00", "31.07.2026 10:00"}) {
        storeLast(QString::fromUtf8(text));
        EXPECT_FALSE(BackupReminder::lastBackupAt(ops())) << text;
        EXPECT_TRUE(BackupReminder::isDue(ops(), kNow)) << text;
        EXPECT_EQ(BackupReminder::message(ops(), kNow),
                  "아직 백업한 적이 없습니다. 설정에서 백업하세요.")
            << text;
    }
}

TEST_F(BackupReminderTest, StoredTimeIsReadTrimmed) {
    storeLast(QStringLiteral("  2026-07-24T18:05:00.250  "));
    const std::optional<QDateTime> last = BackupReminder::lastBackupAt(ops());
    ASSERT_TRUE(last);
    EXPECT_EQ(*last, QDateTime(QDate(2026, 7, 24), QTime(18, 5, 0, 250)));
}

TEST_F(BackupReminderTest, DueFromSevenWholeDays) {
    struct Case {
        QDateTime last;
        bool due;
        const char *message;
    };
    // Elapsed time is cut down to whole days, not counted by calendar date. 23 hours before 18:05
    // is 19:05 on the previous date and still reads as today; seven days less a millisecond counts
    // as 6 and is not due.
    const std::vector<Case> cases{
        {kNow, false, "마지막 백업: 오늘"},
        {kNow.addSecs(-23 * 3600), false, "마지막 백업: 오늘"},
        {kNow.addDays(-1), false, "마지막 백업이 1일 전입니다. 7일마다 백업하세요."},
        {kNow.addDays(-7).addSecs(3600), false, "마지막 백업이 6일 전입니다. 7일마다 백업하세요."},
        {kNow.addDays(-7).addMSecs(1), false, "마지막 백업이 6일 전입니다. 7일마다 백업하세요."},
        {kNow.addDays(-7), true, "마지막 백업이 7일 전입니다. 7일마다 백업하세요."},
        {kNow.addDays(-10), true, "마지막 백업이 10일 전입니다. 7일마다 백업하세요."},
        // A clock set back: the backup lies ahead and is not due.
        {kNow.addDays(3), false, "마지막 백업: 오늘"},
    };
    for (const Case &c : cases) {
        storeLast(iso(c.last));
        EXPECT_EQ(BackupReminder::isDue(ops(), kNow), c.due) << iso(c.last).toStdString();
        EXPECT_EQ(BackupReminder::message(ops(), kNow), QString::fromUtf8(c.message))
            << iso(c.last).toStdString();
    }
}

TEST_F(BackupReminderTest, DateWithoutTimeCountsFromMidnight) {
    storeLast(QStringLiteral("2026-07-24"));
    // From midnight on 24 July to 18:05 on 31 July is 7 days and 18 hours, so due; up to 23:59 on
    // 30 July it is one minute short of seven days.
    EXPECT_TRUE(BackupReminder::isDue(ops(), kNow));
    EXPECT_FALSE(BackupReminder::isDue(ops(), QDateTime(QDate(2026, 7, 30), QTime(23, 59))));
}
