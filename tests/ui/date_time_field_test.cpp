#include "modal_driver.h"
#include "ui/components/date_field.h"
#include "ui/components/time_field.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCalendarWidget>
#include <QDialog>
#include <QLineEdit>
#include <QTimeEdit>

TEST(DateFieldTest, FormatPadsMonthAndDayButNotTheYear) {
    EXPECT_EQ(DateField::format(QDate(2026, 3, 5)), QStringLiteral("2026-03-05"));
    EXPECT_EQ(DateField::format(QDate(2026, 12, 31)), QStringLiteral("2026-12-31"));
    EXPECT_EQ(DateField::format(QDate(812, 1, 9)), QStringLiteral("812-01-09"));
}

TEST(DateFieldTest, ParseReadsIsoDatesAndRefusesTheRest) {
    const struct {
        const char *text;
        QDate date;
    } cases[] = {
        {"2026-03-05", QDate(2026, 3, 5)},
        {"  2026-03-05 \t", QDate(2026, 3, 5)},
        {"2026-03-05T09:30:00", QDate(2026, 3, 5)},
        {"2026-03-05 09:30", QDate(2026, 3, 5)},
        {"2026-03-05T09:30:00.123Z", QDate(2026, 3, 5)},
        {"2026-03-05T09:30+09:00", QDate(2026, 3, 5)},
        {"20260305", QDate(2026, 3, 5)},
        {"2024-02-29", QDate(2024, 2, 29)},
        {"", QDate()},
        {"   ", QDate()},
        {"2025-02-29", QDate()},  // no such day
        {"2026-13-01", QDate()},
        {"2026-3-5", QDate()},
        {"2026/03/05", QDate()},
        {"2026-0305", QDate()},
        {"2026-03-05T25:00", QDate()},
        {"2026-03-05x", QDate()},
        {"오늘", QDate()},
    };
    for (const auto &c : cases) {
        const std::optional<QDate> parsed = DateField::parse(QString::fromUtf8(c.text));
        if (c.date.isValid()) {
            ASSERT_TRUE(parsed.has_value()) << c.text;
            EXPECT_EQ(*parsed, c.date) << c.text;
        } else {
            EXPECT_FALSE(parsed.has_value()) << c.text;
        }
    }
}

TEST(DateFieldTest, CalendarOpensInsideTheSelectableRange) {
    const QDate today(2026, 6, 15);
    EXPECT_EQ(DateField::lastSelectableDate(today), QDate(2038, 12, 31));
    EXPECT_EQ(DateField::initialPickerDate(QStringLiteral("2024-02-10"), today),
              QDate(2024, 2, 10));
    EXPECT_EQ(DateField::initialPickerDate(QString(), today), today);
    EXPECT_EQ(DateField::initialPickerDate(QStringLiteral("엉터리"), today), today);
    EXPECT_EQ(DateField::initialPickerDate(QStringLiteral("1985-07-01"), today), QDate(1990, 1, 1));
    EXPECT_EQ(DateField::initialPickerDate(QStringLiteral("2039-01-01"), today),
              QDate(2038, 12, 31));
    EXPECT_EQ(DateField::initialPickerDate(QStringLiteral("2038-12-31"), today),
              QDate(2038, 12, 31));
}

TEST(DateFieldTest, RequiredFieldRefusesBlankText) {
    EXPECT_EQ(DateField::validationMessage(QStringLiteral("  "), true), QStringLiteral("필수"));
    EXPECT_EQ(DateField::validationMessage(QString(), true), QStringLiteral("필수"));
    EXPECT_EQ(DateField::validationMessage(QString(), false), QString());
    EXPECT_EQ(DateField::validationMessage(QStringLiteral("2026-01-02"), true), QString());

    DateField field(QStringLiteral("입사일"), QString(), {}, false, true);
    EXPECT_EQ(field.validate(), QStringLiteral("필수"));
    EXPECT_EQ(field.error(), QStringLiteral("필수"));
    field.setText(QStringLiteral("2026-01-02"));
    EXPECT_EQ(field.validate(), QString());
    EXPECT_EQ(field.error(), QString());
}

namespace {

QAction *actionWithTip(PickerField &field, const QString &tip) {
    for (QAction *action : field.lineEdit()->actions()) {
        if (action->toolTip() == tip) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace

TEST(DateFieldTest, ClearButtonFollowsTheTextAndReportsTheEmptyText) {
    QStringList changes;
    DateField field(
        QStringLiteral("퇴사일"), QString(),
        [&changes](const QString &text) { changes.append(text); }, true);
    QAction *clear = actionWithTip(field, QStringLiteral("지우기"));
    ASSERT_NE(clear, nullptr);
    ASSERT_NE(actionWithTip(field, QStringLiteral("달력")), nullptr);
    EXPECT_FALSE(field.isClearShown());
    field.setText(QStringLiteral("2026-04-30"));
    EXPECT_TRUE(field.isClearShown());
    EXPECT_TRUE(changes.isEmpty());  // the screen's own changes are not echoed back

    clear->trigger();
    EXPECT_EQ(field.text(), QString());
    EXPECT_FALSE(field.isClearShown());
    EXPECT_EQ(changes, QStringList{QString()});
}

TEST(DateFieldTest, WithoutAllowClearThereIsNeverAClearButton) {
    DateField field(QStringLiteral("입사일"), QStringLiteral("2026-01-02"));
    EXPECT_FALSE(field.isClearShown());
}

TEST(DateFieldTest, PickingInTheCalendarWritesTheDateAndReportsIt) {
    QStringList changes;
    DateField field(QStringLiteral("기준일"), QStringLiteral("1985-07-01"),
                    [&changes](const QString &text) { changes.append(text); });
    QDate shownAt;
    whenModalShown([&shownAt](QWidget *modal) {
        auto *calendar = modal->findChild<QCalendarWidget *>();
        if (!calendar) {
            ADD_FAILURE() << "no calendar";
            static_cast<QDialog *>(modal)->reject();
            return;
        }
        shownAt = calendar->selectedDate();
        calendar->setSelectedDate(QDate(2026, 3, 5));
        static_cast<QDialog *>(modal)->accept();
    });
    field.openPicker();
    EXPECT_EQ(shownAt, QDate(1990, 1, 1));
    EXPECT_EQ(field.text(), QStringLiteral("2026-03-05"));
    EXPECT_EQ(changes, QStringList{QStringLiteral("2026-03-05")});
}

TEST(DateFieldTest, DismissingTheCalendarChangesNothing) {
    int changes = 0;
    DateField field(QStringLiteral("기준일"), QStringLiteral("2026-01-02"),
                    [&changes](const QString &) { ++changes; });
    whenModalShown([](QWidget *modal) {
        modal->findChild<QCalendarWidget *>()->setSelectedDate(QDate(2026, 5, 5));
        static_cast<QDialog *>(modal)->reject();
    });
    field.openPicker();
    EXPECT_EQ(field.text(), QStringLiteral("2026-01-02"));
    EXPECT_EQ(changes, 0);
}

TEST(TimeFieldTest, ParseTakesHourAndMinuteInRange) {
    const struct {
        const char *text;
        QTime time;
    } cases[] = {
        {"09:30", QTime(9, 30)},   {"9:5", QTime(9, 5)},
        {" 18:00 ", QTime(18, 0)}, {"00:00", QTime(0, 0)},
        {"23:59", QTime(23, 59)},  {"12:30:45", QTime(12, 30)},  // further parts are ignored
        {"24:00", QTime()},        {"12:60", QTime()},
        {"0930", QTime()},         {"ab:cd", QTime()},
        {"-1:30", QTime()},        {"12:", QTime()},
        {":30", QTime()},          {"", QTime()},
    };
    for (const auto &c : cases) {
        const std::optional<QTime> parsed = TimeField::parse(QString::fromUtf8(c.text));
        if (c.time.isValid()) {
            ASSERT_TRUE(parsed.has_value()) << c.text;
            EXPECT_EQ(*parsed, c.time) << c.text;
        } else {
            EXPECT_FALSE(parsed.has_value()) << c.text;
        }
    }
    EXPECT_EQ(TimeField::initialPickerTime(QStringLiteral("24:00")), QTime(9, 0));
    EXPECT_EQ(TimeField::initialPickerTime(QStringLiteral("7:8")), QTime(7, 8));
}

TEST(TimeFieldTest, PickWritesTwoDigitPartsAndClearReportsNothing) {
    TimeField field(QStringLiteral("출근"), QStringLiteral("7:8"), true);
    QTime shownAt;
    whenModalShown([&shownAt](QWidget *modal) {
        auto *clock = modal->findChild<QTimeEdit *>();
        if (!clock) {
            ADD_FAILURE() << "no clock";
            static_cast<QDialog *>(modal)->reject();
            return;
        }
        shownAt = clock->time();
        clock->setTime(QTime(6, 4));
        static_cast<QDialog *>(modal)->accept();
    });
    field.openPicker();
    EXPECT_EQ(shownAt, QTime(7, 8));
    EXPECT_EQ(field.text(), QStringLiteral("06:04"));

    ASSERT_NE(actionWithTip(field, QStringLiteral("시각")), nullptr);
    QAction *clear = actionWithTip(field, QStringLiteral("지우기"));
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(field.isClearShown());
    clear->trigger();
    EXPECT_EQ(field.text(), QString());
    EXPECT_FALSE(field.isClearShown());
}

TEST(TimeFieldTest, ClockOpensAtNineForTextThatIsNoTime) {
    TimeField field(QStringLiteral("퇴근"), QStringLiteral("12:60"));
    QTime shownAt;
    whenModalShown([&shownAt](QWidget *modal) {
        shownAt = modal->findChild<QTimeEdit *>()->time();
        static_cast<QDialog *>(modal)->reject();
    });
    field.openPicker();
    EXPECT_EQ(shownAt, QTime(9, 0));
    EXPECT_EQ(field.text(), QStringLiteral("12:60"));
}
