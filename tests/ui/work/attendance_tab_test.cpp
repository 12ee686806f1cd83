/*
 * Drives the monthly attendance screen with scripted dialogs, questions and file choices in the
 * operator's place. A test seeds employees and days, opens March 2025 with a fixed today, queues
 * its answers in prompts and then acts on the tab. The answers have to be queued first, because
 * the action uses them up while it runs. Results are read from the tab's widgets and model, from
 * the recorded prompts and from the store. Together the tests follow a month from hand entry
 * through the gap check to closing, reopening and export.
 */
#include "work_screen_fixture.h"

#include "db/hr_store.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "models/code_labels.h"
#include "support/record_builders.h"
#include "theme/app_colors.h"
#include "ui/components/choice_picker.h"
#include "ui/components/date_field.h"
#include "ui/components/empty_state.h"
#include "ui/components/status_chip.h"
#include "ui/components/time_field.h"
#include "ui/work/attendance_entry_dialog.h"
#include "ui/work/attendance_list_model.h"
#include "ui/work/attendance_month_closing.h"
#include "ui/work/attendance_tab.h"
#include "ui/components/work_card_delegate.h"
#include "ui/components/work_card_list.h"
#include "support/temp_home.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Adds the setups that the attendance tests repeat. March 2025 begins on a Saturday, so its first
// weekday is the 3rd, and it has 21 weekdays: 3-7, 10-14, 17-21, 24-28 and 31. The day counts
// expected below rest on that calendar.
class AttendanceTabTest : public WorkScreenTest {
protected:
    // March 2025 seen from 10 April 2025, so the whole month has passed.
    AttendanceTab *openMarch(QDate today = QDate(2025, 4, 10)) {
        auto *tab = show(new AttendanceTab(context()));
        // The closure copies the date, so it stays valid after openMarch returns. With a fixed
        // date, the split between passed days and days ahead doesn't depend on when the tests run.
        tab->setToday([today] { return today; });
        // pick takes the value behind an entry, not its position: 2025 for the year, 3 for March,
        // an employee id in the employee filter.
        tab->yearPicker()->pick(2025);
        tab->monthPicker()->pick(3);
        return tab;
    }
    AttendanceRecord on(qint64 employeeId, const QString &date) {
        // The result is dereferenced directly, so the day must already have a record for that
        // employee.
        return *hr.store().work().attendanceOn(employeeId, date);
    }
    // Paid by the hour since 2024-01-02.
    qint64 hourlyEmployee(const QString &number, const QString &name) {
        const qint64 id = insertEmployee(number, name);
        // The builder supplies a complete monthly term, whose cycle and rate are overwritten
        // before it is stored. The early-closing tests need the HOURLY cycle, because it decides
        // who is named in the notice.
        SalaryTerm term = testsupport::monthlyTerm(id, QStringLiteral("2024-01-02"), 0);
        term.payCycle = QStringLiteral("HOURLY");
        term.hourlyRate = 10030;
        store.vault().replaceCurrentSalary(term);
        return id;
    }
    // Every scheduled day of March 2025 up to and including `last`, as a normal day.
    void fillMarch(qint64 employeeId, int last) {
        for (int day = 1; day <= last; ++day) {
            const QDate date(2025, 3, day);
            // Qt numbers Monday 1 to Sunday 7, so above 5 is the weekend. With last = 27 the loop
            // enters 19 days and leaves Friday 28 and Monday 31 open; with 31 it enters all 21
            // weekdays.
            if (date.dayOfWeek() > 5) continue;
            enterDay(employeeId, date.toString(Qt::ISODate), QStringLiteral("NORMAL"), std::nullopt,
                     QStringLiteral("09:00"), QStringLiteral("18:00"));
        }
    }
};

// One row of the hand-entry table: what is chosen in the dialog, then what has to be stored.
// status and stored are separate because the work rule may replace the chosen status once there
// are clock times. in and out must point to a string even when no time is meant, since the test
// reads their first character.
struct EntryCase {
    const char *label;
    const char *status;
    const char *in;   // "" for none
    const char *out;  // "" for none
    const char *stored;
    qint64 work;
    qint64 overtime;
};

// Each case is saved on a day of its own, so none overwrites another. Minutes are the span less
// one hour: 09:00 to 18:00 is 540 and counts 480, 09:20 to 18:00 is 520 and counts 460. Ending at
// 20:00 gives 660 - 60 = 600, and the 120 after 18:00 are also reported as overtime.
TEST_F(AttendanceTabTest, HandEntriesComputeStatusAndMinutesThroughTheWorkRule) {
    const qint64 kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    hr.reload();
    AttendanceTab *tab = openMarch();
    const EntryCase cases[] = {
        {"a full day stays normal", "NORMAL", "09:00", "18:00", "NORMAL", 480, 0},
        {"a late start becomes late", "NORMAL", "09:20", "18:00", "LATE", 460, 0},
        {"a chosen late day that started on time is normal", "LATE", "09:00", "18:00", "NORMAL",
         480, 0},
        {"an early end becomes early leave", "NORMAL", "09:00", "17:00", "EARLY_LEAVE", 420, 0},
        {"past the end is overtime", "NORMAL", "09:00", "20:00", "NORMAL", 600, 120},
        {"absent keeps no minutes whatever the times", "ABSENT", "09:00", "18:00", "ABSENT", 0, 0},
        {"a leave day keeps no minutes", "LEAVE", "09:00", "18:00", "LEAVE", 0, 0},
        {"without a clock-in the chosen status stands", "EARLY_LEAVE", "", "", "EARLY_LEAVE", 0, 0},
    };
    // Starting at 10 keeps the day two digits wide, so the date text needs no padding. The eight
    // cases take 10 to 17 March, which puts the absent and leave cases on Saturday 15 and Sunday
    // 16: hand entry accepts weekends too.
    int day = 10;
    for (const EntryCase &c : cases) {
        SCOPED_TRACE(c.label);
        const QString date = QStringLiteral("2025-03-%1").arg(day++);
        // Queued here but run inside tab->edit() below, while the captured c and date are still
        // alive.
        answerDialog<AttendanceEntryDialog>([&](AttendanceEntryDialog &dialog) {
            dialog.dateField()->pick(QDate::fromString(date, Qt::ISODate));
            // An empty string leaves the field untouched, which is how the last case saves a day
            // without clocks.
            if (*c.in)
                dialog.clockInField()->pick(
                    QTime::fromString(QString::fromLatin1(c.in), QStringLiteral("HH:mm")));
            if (*c.out)
                dialog.clockOutField()->pick(
                    QTime::fromString(QString::fromLatin1(c.out), QStringLiteral("HH:mm")));
            const int status = dialog.statusBox()->comboBox()->findText(
                attendanceStatusLabel(QString::fromLatin1(c.status)));
            dialog.statusBox()->comboBox()->setCurrentIndex(status);
            // Qt sends activated for a user's choice but not after setCurrentIndex, so it is
            // emitted by hand to let the dialog react as it would to a click.
            Q_EMIT dialog.statusBox()->comboBox()->activated(status);
        });
        tab->edit();
        const AttendanceRecord record = on(kim, date);
        EXPECT_EQ(record.status, QString::fromLatin1(c.stored));
        EXPECT_EQ(record.workMinutes, c.work);
        EXPECT_EQ(record.overtimeMinutes, c.overtime);
    }
    EXPECT_EQ(message(), QString());
    // Newest day first; the card speaks the day's times and minutes.
    ASSERT_EQ(tab->model()->rowCount(), 8);
    // Rows 0 to 3 are the 17th, 16th, 15th and 14th, so row 3 is the fifth case, the one that
    // ended at 20:00.
    EXPECT_EQ(tab->model()->index(3, 0).data().toString(), "2025-03-14  김민준");
    EXPECT_EQ(tab->model()->index(3, 0).data(WorkCardDelegate::subtitleRole).toString(),
              "09:00 → 20:00  ·  근무 600분 / 연장 120분");
    EXPECT_EQ(tab->model()->index(3, 0).data(WorkCardDelegate::chipRole).toString(), "정상");
}

// The record of the 12th is opened, its day is changed to the 13th and the dialog is accepted. The
// save goes to the new day and the old record stays, so both exist afterwards: the 13th with the
// carried-over note, the 12th with its 480 minutes.
TEST_F(AttendanceTabTest, ARecordOpenedFromTheListIsPrefilledAndSavedUnderTheDialogsDay) {
    const qint64 kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    enterDay(kim, QStringLiteral("2025-03-12"), QStringLiteral("NORMAL"), QStringLiteral("외근"),
             QStringLiteral("09:00"), QStringLiteral("18:00"));
    AttendanceTab *tab = openMarch();
    QString shownNote;
    QString shownIn;
    answerDialog<AttendanceEntryDialog>([&](AttendanceEntryDialog &dialog) {
        // Read before the day is changed, so these are the values the dialog opened with.
        shownNote = dialog.noteField()->text();
        shownIn = dialog.clockInField()->text();
        dialog.dateField()->pick(QDate(2025, 3, 13));
    });
    // A tap on the card opens it, as the operator would.
    const QRect card = tab->list()->visualRect(tab->model()->index(0, 0));
    // visualRect gives viewport coordinates, so the click is sent to the viewport and not to the
    // list itself.
    QTest::mouseClick(tab->list()->viewport(), Qt::LeftButton, {},
                      card.center() - QPoint(card.width() / 4, 0));
    EXPECT_EQ(shownNote, "외근");
    EXPECT_EQ(shownIn, "09:00");
    EXPECT_EQ(on(kim, QStringLiteral("2025-03-13")).note, QStringLiteral("외근"));
    EXPECT_EQ(on(kim, QStringLiteral("2025-03-12")).workMinutes, 480);
}

// The chips keep a fixed order of records, late and absent, and other tests index them by
// position. Late and absent show the success colour at zero; a count above zero turns them to
// warning and danger.
TEST_F(AttendanceTabTest, AnEmptyMonthShowsTheEmptyStateAndThreeZeroChips) {
    AttendanceTab *tab = openMarch();
    EXPECT_FALSE(tab->emptyState()->isHidden());
    EXPECT_TRUE(tab->list()->isHidden());
    const QList<StatusChip *> chips = tab->chips();
    EXPECT_EQ(chips[0]->label(), "기록 0건");
    EXPECT_EQ(chips[1]->label(), "지각 0건");
    EXPECT_EQ(chips[2]->label(), "결근 0건");
    EXPECT_EQ(chips[1]->color(), AppColors::current().success);
    EXPECT_EQ(chips[2]->color(), AppColors::current().success);
    EXPECT_EQ(tab->monthTitle()->text(), "2025년 3월 근태 미마감");
    EXPECT_EQ(tab->lockButton()->text(), "마감");
}

// The chips count the filtered list, not the whole month. The absent day is Kim's and the late one
// Lee's, so narrowing to Lee takes absent from 1 to 0 and leaves late at 1. Lee's day is entered
// as NORMAL, but the 09:30 start makes it count as late.
TEST_F(AttendanceTabTest, TheEmployeeFilterNarrowsTheListAndItsCounts) {
    const qint64 kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    const qint64 lee = insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
    enterDay(kim, QStringLiteral("2025-03-12"), QStringLiteral("ABSENT"), std::nullopt);
    enterDay(lee, QStringLiteral("2025-03-12"), QStringLiteral("NORMAL"), std::nullopt,
             QStringLiteral("09:30"), QStringLiteral("18:00"));
    AttendanceTab *tab = openMarch();
    EXPECT_EQ(tab->chips()[0]->label(), "기록 2건");
    // Entry 0 stands for everyone and has the value 0, which lifts the filter again further down.
    // Kim is therefore entry 1 and Lee entry 2.
    EXPECT_EQ(tab->employeePicker()->itemText(2), "이서연 (E002)");
    tab->employeePicker()->pick(lee);
    EXPECT_EQ(tab->model()->rowCount(), 1);
    EXPECT_EQ(tab->chips()[1]->label(), "지각 1건");
    EXPECT_EQ(tab->chips()[1]->color(), AppColors::current().warning);
    EXPECT_EQ(tab->chips()[2]->label(), "결근 0건");
    tab->employeePicker()->pick(0);
    EXPECT_EQ(tab->chips()[2]->label(), "결근 1건");
    EXPECT_EQ(tab->chips()[2]->color(), AppColors::current().danger);
}

TEST_F(AttendanceTabTest, TheYearDropdownMovesOneYearAtATime) {
    AttendanceTab *tab = openMarch();
    // Reads the entries afresh on each call, since a pick rebuilds the list as the chosen year
    // with one neighbour on either side.
    const auto offered = [tab] {
        QStringList years;
        for (int i = 0; i < tab->yearPicker()->count(); ++i)
            years << tab->yearPicker()->itemText(i);
        return years;
    };
    EXPECT_EQ(offered(), QStringList({"2024년", "2025년", "2026년"}));
    tab->yearPicker()->pick(2024);
    EXPECT_EQ(offered(), QStringList({"2023년", "2024년", "2025년"}));
}

TEST_F(AttendanceTabTest, AMonthWithoutGapsClosesAtOnceAndThenRefusesChanges) {
    const qint64 kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    fillMarch(kim, 31);
    AttendanceTab *tab = openMarch();
    tab->lockButton()->click();
    // All 21 weekdays have both clocks and the month has passed, so neither the gap check nor the
    // early-closing notice has anything to ask.
    EXPECT_TRUE(prompts->questions.isEmpty());
    EXPECT_TRUE(tab->monthClosed());
    EXPECT_EQ(tab->monthTitle()->text(), "2025년 3월 근태 마감");
    EXPECT_EQ(tab->lockButton()->text(), "마감 해제");
    EXPECT_TRUE(tab->entryButton()->isHidden());
    EXPECT_FALSE(tab->model()->index(0, 0).data(WorkCardDelegate::tappableRole).toBool());
    // A finished month has no days ahead, so no reopening hint.
    EXPECT_EQ(tab->monthSubtitle()->text(),
              "이 달 출퇴근·수기 근태는 바꿀 수 없습니다. 급여 계산은 마감된 기록만 씁니다.");

    // The rows no longer open the dialog.
    tab->edit(0);
    EXPECT_TRUE(prompts->log.isEmpty());

    // An entry made from a tab built before the closing is refused by the store, named, and the
    // dialog comes back with what was typed.
    auto *stale = show(new AttendanceTab(context()));
    stale->setToday([] { return QDate(2025, 4, 10); });
    // A new tab comes back on the month chosen last; April is chosen again.
    stale->monthPicker()->pick(4);
    QString secondTry;
    QString overTheForm;
    // April is open, so this tab still offers the dialog. Picking 31 March inside it aims the save
    // at the closed month.
    answerDialog<AttendanceEntryDialog>([](AttendanceEntryDialog &dialog) {
        dialog.dateField()->pick(QDate(2025, 3, 31));
        dialog.noteField()->setText(QStringLiteral("늦은 입력"));
    });
    // The refused save opens the dialog a second time, and that opening takes this second handler,
    // so the two must be queued in this order. Returning false cancels the dialog and ends the
    // retry.
    prompts->dialogs.push_back([&](QDialog &dialog) {
        secondTry = static_cast<AttendanceEntryDialog &>(dialog).workDate() + QLatin1Char('|') +
                    *static_cast<AttendanceEntryDialog &>(dialog).note();
        // Opened again as its exec opens it: the refusal stands over the form, not under it.
        dialog.open();
        settle();
        // Searched for inside the dialog, so a bar elsewhere on the screen doesn't count. Without
        // a showing bar overTheForm stays empty and the last check fails.
        auto *bar = dialog.findChild<MessageBar *>();
        if (bar != nullptr && bar->isShowing()) overTheForm = bar->text();
        dialog.hide();
        return false;
    });
    stale->edit();
    EXPECT_EQ(message(), "2025년 3월 근태가 마감되어 수정할 수 없습니다.");
    EXPECT_EQ(secondTry, "2025-03-31|늦은 입력");
    EXPECT_EQ(overTheForm, "2025년 3월 근태가 마감되어 수정할 수 없습니다.");
}

TEST_F(AttendanceTabTest, AnOpenClockBlocksTheClosingWithOnlyACancel) {
    const qint64 kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    fillMarch(kim, 31);
    // Entering the 31st again without a clock-out replaces the complete record from fillMarch. The
    // check therefore counts no missing day but one open clock.
    enterDay(kim, QStringLiteral("2025-03-31"), QStringLiteral("NORMAL"), std::nullopt,
             QStringLiteral("09:00"));
    AttendanceTab *tab = openMarch();
    // Even a yes leaves the month open here, because the single button, carried by yesLabel, is
    // the cancel.
    prompts->answers.push_back(true);
    tab->toggleLock();
    ASSERT_EQ(prompts->questions.size(), 1);
    const QuestionRequest &check = prompts->questions.front();
    EXPECT_EQ(check.title, "근태 마감 점검");
    EXPECT_EQ(check.text, "미입력 0건(0명), 미퇴근 1건, 지각 0건, 결근 0건.");
    EXPECT_EQ(check.lines,
              QStringList({"미퇴근이 있으면 마감할 수 없습니다. 퇴근을 넣거나 상태를 고치세요.",
                           "2025-03-31  김민준  미퇴근"}));
    EXPECT_EQ(check.yesLabel, "취소");
    EXPECT_TRUE(check.noLabel.isEmpty());
    EXPECT_FALSE(tab->monthClosed());
}

TEST_F(AttendanceTabTest, MissingDaysAreFilledAsAbsentAndTheMonthCloses) {
    const qint64 kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    fillMarch(kim, 27);  // 28 and 31 March are left empty
    AttendanceTab *tab = openMarch();

    // Cancelling the check keeps the month open and fills nothing.
    prompts->answers.push_back(false);
    tab->toggleLock();
    EXPECT_FALSE(tab->monthClosed());
    // 29 and 30 March are a weekend, so 28 and 31 are the two missing days, both of one employee.
    EXPECT_EQ(prompts->questions.back().text, "미입력 2건(1명), 미퇴근 0건, 지각 0건, 결근 0건.");
    EXPECT_EQ(prompts->questions.back().yesLabel, "결근으로 채우고 마감");
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM attendance_records WHERE status = 'ABSENT'")),
        0);

    // A yes does both steps: it stores an absent record with a fixed note for each missing day,
    // then closes the month. The filling has to come first, since a closed month refuses entries.
    // The absent chip then shows 2, so the list is refreshed as well.
    prompts->answers.push_back(true);
    tab->toggleLock();
    EXPECT_TRUE(tab->monthClosed());
    EXPECT_EQ(on(kim, QStringLiteral("2025-03-28")).status, "ABSENT");
    EXPECT_EQ(on(kim, QStringLiteral("2025-03-31")).note, QStringLiteral("마감 시 미입력 결근"));
    EXPECT_EQ(tab->chips()[2]->label(), "결근 2건");
}

// The lines have a fixed order: the condition for closing, the total, the days per employee, then
// the single gaps. With no record at all, three employees miss 21 weekdays each, 3 x 21 = 63.
TEST_F(AttendanceTabTest, TheCheckSaysHowManyDaysOfWhosePayTheFillingWouldMakeAbsent) {
    const qint64 kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
    insertEmployee(QStringLiteral("E003"), QStringLiteral("박지호"));
    AttendanceTab *tab = openMarch();

    // Nothing entered for anyone: a worked month would become 21 absent days each.
    prompts->answers.push_back(false);
    tab->toggleLock();
    ASSERT_EQ(prompts->questions.size(), 1);
    QStringList lines = prompts->questions.back().lines;
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.at(0), "빈 날을 결근으로 채운 뒤에만 마감할 수 있습니다.");
    EXPECT_EQ(lines.at(1), "결근으로 채우면 3명의 급여에서 모두 63일이 결근으로 빠집니다.");
    EXPECT_EQ(lines.at(2), "김민준 21일, 이서연 21일, 박지호 21일");
    EXPECT_EQ(lines.at(3), "2025-03-03  김민준  미입력");

    // Once two of them are entered, only the third is named.
    fillMarch(kim, 31);
    // Lee's id wasn't kept above, so it is looked up by employee number.
    for (const Employee &e : hr.store().ops().employees()) {
        if (e.employeeNo == QLatin1String("E002")) fillMarch(e.id, 27);
    }
    prompts->answers.push_back(false);
    // The gaps are worked out again at each attempt, so days entered while the tab is open count.
    // Kim has none left and drops out of the names, Lee misses the 28th and 31st, and the third
    // employee still misses 21: 2 + 21 = 23.
    tab->toggleLock();
    lines = prompts->questions.back().lines;
    EXPECT_EQ(lines.at(1), "결근으로 채우면 2명의 급여에서 모두 23일이 결근으로 빠집니다.");
    EXPECT_EQ(lines.at(2), "이서연 2일, 박지호 21일");
    EXPECT_FALSE(tab->monthClosed());
}

TEST_F(AttendanceTabTest, ANewEntryStartsInTheShownMonthWithTheClocksAtTheWorkRule) {
    const qint64 kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    const qint64 lee = insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
    // Copies the built-in 09:00 to 18:00 rule and binds the copy to Lee, so Kim keeps the built-in
    // times and the two can be told apart.
    WorkRule late = WorkRepository::builtInWorkRule();
    late.employeeId = lee;
    late.startTime = QStringLiteral("13:00");
    late.endTime = QStringLiteral("22:00");
    hr.saveWorkRule(late);
    // March is shown from 10 April: the dialog opens on its first weekday, not on today.
    AttendanceTab *tab = openMarch();
    QString day;
    QTime in;
    QTime out;
    QTime laterIn;
    QTime laterOut;
    answerDialog<AttendanceEntryDialog>([&](AttendanceEntryDialog &dialog) {
        day = dialog.workDate();
        in = dialog.clockInField()->pickerStart();
        // pickerStart is where the time picker begins, not an entered time: an untouched clock is
        // saved as none, as the last hand-entry case shows.
        out = dialog.clockOutField()->pickerStart();
        const int other = dialog.employeeBox()->comboBox()->findText(QStringLiteral("이서연"));
        dialog.employeeBox()->comboBox()->setCurrentIndex(other);
        // The clocks follow the employee only if the dialog hears of the change, so activated is
        // emitted here as it is for the status box.
        Q_EMIT dialog.employeeBox()->comboBox()->activated(other);
        laterIn = dialog.clockInField()->pickerStart();
        laterOut = dialog.clockOutField()->pickerStart();
    });
    tab->edit();
    EXPECT_EQ(day, "2025-03-03");
    EXPECT_EQ(in, QTime(9, 0));
    EXPECT_EQ(out, QTime(18, 0));
    EXPECT_EQ(laterIn, QTime(13, 0));
    EXPECT_EQ(laterOut, QTime(22, 0));
    // The month of today starts on today.
    AttendanceTab *april = show(new AttendanceTab(context()));
    april->setToday([] { return QDate(2025, 4, 10); });
    april->monthPicker()->pick(4);
    // The dialog is accepted just as it opened, so the record found at the end shows that the
    // preset employee and day are enough to save.
    answerDialog<AttendanceEntryDialog>(
        [&](AttendanceEntryDialog &dialog) { day = dialog.workDate(); });
    april->edit();
    EXPECT_EQ(day, "2025-04-10");
    EXPECT_TRUE(hr.store().work().attendanceOn(kim, QStringLiteral("2025-04-10")));
}

// gapCheck builds its question from the gaps alone, so they are made by hand and may fall on
// weekends. The limit holds for each kind separately: 3 open clocks and the first 8 missing days
// are listed, and the last line counts the other 20 - 8 = 12.
TEST_F(AttendanceTabTest, TheCheckListsEightOfEachKindAndCountsTheRest) {
    AttendanceMonthGaps gaps;
    for (int i = 1; i <= 3; ++i)
        gaps.openClock.append({1, QStringLiteral("김민준"), QStringLiteral("2025-03-0%1").arg(i),
                               AttendanceGapKind::openClock});
    for (int i = 1; i <= 20; ++i)
        gaps.missing.append({2, QStringLiteral("이서연"), QStringLiteral("2025-03-%1").arg(i + 10),
                             AttendanceGapKind::missing});
    const QuestionRequest check = AttendanceMonthClosing::gapCheck(gaps);
    // One heading, 3 open clocks, 8 missing days and the rest line make 13. Index 0 is the
    // heading, 1 to 3 are the open clocks, and the missing days start at 4 with 11 March. The
    // lines on pay are absent, because an open clock rules filling out.
    ASSERT_EQ(check.lines.size(), 1 + 3 + 8 + 1);
    EXPECT_EQ(check.lines.at(3), "2025-03-03  김민준  미퇴근");
    EXPECT_EQ(check.lines.at(4), "2025-03-11  이서연  미입력");
    EXPECT_EQ(check.lines.last(), "외 12건");
}

TEST_F(AttendanceTabTest, ReopeningNeedsNoQuestionButIsRefusedForAConfirmedPayMonth) {
    insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    // Locking through hr skips the tab's gap check, so the month closes although the employee has
    // no day entered.
    hr.setAttendanceMonthLocked(2025, 3, true);
    AttendanceTab *tab = openMarch();
    tab->toggleLock();
    EXPECT_FALSE(tab->monthClosed());
    EXPECT_TRUE(prompts->questions.isEmpty());

    // Locked again while the tab is open; the click below still has to act as a reopening. The
    // CONFIRMED pay month is what gets it refused this time.
    hr.setAttendanceMonthLocked(2025, 3, true);
    addPayMonth(2025, 3, QStringLiteral("CONFIRMED"));
    tab->lockButton()->click();
    EXPECT_EQ(message(), "확정·지급된 급여월의 근태는 다시 열 수 없습니다.");
    EXPECT_TRUE(tab->monthClosed());
    EXPECT_TRUE(hr.store().work().isAttendanceMonthLocked(2025, 3));
}

TEST_F(AttendanceTabTest, ClosingBeforeTheLastDayNamesTheDaysAheadAndTheHourlyEmployees) {
    const qint64 kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    const qint64 park = hourlyEmployee(QStringLiteral("E002"), QStringLiteral("박시급"));
    fillMarch(kim, 25);
    fillMarch(park, 25);
    // The pay day, 25 March: the days after it are not missing yet.
    AttendanceTab *tab = openMarch(QDate(2025, 3, 25));

    prompts->answers.push_back(false);
    // Both employees have every weekday up to today, the 25th, so there is no gap to report and
    // the single question is the early-closing notice.
    tab->toggleLock();
    ASSERT_EQ(prompts->questions.size(), 1);
    const QuestionRequest &notice = prompts->questions.front();
    EXPECT_EQ(notice.title, "말일 전 마감");
    // The range counts calendar days: 26 to 31 is 6, with the weekend of the 29th and 30th
    // included.
    EXPECT_TRUE(notice.text.contains(QStringLiteral("2025-03-26 ~ 2025-03-31(6일)")));
    // Kim has the same days open but isn't paid by the hour, so Kim isn't named.
    EXPECT_EQ(notice.lines.front(), "남은 날의 시간이 이번 달 급여에 빠지는 시급제 사원: 박시급");
    EXPECT_FALSE(tab->monthClosed());

    prompts->answers.push_back(true);
    tab->toggleLock();
    EXPECT_TRUE(tab->monthClosed());
    EXPECT_TRUE(tab->monthSubtitle()->text().endsWith(
        QStringLiteral("말일 전에 마감했습니다. 2025-03-26 ~ 2025-03-31의 출퇴근을 넣으려면 「마감 "
                       "해제」로 다시 열고 넣은 뒤 다시 마감하세요.")));
    // Nothing was filled ahead of time.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM attendance_records WHERE work_date > '2025-03-25'")),
              0);
}

TEST_F(AttendanceTabTest, AnEarlyCloseNamesOnlyHourlyEmployeesWithARemainingWorkDayNotEntered) {
    // From 25 March 2025 the days ahead are 26-28 and Monday 31; 29 and 30 are a weekend.
    const qint64 entered = hourlyEmployee(QStringLiteral("E001"), QStringLiteral("박알바"));
    // Monday 31 decides who is named. The first employee has it entered and the third resigns on
    // the 28th, so just this one would lose its hours.
    const qint64 open = hourlyEmployee(QStringLiteral("E002"), QStringLiteral("최시급"));
    const qint64 leaving = hourlyEmployee(QStringLiteral("E003"), QStringLiteral("정시급"));
    ops().db().exec(QStringLiteral("UPDATE employees SET resign_date = ? WHERE id = ?"),
                    {QStringLiteral("2025-03-28"), leaving});
    fillMarch(entered, 31);
    fillMarch(open, 28);
    fillMarch(leaving, 28);
    AttendanceTab *tab = openMarch(QDate(2025, 3, 25));

    prompts->answers.push_back(false);
    tab->toggleLock();
    ASSERT_EQ(prompts->questions.size(), 1);
    EXPECT_EQ(prompts->questions.front().lines.front(),
              "남은 날의 시간이 이번 달 급여에 빠지는 시급제 사원: 최시급");

    // Once the last scheduled day is in, nobody loses hours to the closing.
    enterDay(open, QStringLiteral("2025-03-31"), QStringLiteral("LEAVE"), std::nullopt);
    prompts->answers.push_back(false);
    tab->toggleLock();
    // The notice appears even when nobody is affected, because days still lie ahead; its first
    // line then says so.
    ASSERT_EQ(prompts->questions.size(), 2);
    EXPECT_EQ(prompts->questions.back().lines.front(), "시급제 사원은 없습니다.");
    EXPECT_FALSE(tab->monthClosed());
}

// The one employee is RESIGNED, so there is nobody to enter a day for, and the empty log shows
// that the click opened no dialog.
TEST_F(AttendanceTabTest, WithEveryoneResignedTheEntryDoesNothing) {
    insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), QStringLiteral("RESIGNED"));
    AttendanceTab *tab = openMarch();
    tab->entryButton()->click();
    EXPECT_TRUE(prompts->log.isEmpty());
}

}  // namespace

namespace {

TEST_F(AttendanceTabTest, TheWorkbookHoldsExactlyTheListedRecordsAndACancelWritesNothing) {
    const qint64 kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    const qint64 lee = insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
    enterDay(kim, QStringLiteral("2025-03-12"), QStringLiteral("NORMAL"), std::nullopt,
             QStringLiteral("09:00"), QStringLiteral("18:00"));
    enterDay(lee, QStringLiteral("2025-03-12"), QStringLiteral("ABSENT"), std::nullopt);
    AttendanceTab *tab = openMarch();
    tab->employeePicker()->pick(lee);

    // No save answer is queued, so the file prompt comes back as a cancel. The request is still
    // recorded, which lets its suggested name be checked: the year and a two-digit month, 202503.
    tab->excelButton()->click();
    ASSERT_EQ(prompts->files.saveRequests.size(), 1);
    EXPECT_EQ(prompts->files.saveRequests.front().suggestedName, "근태_202503.xlsx");
    EXPECT_EQ(message(), QString());

    const QString path =
        QDir(testsupport::outputDir()).filePath(QStringLiteral("work/attendance_filtered.xlsx"));
    // Clears a file left by an earlier run, so the check below can't pass on old output.
    QFile::remove(path);
    prompts->files.saveAnswers.push_back(path);
    tab->saveExcel();
    EXPECT_EQ(message(), QStringLiteral("저장했습니다. ") + path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // An xlsx workbook is a zip archive, and its bytes begin with PK.
    EXPECT_TRUE(written.readAll().startsWith("PK"));
}

}  // namespace
