/*
 * Tests the dashboard from stored rows to visible widgets: a test writes straight to the database,
 * calls reload() in place of the controller's notification, then reads or clicks what the page
 * shows. A redraw can replace parts of the page, so widgets are generally looked up again after a
 * reload or click. Clicks are judged by the navigation request left in the HrController, which is
 * why resetNavigation runs before them. The colour rules and the choice of upcoming events are
 * tested without a window, by calling DashboardFigures and DashboardScreen::upcomingHighlights
 * directly. Several tests depend on today or on the store's current month, so they work out their
 * dates at run time.
 */
#include "dashboard_fixture.h"

#include "theme/app_colors.h"
#include "ui/scoped_theme.h"
#include "ui/components/backup_nudge_banner.h"
#include "ui/components/hub_tabs.h"
#include "ui/calendar/calendar_event_list.h"
#include "ui/calendar/calendar_month_grid.h"
#include "ui/calendar/calendar_panel.h"
#include "ui/components/loading_view.h"
#include "ui/components/stat_card.h"
#include "ui/components/status_chip.h"
#include "ui/dashboard/dashboard_figures.h"
#include "ui/dashboard/first_run_guide_card.h"
#include "ui/dashboard/pipeline_card.h"
#include "ui/dashboard/pipeline_step_chip.h"
#include "db/hr_store.h"

#include <QDateTime>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// Cards come in child order, which the tests take as their order on the page: index 8 is the ninth
// card. Hidden cards are left out, so they cannot be counted beside the ones on show.
QStringList statCardLabels(QWidget *root) {
    QStringList out;
    for (StatCard *card : root->findChildren<StatCard *>()) {
        if (card->isVisibleTo(root)) {
            out << card->label() + QLatin1Char('=') + card->value();
        }
    }
    return out;
}

// Where the holder was asked to go: the section and, for a hub, its stored tab.
QString requested(const HrController &hr) {
    if (!hr.pendingNav()) {
        return QStringLiteral("none");
    }
    const QString section = *hr.pendingNav();
    // -1 marks a section without a stored tab, so a request for the settings reads "settings",
    // while one for a hub reads like "work/3".
    int tab = -1;
    if (section == QLatin1String("employees")) tab = hr.employeesTab();
    if (section == QLatin1String("work")) tab = hr.workTab();
    if (section == QLatin1String("payroll")) tab = hr.payrollTab();
    if (section == QLatin1String("master")) tab = hr.masterTab();
    return tab < 0 ? section : section + QLatin1Char('/') + QString::number(tab);
}

// Forgets any earlier request and puts every hub on a tab no click asks for.
void resetNavigation(HrController &hr) {
    // The stored tabs outlive a request, so a leftover tab could match the next expected one by
    // chance; 77 rules that out. The pending request is cleared last because openNav sets one.
    for (const char *hub : {"employees", "work", "payroll", "master"}) {
        hr.openNav(QString::fromLatin1(hub), 77);
    }
    hr.clearPendingNav();
}

// The order of the parts under the backup card, by object name.
QStringList sectionOrder(DashboardScreen *screen) {
    // The header's parent is the page column, whose layout holds the parts from top to bottom.
    // Items without a widget, such as spacers, and widgets without a name are skipped.
    auto *column = screen->findChild<QWidget *>(QStringLiteral("dashboardHeader"))->parentWidget();
    QStringList out;
    for (int i = 0; i < column->layout()->count(); ++i) {
        QWidget *w = column->layout()->itemAt(i)->widget();
        if (w && !w->objectName().isEmpty() &&
            w->objectName() != QLatin1String("backupNudgeBanner")) {
            out << w->objectName();
        }
    }
    return out;
}

TEST(DashboardFiguresTest, ColoursFollowTheCounts) {
    const AppColors &c = AppColors::current();
    DashboardSnapshot calm;
    calm.latestPeriodLabel = QStringLiteral("-");
    // busy differs from calm in three counts, so just the third, fourth and sixth figures change
    // colour; the other seven rows expect the same colour twice.
    DashboardSnapshot busy = calm;
    busy.openPeriodCount = 2;
    busy.pendingLeaveCount = 3;
    busy.lateToday = 1;
    struct Case {
        const char *label;
        QColor whenCalm;
        QColor whenBusy;
    };
    const Case cases[] = {
        {"재직 인원", c.accent, c.accent},       {"퇴직 인원", c.textMuted, c.textMuted},
        {"미마감 급여월", c.success, c.warning}, {"대기 휴가", c.accent, c.warning},
        {"오늘 출근", c.success, c.success},     {"오늘 지각", c.success, c.danger},
        {"유효 근로계약", c.accent, c.accent},   {"진행 평가", c.accent, c.accent},
        {"최근 급여월", c.accent, c.accent},     {"최근 실지급 합계", c.success, c.success},
    };
    const auto calmFigures = DashboardFigures::of(calm, c);
    const auto busyFigures = DashboardFigures::of(busy, c);
    ASSERT_EQ(calmFigures.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].label);
        EXPECT_EQ(calmFigures[i].label, cases[i].label);
        EXPECT_EQ(calmFigures[i].color, cases[i].whenCalm);
        EXPECT_EQ(busyFigures[i].color, cases[i].whenBusy);
    }
    EXPECT_EQ(busyFigures[2].value, "2건");
}

TEST_F(DashboardTest, FiguresShowTheStoredCounts) {
    addEmployee(QStringLiteral("김재직"), QStringLiteral("E001"));
    addEmployee(QStringLiteral("이재직"), QStringLiteral("E002"));
    addEmployee(QStringLiteral("박퇴직"), QStringLiteral("E003"), QStringLiteral("RESIGNED"));
    addEmployee(QStringLiteral("최휴직"), QStringLiteral("E004"), QStringLiteral("LEAVE"));
    // No reload has run since the page was built, so this still reads the figures of the empty
    // store, where a dash stands for the missing pay month.
    EXPECT_EQ(statCardLabels(screen)[8], "최근 급여월=-");

    // Of the three months only the PAID one counts as closed: OPEN and CALCULATED make the 2건
    // below, and the CALCULATED one is the latest.
    addPayMonth(2025, 11, QStringLiteral("PAID"));
    addPayMonth(2025, 12, QStringLiteral("OPEN"));
    addPayMonth(2026, 1, QStringLiteral("CALCULATED"));
    reload();
    // Four employees are stored but three are counted, 2 active and 1 resigned, as the one on
    // leave is in neither figure.
    EXPECT_EQ(statCardLabels(screen),
              QStringList({"재직 인원=2명", "퇴직 인원=1명", "미마감 급여월=2건", "대기 휴가=0건",
                           "오늘 출근=0명", "오늘 지각=0명", "유효 근로계약=0건", "진행 평가=0건",
                           "최근 급여월=2026-01", "최근 실지급 합계=0원"}));
}

TEST_F(DashboardTest, FirstRunCardOnlyWhileNoEmployeeIsActiveOrResigned) {
    const QPointer<DashboardScreen> page = screen;
    ASSERT_NE(shown<FirstRunGuideCard>(), nullptr);
    EXPECT_EQ(sectionOrder(screen),
              QStringList({"dashboardHeader", "firstRunGuideCard", "pipelineCard",
                           "dashboardFigures", "dashboardCalendar"}));

    // Employees on leave are in neither count.
    addEmployee(QStringLiteral("최휴직"), QStringLiteral("E001"), QStringLiteral("LEAVE"));
    reload();
    EXPECT_NE(shown<FirstRunGuideCard>(), nullptr);

    const qint64 id = addEmployee(QStringLiteral("김재직"), QStringLiteral("E002"));
    reload();
    EXPECT_EQ(shown<FirstRunGuideCard>(), nullptr);
    EXPECT_EQ(sectionOrder(screen), QStringList({"dashboardHeader", "pipelineCard",
                                                 "dashboardFigures", "dashboardCalendar"}));

    // This leaves 0 active and 1 resigned employee. The guide must stay away, so its condition
    // cannot rest on the active count alone.
    ops().db().exec(
        QStringLiteral("UPDATE employees SET employment_status = 'RESIGNED' WHERE id = ?"), {id});
    reload();
    EXPECT_EQ(shown<FirstRunGuideCard>(), nullptr);
    // Redrawn in place: the page itself stayed.
    EXPECT_EQ(screen, page);
    EXPECT_EQ(statCardLabels(screen)[1], "퇴직 인원=1명");
}

TEST_F(DashboardTest, PipelineCardFollowsTheStoredMonth) {
    // The month comes from the store, not from the clock, so the steps write to the very month
    // that the card shows.
    const PayrollPipeline now = hr.store().payrollPipeline();
    const int year = static_cast<int>(now.year);
    const int month = static_cast<int>(now.month);
    struct Step {
        const char *name;
        std::function<void()> change;
        QString chip;
        QString status;
        QStringList buttons;
    };
    // The steps build on each other: each change adds to what the earlier ones stored, so their
    // order matters. The first changes nothing and checks the starting state.
    const Step steps[] = {
        {"nothing yet",
         [] {},
         "다음 단계: 근태 마감",
         "지금 할 일: 근태 마감  ·  근태 미마감  ·  급여 없음",
         {"근태 마감"}},
        {"attendance closed",
         [&] { work().setAttendanceMonthLocked(year, month, true); },
         "다음 단계: 급여 계산",
         "지금 할 일: 급여 계산  ·  근태 마감  ·  급여 없음",
         {"급여 계산"}},
        {"pay month calculated",
         [&] { addPayMonth(year, month, QStringLiteral("CALCULATED")); },
         "다음 단계: 급여 확정",
         "지금 할 일: 급여 확정  ·  근태 마감  ·  급여 계산완료",
         {"급여 확정"}},
        {"confirmed",
         [&] {
             ops().db().exec(QStringLiteral("UPDATE payroll_periods SET status = 'CONFIRMED'"));
         },
         "다음 단계: 지급완료",
         "지금 할 일: 지급완료  ·  근태 마감  ·  급여 확정",
         {"지급완료", "명세서"}},
        {"paid",
         [&] { ops().db().exec(QStringLiteral("UPDATE payroll_periods SET status = 'PAID'")); },
         "다음 단계: 완료",
         "지금 할 일: 완료  ·  근태 마감  ·  급여 지급",
         {"명세서"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        reload();
        PipelineCard *card = shown<PipelineCard>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->findChild<QLabel *>(QStringLiteral("pipelineTitle"))->text(),
                  QStringLiteral("%1년 %2월 급여 진행").arg(year).arg(month));
        const auto *chip = card->findChild<StatusChip *>();
        EXPECT_EQ(chip->label(), step.chip);
        EXPECT_EQ(chip->color(), QLatin1String(step.name) == QLatin1String("paid")
                                     ? AppColors::current().success
                                     : AppColors::current().accent);
        EXPECT_EQ(card->findChild<QLabel *>(QStringLiteral("pipelineStatus"))->text(), step.status);
        // Hidden buttons are collected too, so a button that does not fit the step must be absent,
        // not just invisible. Their order counts as well.
        QStringList buttons;
        for (QPushButton *b : card->findChildren<QPushButton *>()) {
            buttons << b->text();
        }
        EXPECT_EQ(buttons, step.buttons);
    }
}

TEST_F(DashboardTest, FigureCardsOpenTheirScreens) {
    struct Case {
        const char *label;
        const char *destination;
        const char *statusFilter;
    };
    const Case cases[] = {
        {"재직 인원", "employees/0", "ACTIVE"}, {"퇴직 인원", "employees/0", "RESIGNED"},
        {"미마감 급여월", "payroll/1", "ALL"},  {"대기 휴가", "work/3", "ALL"},
        {"오늘 출근", "work/0", "ALL"},         {"오늘 지각", "work/1", "ALL"},
        {"유효 근로계약", "work/4", "ALL"},     {"진행 평가", "work/5", "ALL"},
        {"최근 급여월", "payroll/1", "ALL"},    {"최근 실지급 합계", "payroll/1", "ALL"},
    };
    hr.setEmployeeFilter(QStringLiteral("김"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Puts the status back to ALL so that RESIGNED from one case cannot reach the next.
        // nullopt leaves the name query alone, as the check for 김 at the end of the loop shows.
        hr.setEmployeeFilter(std::nullopt, QStringLiteral("ALL"));
        resetNavigation(hr);
        settle();
        StatCard *card = nullptr;
        for (StatCard *found : screen->findChildren<StatCard *>()) {
            if (found->label() == QString::fromUtf8(c.label) && found->isVisibleTo(screen))
                card = found;
        }
        ASSERT_NE(card, nullptr);
        // Read after resetNavigation, whose openNav calls are requests as well. A rise of exactly
        // 1 shows that one click asks once, not twice.
        const int serial = hr.navSerial();
        QTest::mouseClick(card, Qt::LeftButton);
        settle();
        EXPECT_EQ(requested(hr), c.destination);
        EXPECT_EQ(hr.navSerial(), serial + 1);
        EXPECT_EQ(hr.status(), c.statusFilter);
        // The filter sets the status only.
        EXPECT_EQ(hr.query(), "김");
    }
}

TEST_F(DashboardTest, CardButtonsAndStepsNavigate) {
    addPayMonth(hr.store().payrollPipeline().year, hr.store().payrollPipeline().month,
                QStringLiteral("CONFIRMED"));
    const PayrollPipeline p = hr.store().payrollPipeline();
    // Locked attendance with a CONFIRMED month puts the pipeline at its payment step: three steps
    // are done, the fourth is current, and both 지급완료 and 명세서 are offered.
    work().setAttendanceMonthLocked(static_cast<int>(p.year), static_cast<int>(p.month), true);
    const qint64 leaveType = ops().leaveTypes().front().id;
    // LEAVE keeps the employee out of the active and resigned counts, so the first-run card stays
    // on the page for the cases that click its buttons.
    const qint64 employee =
        addEmployee(QStringLiteral("김휴가"), QStringLiteral("E001"), QStringLiteral("LEAVE"));
    const QDate tomorrow = QDate::currentDate().addDays(1);
    // The waiting request brings up the 휴가 허락 button, which the pipeline card lacks when no leave
    // is pending.
    addLeave(employee, leaveType, tomorrow, tomorrow, 1);
    reload();

    struct Case {
        const char *text;
        const char *owner;  // object name of the card that holds it
        const char *destination;
    };
    const Case cases[] = {
        {"출퇴근", "dashboardHeader", "work/0"},
        {"휴가 신청", "dashboardHeader", "work/2"},
        {"1. 회사정보·직인·공휴일 설정", "firstRunGuideCard", "master/4"},
        {"연습용 가상 데이터 다시 켜기", "firstRunGuideCard", "settings"},
        {"지급완료", "pipelineCard", "payroll/1"},
        {"휴가 허락", "pipelineCard", "work/3"},
        {"명세서", "pipelineCard", "payroll/2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        resetNavigation(hr);
        settle();
        QWidget *owner = shown<QWidget>(QString::fromUtf8(c.owner));
        ASSERT_NE(owner, nullptr);
        // The buttons are found by object name, which equals the text in the table; searching
        // within the owner also proves which card holds them.
        QPushButton *b = button(QString::fromUtf8(c.text), owner);
        ASSERT_NE(b, nullptr);
        b->click();
        settle();
        EXPECT_EQ(requested(hr), c.destination);
    }
    // The first step of a new company is its profile, seal and pay day.
    EXPECT_EQ(HubTabs::of(QStringLiteral("master")).at(4).label, QStringLiteral("회사정보"));

    const QStringList stepDestinations{"work/1", "payroll/1", "payroll/1", "payroll/1"};
    for (int i = 0; i < 4; ++i) {
        resetNavigation(hr);
        settle();
        const QList<PipelineStepChip *> chips =
            shown<PipelineCard>()->findChildren<PipelineStepChip *>();
        ASSERT_EQ(chips.size(), 4);
        EXPECT_EQ(chips[i]->state(),
                  i < 3 ? PipelineProgress::StepState::done : PipelineProgress::StepState::current);
        QTest::mouseClick(chips[i], Qt::LeftButton);
        settle();
        EXPECT_EQ(requested(hr), stepDestinations[i]) << i;
    }

    // Both ways to a new employee open the form as a page over the dashboard.
    for (const char *text : {"사원 등록", "2. 첫 사원 등록"}) {
        SCOPED_TRACE(text);
        ASSERT_EQ(stack.depth(), 1);
        QPushButton *b = button(QString::fromUtf8(text));
        ASSERT_NE(b, nullptr);
        b->click();
        settle();
        ASSERT_EQ(stack.depth(), 2);
        stack.pop(stack.top());
        settle();
    }
}

TEST_F(DashboardTest, BackupCardWhileABackupIsDue) {
    // This pointer is used across the reloads below, so the banner has to survive a redraw and
    // only be shown or hidden, unlike the parts that are rebuilt.
    BackupNudgeBanner *banner = screen->backupBanner();
    EXPECT_TRUE(banner->isVisibleTo(screen));
    EXPECT_EQ(banner->message(), "아직 백업한 적이 없습니다. 설정에서 백업하세요.");

    // 8 days is one past the 7 day limit, so the banner stays and names the age in whole days.
    ops().putSetting(QStringLiteral("last_backup_at"),
                     QDateTime::currentDateTime().addDays(-8).toString(Qt::ISODateWithMs));
    reload();
    EXPECT_TRUE(banner->isVisibleTo(screen));
    EXPECT_EQ(banner->message(), "마지막 백업이 8일 전입니다. 7일마다 백업하세요.");

    resetNavigation(hr);
    banner->settingsButton()->click();
    EXPECT_EQ(requested(hr), "settings");

    ops().putSetting(QStringLiteral("last_backup_at"),
                     QDateTime::currentDateTime().addSecs(-3600).toString(Qt::ISODateWithMs));
    reload();
    EXPECT_FALSE(banner->isVisibleTo(screen));
}

TEST_F(DashboardTest, TheDayListFollowsTheShownMonth) {
    const QDate today = QDate::currentDate();
    // January can be reached from any month by going back, and its 31st has no counterpart in
    // February, so moving on shows whether the selection is kept or adjusted.
    const QDate lastOfJanuary(today.year(), 1, 31);
    Holiday holiday;
    holiday.holidayDate = lastOfJanuary.toString(QStringLiteral("yyyy-MM-dd"));
    holiday.name = QStringLiteral("창립기념일");
    holiday.isPaid = true;
    work().saveHoliday(holiday);
    reload();

    // Called again after each click, because stepping to another month can rebuild the panel and
    // the list.
    auto panel = [this] { return shown<CalendarPanel>(); };
    auto dayList = [this] { return shown<CalendarEventList>(QStringLiteral("dayEvents")); };
    // One click for each month back to January: in May this is 4 clicks, in January none.
    for (int i = 1; i < today.month(); ++i) {
        panel()->previousButton()->click();
        settle();
    }
    ASSERT_EQ(screen->month(), QDate(today.year(), 1, 1));
    CalendarMonthGrid *grid = panel()->grid();
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->dayRect(lastOfJanuary).center());
    settle();
    EXPECT_EQ(screen->selectedDate(), lastOfJanuary);
    EXPECT_EQ(dayList()->title(), "1월 31일 일정");
    QStringList titles;
    for (const CalendarEvent &event : dayList()->events()) titles << event.title;
    EXPECT_TRUE(titles.contains(QStringLiteral("창립기념일")))
        << titles.join(QLatin1Char(',')).toStdString();

    // February keeps 31 January selected but lists nothing from it.
    panel()->nextButton()->click();
    settle();
    EXPECT_EQ(screen->month(), QDate(today.year(), 2, 1));
    EXPECT_EQ(screen->selectedDate(), lastOfJanuary);
    EXPECT_EQ(dayList()->title(), "1월 31일 일정");
    EXPECT_TRUE(dayList()->events().empty());

    // A notification redraws with the same month and day.
    reload();
    EXPECT_EQ(screen->month(), QDate(today.year(), 2, 1));
    EXPECT_EQ(dayList()->title(), "1월 31일 일정");

    // The today button moves the month and the selection together, whereas the month arrow left
    // the selection alone.
    panel()->todayButton()->click();
    settle();
    EXPECT_EQ(screen->month(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(screen->selectedDate(), today);
    EXPECT_EQ(dayList()->title(),
              QStringLiteral("%1월 %2일 일정").arg(today.month()).arg(today.day()));
}

TEST_F(DashboardTest, UpcomingListShowsEachPersonsLeaveOnce) {
    const qint64 leaveType = ops().leaveTypes().front().id;
    const qint64 employee = addEmployee(QStringLiteral("김휴가"), QStringLiteral("E001"));
    // The leave runs from 3 to 12 days after today, both included, which is 10 days. Listed per
    // day it would fill the list; it must appear once, dated at its start.
    const QDate start = QDate::currentDate().addDays(3);
    addLeave(employee, leaveType, start, start.addDays(9), 10);
    reload();

    const auto *upcoming = shown<CalendarEventList>(QStringLiteral("upcomingEvents"));
    ASSERT_NE(upcoming, nullptr);
    EXPECT_EQ(upcoming->title(), "다가오는 일정");
    int leaveEntries = 0;
    for (const CalendarEvent &event : upcoming->events()) {
        if (event.kind == CalendarEventKind::leave) {
            ++leaveEntries;
            EXPECT_TRUE(event.title.startsWith(QStringLiteral("김휴가 ")));
            EXPECT_EQ(event.date, start.toString(QStringLiteral("yyyy-MM-dd")));
        }
    }
    EXPECT_EQ(leaveEntries, 1);
    EXPECT_LE(upcoming->events().size(), 8u);
}

TEST(DashboardHighlightsTest, FirstOfEachKindAndTitleUpToEight) {
    const auto event = [](const char *date, CalendarEventKind kind, const QString &title) {
        CalendarEvent e;
        e.date = QString::fromLatin1(date);
        e.kind = kind;
        e.title = title;
        return e;
    };
    std::vector<CalendarEvent> events;
    for (int day = 1; day <= 10; ++day) {
        events.push_back(
            event("2026-03-01", CalendarEventKind::leave, QStringLiteral("김휴가 연차")));
    }
    // The same title under another kind is another entry.
    events.push_back(event("2026-03-02", CalendarEventKind::hire, QStringLiteral("김휴가 연차")));
    for (int i = 0; i < 9; ++i) {
        events.push_back(
            event("2026-03-05", CalendarEventKind::holiday, QStringLiteral("휴일 %1").arg(i)));
    }
    // Twenty events go in. The ten equal leaves become one at place 0, the hire takes place 1, and
    // holidays 0 to 5 take places 2 to 7, so the last is 휴일 5 and the limit cuts off three.
    const auto picked = DashboardScreen::upcomingHighlights(events);
    ASSERT_EQ(picked.size(), 8u);
    EXPECT_EQ(picked[0].kind, CalendarEventKind::leave);
    EXPECT_EQ(picked[0].date, "2026-03-01");
    EXPECT_EQ(picked[1].kind, CalendarEventKind::hire);
    EXPECT_EQ(picked[7].title, "휴일 5");

    EXPECT_TRUE(DashboardScreen::upcomingHighlights({}).empty());
}

TEST_F(DashboardTest, DataIsShownAsPlainText) {
    CompanyProfile company = hr.store().org().company();
    // Names with markup expose a label that lets QLabel detect rich text: it would swallow the
    // tags and show styled words.
    company.name = QStringLiteral("<b>굵은</b> 회사");
    store.org().saveCompany(company);
    const qint64 leaveType = ops().leaveTypes().front().id;
    const qint64 employee = addEmployee(QStringLiteral("<i>기울임</i>"), QStringLiteral("E001"));
    addLeave(employee, leaveType, QDate::currentDate(), QDate::currentDate(), 1);
    reload();

    bool nameShown = false;
    for (QLabel *label : screen->findChildren<QLabel *>()) {
        if (!label->text().isEmpty()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
            nameShown = nameShown || label->text().startsWith(QStringLiteral("<i>기울임</i> "));
        }
    }
    // Guards the loop above: without it the test would pass even if the name were not shown at
    // all.
    EXPECT_TRUE(nameShown);
    const auto *header = shown<QWidget>(QStringLiteral("dashboardHeader"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->findChild<StatusChip *>()->label(), "<b>굵은</b> 회사");
}

TEST_F(DashboardTest, ScrollsOnlyAsFarAsItsLastCard) {
    auto *area = screen->findChild<QScrollArea *>();
    ASSERT_NE(area, nullptr);
    stack.resize(1280, 600);
    settle();
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    // A little taller than the content needs at this width.
    stack.resize(1280, area->widget()->heightForWidth(area->viewport()->width()) + 80);
    settle();
    // With 80 pixels to spare nothing may be left to scroll; a page kept taller than
    // heightForWidth asks for would leave blank space under the last card.
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
}

TEST_F(DashboardTest, TakesTheColoursOfANewPreset) {
    // Searches anew on each call, as the switch may replace the label. An invalid colour comes
    // back when the title is not found.
    const auto titleColour = [this] {
        for (const QLabel *label : screen->findChildren<QLabel *>()) {
            if (label->isVisibleTo(screen) && label->text() == QStringLiteral("현황")) {
                return label->palette().color(QPalette::WindowText);
            }
        }
        return QColor();
    };
    const QColor before = titleColour();
    ScopedTheme mint(QStringLiteral("mint"));
    settle();
    // If both presets had the same text colour, the next check would hold without any change.
    ASSERT_NE(AppColors::current().text, before);
    EXPECT_EQ(titleColour(), AppColors::current().text);
}

TEST_F(DashboardTest, LoadingUntilTheHolderHasFigures) {
    MemoryProtectedStore keys;
    AppearanceController look{AppearanceConfigService(
        QDir(testsupport::freshDir()).filePath(QStringLiteral("app_settings.json")))};
    // The store of this controller is not opened, unlike that of the fixture, so there are no
    // figures to show.
    HrController closed{std::make_unique<HrStore>(keys, testsupport::freshDir())};
    // Declared last, so it is destroyed first, before the two controllers it was given.
    DashboardScreen waiting(ShellContext{closed, look});
    // isVisibleTo tells whether the view would be seen if the screen were shown, so the test need
    // not show it.
    EXPECT_TRUE(waiting.findChild<LoadingView *>()->isVisibleTo(&waiting));
    EXPECT_EQ(waiting.findChild<LoadingView *>()->message(), "현황을 불러오는 중");
    EXPECT_EQ(waiting.findChildren<StatCard *>().size(), 0);
}

}  // namespace
