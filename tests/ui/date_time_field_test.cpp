/*
 * Tests the date and time fields: reading text, opening the picker, typing, clearing and refusing
 * bad input. The static functions are checked with plain values, the widgets through their line
 * edit, their actions and their modal picker. A picker holds up the test until it is closed, so
 * whenModalShown() is given a handler before openPicker(), and that handler has to accept or
 * reject the dialog. Changes made by the user reach the callback, those made through setText() do
 * not. The screenshot tests draw the widgets under a theme and look for the texts in the result.
 */
#include "modal_driver.h"
#include "scoped_theme.h"
#include "support/screen_picture.h"
#include "theme/app_colors.h"
#include "ui/components/date_field.h"
#include "ui/components/date_picker_calendar.h"
#include "support/scripted_prompts.h"
#include "ui/components/time_field.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QCalendarWidget>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

TEST(DateFieldTest, FormatPadsMonthAndDayButNotTheYear) {
    EXPECT_EQ(DateField::format(QDate(2026, 3, 5)), QStringLiteral("2026-03-05"));
    EXPECT_EQ(DateField::format(QDate(2026, 12, 31)), QStringLiteral("2026-12-31"));
    // A year below 1000 keeps its three digits, so 812 does not become 0812.
    EXPECT_EQ(DateField::format(QDate(812, 1, 9)), QStringLiteral("812-01-09"));
}

TEST(DateFieldTest, ParseReadsIsoDatesAndRefusesTheRest) {
    // An invalid QDate() marks text that must be refused. A time after the date is dropped but
    // must be a real one: T09:30:00 is taken, T25:00 is not. The date needs both dashes or
    // neither, so 20260305 passes and 2026-0305 fails.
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
            // Stops here when nothing was parsed, because the next line reads the value.
            ASSERT_TRUE(parsed.has_value()) << c.text;
            EXPECT_EQ(*parsed, c.date) << c.text;
        } else {
            EXPECT_FALSE(parsed.has_value()) << c.text;
        }
    }
}

TEST(DateFieldTest, CalendarOpensInsideTheSelectableRange) {
    // A fixed day keeps the range independent of the day of the run. Dates outside it move to the
    // nearer end, so 1899-12-31 opens at 1900-01-01 and 2039-01-01 at 2038-12-31; empty or
    // unreadable text opens at today.
    const QDate today(2026, 6, 15);
    EXPECT_EQ(DateField::lastSelectableDate(today), QDate(2038, 12, 31));
    EXPECT_EQ(DateField::initialPickerDate(QStringLiteral("2024-02-10"), today),
              QDate(2024, 2, 10));
    EXPECT_EQ(DateField::initialPickerDate(QString(), today), today);
    EXPECT_EQ(DateField::initialPickerDate(QStringLiteral("엉터리"), today), today);
    // Anyone's birth date can be picked: the calendar reaches back to 1900.
    EXPECT_EQ(DateField::initialPickerDate(QStringLiteral("1985-07-01"), today), QDate(1985, 7, 1));
    EXPECT_EQ(DateField::initialPickerDate(QStringLiteral("1899-12-31"), today), QDate(1900, 1, 1));
    EXPECT_EQ(DateField::initialPickerDate(QStringLiteral("2039-01-01"), today),
              QDate(2038, 12, 31));
    EXPECT_EQ(DateField::initialPickerDate(QStringLiteral("2038-12-31"), today),
              QDate(2038, 12, 31));
}

TEST(DateFieldTest, RequiredFieldRefusesBlankText) {
    // Blanks count as no text, so two spaces fail a required field just as an empty string does.
    EXPECT_EQ(DateField::validationMessage(QStringLiteral("  "), true), QStringLiteral("필수"));
    EXPECT_EQ(DateField::validationMessage(QString(), true), QStringLiteral("필수"));
    EXPECT_EQ(DateField::validationMessage(QString(), false), QString());
    EXPECT_EQ(DateField::validationMessage(QStringLiteral("2026-01-02"), true), QString());

    // The last two arguments are the clear button and the required mark. validate() returns the
    // message and also leaves it in error(), and a later validate() on good text empties it again.
    DateField field(QStringLiteral("입사일"), QString(), {}, false, true);
    EXPECT_EQ(field.validate(), QStringLiteral("필수"));
    EXPECT_EQ(field.error(), QStringLiteral("필수"));
    field.setText(QStringLiteral("2026-01-02"));
    EXPECT_EQ(field.validate(), QString());
    EXPECT_EQ(field.error(), QString());
}

namespace {

QAction *actionWithTip(PickerField &field, const QString &tip) {
    // The buttons inside the line edit are actions without a name of their own here, so they are
    // told apart by their tooltip. Null means that the field has no such button.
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

    // Triggering the action stands for the user's click, so this change is reported, unlike the
    // setText() above.
    clear->trigger();
    EXPECT_EQ(field.text(), QString());
    EXPECT_FALSE(field.isClearShown());
    // The expected list holds one empty string; an empty list would mean that nothing was
    // reported.
    EXPECT_EQ(changes, QStringList{QString()});
}

TEST(DateFieldTest, WithoutAllowClearThereIsNeverAClearButton) {
    // The field has text, which would show the button if clearing had been allowed.
    DateField field(QStringLiteral("입사일"), QStringLiteral("2026-01-02"));
    EXPECT_FALSE(field.isClearShown());
}

TEST(DateFieldTest, PickingInTheCalendarWritesTheDateAndReportsIt) {
    QStringList changes;
    // The starting date lies before 1900, so the calendar has to open at the first day it allows.
    DateField field(QStringLiteral("기준일"), QStringLiteral("1899-07-01"),
                    [&changes](const QString &text) { changes.append(text); });
    QDate shownAt;
    whenModalShown([&shownAt](QWidget *modal) {
        auto *calendar = modal->findChild<QCalendarWidget *>();
        if (!calendar) {
            ADD_FAILURE() << "no calendar";
            // Without a calendar the dialog must still be closed, or openPicker() would wait for
            // good.
            static_cast<QDialog *>(modal)->reject();
            return;
        }
        shownAt = calendar->selectedDate();
        calendar->setSelectedDate(QDate(2026, 3, 5));
        static_cast<QDialog *>(modal)->accept();
    });
    field.openPicker();
    // The handler has run by the time openPicker() returns, so shownAt is set.
    EXPECT_EQ(shownAt, QDate(1900, 1, 1));
    EXPECT_EQ(field.text(), QStringLiteral("2026-03-05"));
    EXPECT_EQ(changes, QStringList{QStringLiteral("2026-03-05")});
}

TEST(DateFieldTest, DismissingTheCalendarChangesNothing) {
    int changes = 0;
    DateField field(QStringLiteral("기준일"), QStringLiteral("2026-01-02"),
                    [&changes](const QString &) { ++changes; });
    whenModalShown([](QWidget *modal) {
        // Selecting a day is not enough to write it; the field takes the date when the dialog is
        // accepted.
        modal->findChild<QCalendarWidget *>()->setSelectedDate(QDate(2026, 5, 5));
        static_cast<QDialog *>(modal)->reject();
    });
    field.openPicker();
    EXPECT_EQ(field.text(), QStringLiteral("2026-01-02"));
    EXPECT_EQ(changes, 0);
}

namespace {

// Types the text into the field as the operator would and presses Enter.
void typeIn(DateField &field, const QString &text) {
    // Existing text is selected and removed first, so typing replaces it. With an empty text
    // nothing is typed afterwards and Enter commits the emptied field.
    field.lineEdit()->selectAll();
    QTest::keyClick(field.lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(field.lineEdit(), text);
    QTest::keyClick(field.lineEdit(), Qt::Key_Return);
}

}  // namespace

TEST(DateFieldTest, ATypedDateIsTakenOrRefusedWithASentenceAndTheTextStays) {
    // The field judges typed dates against the current day, so the end of the range in the
    // expected sentence is worked out from the same day.
    const QString last = DateField::format(DateField::lastSelectableDate(QDate::currentDate()));
    const struct {
        const char *typed;
        const char *shown;
        const char *refusal;  // empty: taken and reported
    } cases[] = {
        {"1985-07-01", "1985-07-01", ""},
        {"19850701", "1985-07-01", ""},
        {" 1900-01-01 ", "1900-01-01", ""},
        {"2024-02-29", "2024-02-29", ""},
        {"2026-02-30", "2026-02-30", "2026년 2월 30일은 없는 날짜입니다."},
        {"20261301", "20261301", "2026년 13월 1일은 없는 날짜입니다."},
        {"1985", "1985", "날짜는 2026-03-05 또는 20260305처럼 넣으세요."},
        {"2026/03/05", "2026/03/05", "날짜는 2026-03-05 또는 20260305처럼 넣으세요."},
        {"2026-0305", "2026-0305", "날짜는 2026-03-05 또는 20260305처럼 넣으세요."},
        {"1899-12-31", "1899-12-31", "range"},
    };
    // A new field with a valid date for each row keeps one row's text and error out of the next.
    for (const auto &c : cases) {
        QStringList changes;
        DateField field(
            QStringLiteral("생년월일"), QStringLiteral("2000-01-01"),
            [&changes](const QString &text) { changes.append(text); }, true);
        typeIn(field, QString::fromUtf8(c.typed));
        // The word range stands for the sentence whose last date is known only at run time.
        const QString refusal =
            QString::fromUtf8(c.refusal) == QLatin1String("range")
                ? QStringLiteral("날짜는 1900-01-01부터 %1까지 넣을 수 있습니다.").arg(last)
                : QString::fromUtf8(c.refusal);
        // Accepted text is rewritten in the standard form, so 19850701 becomes 1985-07-01 and
        // outer blanks go. Refused text stays as typed for the user to mend.
        EXPECT_EQ(field.text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(field.error(), refusal) << c.typed;
        // A taken date is reported once in its rewritten form; a refused one is not reported at
        // all.
        EXPECT_EQ(changes,
                  refusal.isEmpty() ? QStringList{QString::fromUtf8(c.shown)} : QStringList())
            << c.typed;
        // A refused text is not saved by a form that checks its fields.
        EXPECT_EQ(field.validate(), refusal) << c.typed;
    }

    // Emptied by typing, the field is cleared as its clear button would.
    QStringList changes;
    DateField field(
        QStringLiteral("퇴사일"), QStringLiteral("2020-05-01"),
        [&changes](const QString &text) { changes.append(text); }, true);
    // An optional field may be emptied, so this is a reported change and not an error.
    typeIn(field, QString());
    EXPECT_EQ(changes, QStringList{QString()});
    EXPECT_EQ(field.error(), QString());
}

TEST(DateFieldTest, EnterInTheFieldCommitsTheDateWithoutSavingTheForm) {
    QDialog form;
    auto *column = new QVBoxLayout(&form);
    auto *field = new DateField(QStringLiteral("입사일"), QString(), {}, false, false, &form);
    auto *save = new QPushButton(QStringLiteral("저장"), &form);
    // In a dialog Enter goes to the default button unless the field keeps the key to itself, which
    // is what this test is about.
    save->setDefault(true);
    QObject::connect(save, &QPushButton::clicked, &form, &QDialog::accept);
    column->addWidget(field);
    column->addWidget(save);
    // Shown without exec(), so the test goes on while the form is open.
    form.show();
    field->lineEdit()->setFocus();
    typeIn(*field, QStringLiteral("2026-02-30"));
    EXPECT_TRUE(form.isVisible());
    // The result is Rejected from the start and would turn to Accepted had the save button been
    // clicked.
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(field->error(), QStringLiteral("2026년 2월 30일은 없는 날짜입니다."));
    // The refusal shows on the field's frame too.
    EXPECT_TRUE(field->lineEdit()->property("error").toBool());
    typeIn(*field, QStringLiteral("20260227"));
    EXPECT_EQ(field->text(), QStringLiteral("2026-02-27"));
    EXPECT_FALSE(field->lineEdit()->property("error").toBool());
    EXPECT_TRUE(form.isVisible());
}

TEST(DateFieldTest, AFormWithARefusedDateStaysOpenUntilItIsMended) {
    QDialog form;
    auto *column = new QVBoxLayout(&form);
    auto *field = new DateField(QStringLiteral("시작일"), QString(), {}, false, false, &form);
    // The unreadable text would keep the form from closing if hidden fields were checked as well.
    auto *hidden =
        new DateField(QStringLiteral("퇴직일"), QStringLiteral("엉터리"), {}, false, false, &form);
    column->addWidget(field);
    column->addWidget(hidden);
    hidden->hide();  // a field the form does not show is no part of it

    // The real door: the accepted form comes back with the sentence, and cancelling ends it.
    QStringList seen;
    whenModalShown([&](QWidget *modal) {
        field->setText(QStringLiteral("2025-02-29"));
        // Accepting does not end the exchange: the refused date brings the form back. The handler
        // for that second showing is set while the first one is still running, so that it is in
        // place in time.
        static_cast<QDialog *>(modal)->accept();
        whenModalShown([&](QWidget *again) {
            seen << field->error();
            static_cast<QDialog *>(again)->reject();
        });
    });
    // False because the second showing was cancelled; the single sentence in seen shows that the
    // form came back once.
    EXPECT_FALSE(DialogPrompts().exec(form));
    EXPECT_EQ(seen, QStringList{QStringLiteral("2025년 2월 29일은 없는 날짜입니다.")});

    // The test double answers the same way: the next script sees the form again.
    ScriptedPrompts scripted;
    // Returning true accepts the form. The first script leaves 2026-04-31, so the form is asked
    // again and the second script answers with a real date.
    scripted.dialogs.push_back([&](QDialog &) {
        field->setText(QStringLiteral("2026-04-31"));
        return true;
    });
    scripted.dialogs.push_back([&](QDialog &) {
        seen << field->error();
        field->setText(QStringLiteral("2026-04-30"));
        return true;
    });
    EXPECT_TRUE(scripted.exec(form));
    // The list still begins with the sentence from the real prompt, so the newest entry is the one
    // to compare.
    EXPECT_EQ(seen.last(), QStringLiteral("2026년 4월 31일은 없는 날짜입니다."));
    // One entry for each time the form was answered.
    EXPECT_EQ(scripted.log.size(), 2);
}

TEST(DateFieldTest, TheCalendarIsKoreanAndMarksSundaysAndHolidaysInAScreenshot) {
    // Runs once with each preset, because the colours are compared with those of the theme in
    // force.
    for (const char *preset : {"black", "white"}) {
        ScopedTheme theme(QString::fromLatin1(preset));
        DateField field(QStringLiteral("기준일"), QStringLiteral("2026-03-05"));
        whenModalShown([preset](QWidget *modal) {
            auto *calendar = modal->findChild<DatePickerCalendar *>();
            if (!calendar) {
                ADD_FAILURE() << "no calendar";
                static_cast<QDialog *>(modal)->reject();
                return;
            }
            // The dialog takes the size of the picture, and the events are processed so that
            // positions and colours are final before they are read.
            modal->resize(420, 420);
            QApplication::processEvents();
            EXPECT_EQ(calendar->locale().language(), QLocale::Korean);
            EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Sunday);
            // Turns off the small date editor that QCalendarWidget otherwise opens when digits are
            // typed.
            EXPECT_FALSE(calendar->isDateEditEnabled());
            EXPECT_EQ(calendar->minimumDate(), QDate(1900, 1, 1));
            // These are the names Qt gives to its own header buttons, so the lookup depends on Qt
            // keeping them.
            auto *year =
                calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_yearbutton"));
            auto *month =
                calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
            ASSERT_TRUE(year && month);
            EXPECT_EQ(year->text(), QStringLiteral("2026년"));
            EXPECT_EQ(month->text(), QStringLiteral("3월"));
            // Qt puts the month before the year by default; Korean dates begin with the year.
            EXPECT_LT(year->x(), month->x()) << "the year reads first";
            const QColor danger = AppColors::current().danger;
            EXPECT_EQ(calendar->weekdayTextFormat(Qt::Sunday).foreground().color(), danger);
            // 삼일절 and its substitute day of 2026, and a later year reached by paging.
            for (const QDate holiday : {QDate(2026, 3, 1), QDate(2026, 3, 2)}) {
                EXPECT_EQ(calendar->dateTextFormat(holiday).foreground().color(), danger)
                    << holiday.toString(Qt::ISODate).toStdString();
            }
            // An ordinary Tuesday has no colour of its own, which shows that the holiday colour is
            // not spread over the whole month.
            EXPECT_EQ(calendar->dateTextFormat(QDate(2026, 3, 3)).foreground().style(),
                      Qt::NoBrush);
            // The neighbouring months' days are faint.
            auto *days = calendar->findChild<QAbstractItemView *>(
                QStringLiteral("qt_calendar_calendarview"));
            ASSERT_NE(days, nullptr);
            // Qt paints the days of other months with the Disabled text colour, so the faint tone
            // is looked for there.
            EXPECT_EQ(days->palette().color(QPalette::Disabled, QPalette::Text),
                      AppColors::current().textFaint);
            // Holidays must be marked on a page the calendar did not open on. 2030-10-03 is a
            // Thursday, so its colour cannot come from the Sunday format.
            calendar->setCurrentPage(2030, 10);
            EXPECT_EQ(year->text(), QStringLiteral("2030년"));
            EXPECT_EQ(calendar->dateTextFormat(QDate(2030, 10, 3)).foreground().color(), danger);
            // The header is the text colour on the surface, readable in both kinds of preset.
            calendar->setCurrentPage(2026, 3);
            QApplication::processEvents();
            const QImage picture = modal->grab().toImage();
            testsupport::savePicture(picture, QStringLiteral("date-picker-%1.png").arg(preset),
                                     QSize(420, 420));
            testsupport::expectVisibleText(*modal, QStringLiteral("2026년"));
            testsupport::expectVisibleText(*modal, QStringLiteral("3월"));
            // A point 2 pixels inside the year button's corner lies on the header's background and
            // not on its letters. It is mapped to the dialog because the picture covers the whole
            // dialog.
            const QColor header = picture.pixelColor(year->mapTo(modal, QPoint(2, 2)));
            // Lightness runs from 0 to 255, and a gap below 12 passes as the same surface.
            EXPECT_LT(std::abs(header.lightness() - AppColors::current().surfaceMuted.lightness()),
                      12)
                << preset;
            static_cast<QDialog *>(modal)->reject();
        });
        field.openPicker();
    }
}

TEST(DateFieldTest, AScreenshotOfATypedDateAndItsRefusal) {
    ScopedTheme theme(QStringLiteral("black"));
    QWidget form;
    form.resize(360, 200);
    auto *column = new QVBoxLayout(&form);
    // This field may be cleared and is not required, the next one is the reverse, so the picture
    // shows both kinds.
    auto *birth = new DateField(QStringLiteral("생년월일"), QString(), {}, true, false, &form);
    auto *hire = new DateField(QStringLiteral("입사일"), QString(), {}, false, true, &form);
    column->addWidget(birth);
    column->addWidget(hire);
    column->addStretch(1);
    form.show();
    typeIn(*birth, QStringLiteral("19850701"));
    typeIn(*hire, QStringLiteral("2026-02-30"));
    // Lets the refusal sentence be laid out before the picture is taken.
    QApplication::processEvents();
    EXPECT_EQ(birth->text(), QStringLiteral("1985-07-01"));
    EXPECT_FALSE(
        testsupport::savePicture(form, QStringLiteral("date-field-typed.png"), QSize(360, 200))
            .isEmpty());
    testsupport::expectVisibleText(form, QStringLiteral("생년월일"));
    testsupport::expectVisibleText(form, QStringLiteral("2026년 2월 30일은 없는 날짜입니다."));
}

TEST(TimeFieldTest, ParseTakesHourAndMinuteInRange) {
    // An invalid QTime() marks text that must be refused. Hour and minute may have one digit, so
    // 9:5 is 09:05, but both parts and the colon must be there: 0930, 12: and :30 fail. 24:00 and
    // 12:60 lie just past the limits.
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
    // Text that cannot be read opens the clock at 09:00; 7:8 is read as 07:08.
    EXPECT_EQ(TimeField::initialPickerTime(QStringLiteral("24:00")), QTime(9, 0));
    EXPECT_EQ(TimeField::initialPickerTime(QStringLiteral("7:8")), QTime(7, 8));
}

TEST(TimeFieldTest, PickWritesTwoDigitPartsAndClearReportsNothing) {
    // The third argument allows clearing. The clock must open at 07:08 although the text lacks its
    // leading zeros.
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
    // The picked time is written with both parts padded, so 6 and 4 become 06:04.
    EXPECT_EQ(field.text(), QStringLiteral("06:04"));

    ASSERT_NE(actionWithTip(field, QStringLiteral("시각")), nullptr);
    QAction *clear = actionWithTip(field, QStringLiteral("지우기"));
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(field.isClearShown());
    // Clearing empties the text, and the button goes away with it.
    clear->trigger();
    EXPECT_EQ(field.text(), QString());
    EXPECT_FALSE(field.isClearShown());
}

TEST(TimeFieldTest, ClockOpensAtNineForTextThatIsNoTime) {
    // 12:60 has one minute too many, so the clock falls back to nine.
    TimeField field(QStringLiteral("퇴근"), QStringLiteral("12:60"));
    QTime shownAt;
    whenModalShown([&shownAt](QWidget *modal) {
        shownAt = modal->findChild<QTimeEdit *>()->time();
        static_cast<QDialog *>(modal)->reject();
    });
    field.openPicker();
    EXPECT_EQ(shownAt, QTime(9, 0));
    // Cancelling leaves the unreadable text as it was; the fallback time is not written into the
    // field.
    EXPECT_EQ(field.text(), QStringLiteral("12:60"));
}
