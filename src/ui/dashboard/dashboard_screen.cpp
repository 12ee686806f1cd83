/*
 * Shows the dashboard as one scrolling column of sections, rebuilt from the controller's snapshot.
 * Controller changes, theme switches and a change between compact and wide layout all lead to
 * refresh(), which drops the sections and builds them anew. Choosing a month or a day takes the
 * shorter path through redrawCalendar(), which swaps the calendar alone. The sections hold no
 * state worth keeping: the shown month, the selected day and the compact flag live on the screen
 * and are read at each build.
 */
#include "ui/dashboard/dashboard_screen.h"

#include "services/payroll/pay_period_days.h"
#include "ui/documents/hr_statistics_button.h"

#include "db/ops_database.h"
#include "db/org_repository.h"
#include "db/hr_store.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/backup_nudge_banner.h"
#include "ui/components/capability_gate.h"
#include "ui/calendar/calendar_event_list.h"
#include "ui/calendar/calendar_panel.h"
#include "ui/components/guarded_call.h"
#include "ui/components/loading_view.h"
#include "ui/components/plain_label.h"
#include "ui/components/stat_card.h"
#include "ui/components/status_chip.h"
#include "ui/components/theme_follower.h"
#include "ui/components/ui_fonts.h"
#include "ui/dashboard/dashboard_figures.h"
#include "ui/dashboard/first_run_guide_card.h"
#include "ui/dashboard/pipeline_card.h"
#include "ui/layout/adaptive_two_pane.h"
#include "ui/layout/app_layout.h"
#include "ui/layout/flow_layout.h"
#include "ui/layout/readable_width.h"
#include "ui/layout/responsive_tile_grid.h"
#include "ui/components/section_pages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr double kCalendarBreakpoint = 1060;

QString ymd(const QDate &date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

QDate firstOfMonth(const QDate &date) { return QDate(date.year(), date.month(), 1); }

}  // namespace

DashboardScreen::DashboardScreen(const ShellContext &context, QWidget *parent)
    : QWidget(parent), context_(context), hr_(context.hr),
      month_(firstOfMonth(QDate::currentDate())), selectedDate_(QDate::currentDate()) {
    setObjectName(QStringLiteral("dashboardScreen"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    loading_ = new LoadingView(QStringLiteral("현황을 불러오는 중"), false, this);
    outer->addWidget(loading_);

    column_ = new QWidget;
    column_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    columnLayout_ = new QVBoxLayout(column_);
    columnLayout_->setContentsMargins(24, 20, 24, 28);
    columnLayout_->setSpacing(16);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidget(new ReadableWidth(column_));
    outer->addWidget(scroll_);

    // Any change in the controller redraws the whole column, so sections need no update code of
    // their own.
    connect(&hr_, &HrController::changed, this,
            [this] { guardedCall(this, [this] { refresh(); }); });
    // Set before the follower is attached, because refresh() reads it when it lays out the header
    // and the tiles.
    compact_ = compactNow();
    // The sections are built in the preset's colours; a theme switch builds them again.
    ThemeFollower::attach(this, [this] { guardedCall(this, [this] { refresh(); }); });
}

// Keeps the first event of each kind and title in the order given, up to kUpcomingMax. Three
// events of one kind with the same title take a single place, which leaves room for others.
std::vector<CalendarEvent>
DashboardScreen::upcomingHighlights(const std::vector<CalendarEvent> &events) {
    std::vector<CalendarEvent> picked;
    QSet<QPair<int, QString>> seen;
    for (const CalendarEvent &event : events) {
        if (picked.size() >= static_cast<size_t>(kUpcomingMax)) {
            break;
        }
        // The kind is part of the key, so two kinds of event that share a title are both listed.
        const QPair<int, QString> key(static_cast<int>(event.kind), event.title);
        if (seen.contains(key)) {
            continue;
        }
        seen.insert(key);
        picked.push_back(event);
    }
    return picked;
}

bool DashboardScreen::compactNow() const {
    return AppLayout::sizeOf(this) == AppLayoutSize::compact;
}

void DashboardScreen::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    const bool compact = compactNow();
    // Rebuilds only when the size class changes, not at each step while the window is being
    // dragged.
    if (compact != compact_) {
        compact_ = compact;
        guardedCall(this, [this] { refresh(); });
    }
}

// The backup banner is not in the section list, so it outlives each redraw.
void DashboardScreen::clearSections() {
    // A section may hold the button whose click runs this redraw, so it goes later.
    for (QWidget *section : sections_) {
        columnLayout_->removeWidget(section);
        section->hide();
        section->deleteLater();
    }
    sections_.clear();
    // The calendar was one of the sections and is about to be deleted; the null pointer keeps
    // redrawCalendar() from using it.
    calendar_ = nullptr;
}

// Sections stand in the order of these calls, and the list is what clearSections() later removes.
void DashboardScreen::addSection(QWidget *section) {
    columnLayout_->addWidget(section);
    sections_.push_back(section);
}

void DashboardScreen::refresh() {
    clearSections();
    const std::optional<DashboardSnapshot> &snapshot = hr_.dashboard();
    loading_->setVisible(!snapshot);
    scroll_->setVisible(snapshot.has_value());
    // The rest reads the store, so it must not run before there is a snapshot. Until then only the
    // loading view shows.
    if (!snapshot) {
        return;
    }
    if (banner_ == nullptr) {
        // Made once the data is open; it reads the last backup again on each notification itself.
        banner_ = new BackupNudgeBanner(hr_, column_);
        // Placed at the top once; the sections added by later redraws go below it.
        columnLayout_->insertWidget(0, banner_);
    }
    addSection(buildHeader(hr_.store().org().company().name));
    // Employees on leave count in neither figure, so a company of them alone is still greeted.
    if (snapshot->activeCount == 0 && snapshot->resignedCount == 0) {
        addSection(new FirstRunGuideCard(
            hr_, [this] { openEmployeeForm(); }, column_));
    }
    addSection(new PipelineCard(hr_, hr_.store().payrollPipeline(), column_));
    addSection(buildFigures());
    calendar_ = buildCalendar();
    addSection(calendar_);
}

// Rebuilds the calendar alone, so the other sections are neither queried nor built again for a
// change of month or day.
void DashboardScreen::redrawCalendar() {
    if (calendar_ == nullptr) {
        return;
    }
    QWidget *fresh = buildCalendar();
    // The new calendar takes the old one's index before the old one is removed, so it keeps its
    // place in the column.
    const int index = columnLayout_->indexOf(calendar_);
    columnLayout_->insertWidget(index, fresh);
    columnLayout_->removeWidget(calendar_);
    calendar_->hide();
    // The callback of the old panel may still be running here, so deleting it at once would pull
    // the panel away under its own call.
    calendar_->deleteLater();
    // Without this the list would still name the deleted widget, and the next clearSections()
    // would use it.
    std::replace(sections_.begin(), sections_.end(), calendar_, fresh);
    calendar_ = fresh;
}

QWidget *DashboardScreen::buildHeader(const QString &companyName) {
    const AppColors &colors = AppColors::current();
    auto *header = new QWidget(column_);
    header->setObjectName(QStringLiteral("dashboardHeader"));

    auto *titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(4);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(10);
    QLabel *title =
        plainLabel(QStringLiteral("현황"), UiFonts::sized(26, QFont::Bold), colors.text, header);
    title->setWordWrap(false);
    titleRow->addWidget(title, 0, Qt::AlignVCenter);
    if (!companyName.isEmpty()) {
        titleRow->addWidget(new StatusChip(companyName, std::nullopt, header), 0, Qt::AlignVCenter);
    }
    titleRow->addStretch(1);
    titleBlock->addLayout(titleRow);
    titleBlock->addWidget(plainLabel(QStringLiteral("사원·근태·급여를 이 PC에서 관리합니다"),
                                     UiFonts::sized(13), colors.textMuted, header));

    // Has no parent here; the header's layout adopts it below.
    auto *buttons = new FlowLayout(nullptr, 8, 8);
    auto *addEmployee = new QPushButton(QStringLiteral("사원 등록"), header);
    addEmployee->setObjectName(QStringLiteral("dashboardAddEmployee"));
    addEmployee->setProperty("variant", QStringLiteral("filled"));
    connect(addEmployee, &QPushButton::clicked, this,
            [this] { guardedCall(this, [this] { openEmployeeForm(); }); });
    buttons->addWidget(addEmployee);
    auto *clock = new QPushButton(QStringLiteral("출퇴근"), header);
    clock->setObjectName(QStringLiteral("dashboardClock"));
    connect(clock, &QPushButton::clicked, this, [this] { go(QStringLiteral("work"), 0); });
    buttons->addWidget(clock);
    auto *leave = new QPushButton(QStringLiteral("휴가 신청"), header);
    leave->setObjectName(QStringLiteral("dashboardLeaveRequest"));
    connect(leave, &QPushButton::clicked, this, [this] { go(QStringLiteral("work"), 2); });
    buttons->addWidget(leave);
    // Hidden, taking no space, while the statistics feature is off.
    auto *statistics = new HrStatisticsButton(context_, header);
    statistics->setObjectName(QStringLiteral("dashboardStatistics"));
    buttons->addWidget(statistics);

    // Compact puts the buttons under the title, wide puts them beside it with the title taking the
    // spare width. The choice is fixed for this header, which is why a change of size class needs
    // a refresh.
    if (compact_) {
        auto *layout = new QVBoxLayout(header);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(12);
        layout->addLayout(titleBlock);
        layout->addLayout(buttons);
    } else {
        auto *layout = new QHBoxLayout(header);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(16);
        layout->addLayout(titleBlock, 1);
        layout->addLayout(buttons);
        layout->setAlignment(buttons, Qt::AlignVCenter);
    }
    return header;
}

QWidget *DashboardScreen::buildFigures() {
    QList<QWidget *> cards;
    for (const DashboardFigures::Figure &figure :
         DashboardFigures::of(*hr_.dashboard(), AppColors::current())) {
        // Copied out because the click comes long after the loop's list of figures is gone.
        const QString section = figure.section;
        const int tab = figure.tab;
        // A figure without a status gives an empty text, and its click then leaves the employee
        // filter as it is.
        const QString status = figure.employeeStatus.value_or(QString());
        // StatCard runs its action guarded.
        // One click, one notification: the filter and the request are drawn together.
        auto onTap = [this, section, tab, status] {
            // The inner function captures by reference, so it has to run before this click handler
            // returns.
            hr_.coalesced([&] {
                if (!status.isEmpty()) {
                    hr_.setEmployeeFilter(std::nullopt, status);
                }
                hr_.openNav(section, tab);
            });
        };
        cards.append(new StatCard(figure.label, figure.value, DashboardIcons::icon(figure.icon),
                                  figure.color, onTap));
    }
    auto *grid = new ResponsiveTileGrid(cards, compact_ ? 200 : 240, 12, 12, 5, column_);
    grid->setObjectName(QStringLiteral("dashboardFigures"));
    return grid;
}

// Builds the month panel and the two event lists from the stored month and day. The panel's
// callbacks only change those two and ask for a redraw, so panel and lists always come from the
// same values.
QWidget *DashboardScreen::buildCalendar() {
    const OpsDatabase &ops = hr_.store().ops();
    const QDate last = PayPeriodDays::monthRange(month_.year(), month_.month()).second;
    const std::vector<CalendarEvent> monthEvents = ops.calendarEvents(ymd(month_), ymd(last));

    auto *panel = new CalendarPanel(
        monthEvents, month_,
        [this](const QDate &month) { guardedCall(this, [this, month] { changeMonth(month); }); },
        selectedDate_,
        [this](const QDate &day) { guardedCall(this, [this, day] { selectDay(day); }); });

    // Filtered from the shown month: a day of another month lists nothing until it is shown.
    std::vector<CalendarEvent> dayEvents;
    const QString selected = ymd(selectedDate_);
    for (const CalendarEvent &event : monthEvents) {
        // Dates are compared as text, so both sides need the form ymd() writes: 5 March 2024 is
        // 2024-03-05.
        if (event.date == selected) {
            dayEvents.push_back(event);
        }
    }
    auto *lists = new QWidget;
    auto *listColumn = new QVBoxLayout(lists);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(16);
    auto *dayList = new CalendarEventList(
        QStringLiteral("%1월 %2일 일정").arg(selectedDate_.month()).arg(selectedDate_.day()),
        std::move(dayEvents), QStringLiteral("이 날에는 일정이 없습니다."), false, lists);
    dayList->setObjectName(QStringLiteral("dayEvents"));
    listColumn->addWidget(dayList);

    // Counted from today and queried separately, so paging through months does not change the
    // upcoming list.
    const QDate today = QDate::currentDate();
    auto *upcoming = new CalendarEventList(
        QStringLiteral("다가오는 일정"),
        upcomingHighlights(ops.calendarEvents(ymd(today), ymd(today.addDays(kUpcomingDays)))),
        QStringLiteral("45일 안에 예정된 일정이 없습니다."), true, lists);
    upcoming->setObjectName(QStringLiteral("upcomingEvents"));
    listColumn->addWidget(upcoming);
    listColumn->addStretch(1);

    auto *pane = new AdaptiveTwoPane(panel, lists, kCalendarBreakpoint, 3, 2, column_);
    pane->setObjectName(QStringLiteral("dashboardCalendar"));
    return pane;
}

void DashboardScreen::changeMonth(const QDate &month) {
    // The first of the month is kept because buildCalendar() starts its query at this date. The
    // selected day stays as it was.
    month_ = firstOfMonth(month);
    redrawCalendar();
}

void DashboardScreen::selectDay(const QDate &day) {
    selectedDate_ = day;
    // Choosing 1 April while March is shown also turns the page to April; otherwise the day list,
    // filtered from the shown month, would stay empty.
    month_ = firstOfMonth(day);
    redrawCalendar();
}

void DashboardScreen::openEmployeeForm() {
    // The page is built from a copy of the context, so its factory does not reach back into this
    // screen.
    const ShellContext context = context_;
    CapabilityGate::pushPage(this, hr_, QStringLiteral("employees"),
                             [context] { return createEmployeeEditorPage(context, std::nullopt); });
}

// Guards the call itself, so the buttons can connect to it directly.
void DashboardScreen::go(const QString &section, int tab) {
    guardedCall(this, [this, section, tab] { hr_.openNav(section, tab); });
}
