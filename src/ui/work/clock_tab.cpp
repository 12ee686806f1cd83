/*
 * Lets the operator clock an employee in or out today and shows the day's punches. refresh chooses
 * between two stacked pages, one for when there are no active employees and one for the day
 * itself, and settles shownId_, the employee whose record is displayed. punch acts on that id, not
 * on the picker's last choice, so the punch goes to the person on screen. After a punch it looks
 * at the week's work and overtime minutes and shows any warnings. The present moment comes from
 * now_, which setNow can replace.
 */
#include "ui/work/clock_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/work_repository.h"
#include "models/code_labels.h"
#include "models/stored_codes.h"
#include "services/payroll/overtime_limits.h"
#include "services/payroll/pay_period_days.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/choice_picker.h"
#include "ui/components/empty_state.h"
#include "ui/components/message_bar.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/shell_icons.h"
#include "ui/components/work_card_list.h"
#include "ui/components/work_card_model.h"
#include "utils/app_error.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

QLabel *heading(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(UiFonts::mediumTitle(QFont::Bold));
    return label;
}

QLabel *plainLine(QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// Converts the store's map into the form handed to the overtime check. The values are minutes
// summed by date, far below the limit of int, so the narrowing loses nothing.
QMap<QString, int> asMinutes(const std::map<QString, qint64> &byDate) {
    QMap<QString, int> minutes;
    for (const auto &[date, value] : byDate) minutes.insert(date, static_cast<int>(value));
    return minutes;
}

// Missing names become empty text, but a missing clock-out is worded as still working, and a
// missing clock-in as a dash.
WorkCard todayCard(const AttendanceRecord &record) {
    WorkCard card;
    card.title = record.employeeName.value_or(QString()) + QStringLiteral("  ·  ") +
                 record.employeeNo.value_or(QString());
    card.subtitle = record.departmentName.value_or(QString()) + QStringLiteral("  ·  ") +
                    record.clockIn.value_or(QStringLiteral("-")) + QStringLiteral(" → ") +
                    record.clockOut.value_or(QStringLiteral("근무중"));
    card.chip = attendanceStatusLabel(record.status);
    // Lateness alone gets the warning colour; other statuses, absence included, share the accent.
    card.chipColor = record.status == QLatin1String(AttendanceStatus::late)
                         ? AppColors::current().warning
                         : AppColors::current().accent;
    return card;
}

}  // namespace

ClockTab::ClockTab(HrController &hr, QWidget *parent) : RefreshingPage(hr, parent) {
    setObjectName(QStringLiteral("clockTab"));
    // The stack shows one page at a time, so refresh can switch pages without rebuilding either of
    // them.
    pages_ = new QStackedLayout(this);

    auto *button = new QPushButton(QStringLiteral("사원 화면으로"));
    button->setProperty("variant", QStringLiteral("filled"));
    // The constructor's parameter hides the hr() method, so the lambda has to reach it through
    // this->.
    connect(button, &QPushButton::clicked, this,
            [this] { run([this] { this->hr().openNav(QStringLiteral("employees")); }); });
    noEmployees_ = new EmptyState(
        ShellIcons::icon(ShellIcon::clock), QStringLiteral("재직 사원이 없습니다."),
        QStringLiteral("출퇴근을 넣으려면 사원을 먼저 등록하세요."), button, false, this);
    noEmployees_->setObjectName(QStringLiteral("noEmployees"));

    day_ = new QWidget(this);
    auto *column = new QVBoxLayout(day_);
    column->setContentsMargins(4, 8, 4, 8);
    column->setSpacing(10);
    column->addWidget(heading(QStringLiteral("오늘 출퇴근"), day_));
    ruleLine_ = plainLine(day_);
    closedLine_ = plainLine(day_);
    closedLine_->setText(QStringLiteral("이번 달 근태가 마감되어 출근·퇴근을 넣을 수 없습니다."));
    closedLine_->setProperty("textRole", QStringLiteral("danger"));
    column->addWidget(ruleLine_);
    column->addWidget(closedLine_);
    picker_ = new ChoicePicker(QStringLiteral("사원"), day_);
    picker_->setObjectName(QStringLiteral("employeePicker"));
    picker_->setMinimumWidth(260);
    connect(picker_, &ChoicePicker::picked, this, [this](qint64 id) {
        // Stores the wish only; refresh decides whether that employee can be shown and sets
        // shownId_ to match.
        chosenId_ = id;
        refreshNow();
    });
    column->addWidget(picker_, 0, Qt::AlignLeft);

    auto *card = new QFrame(day_);
    card->setProperty("surface", QStringLiteral("card"));
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(16, 14, 16, 14);
    dayLine_ = plainLine(card);
    lateLine_ = plainLine(card);
    lateLine_->setProperty("textRole", QStringLiteral("muted"));
    cardColumn->addWidget(dayLine_);
    cardColumn->addWidget(lateLine_);
    auto *buttons = new QHBoxLayout;
    in_ = new QPushButton(QStringLiteral("출근"), card);
    in_->setObjectName(QStringLiteral("clockInButton"));
    in_->setProperty("variant", QStringLiteral("filled"));
    out_ = new QPushButton(QStringLiteral("퇴근"), card);
    out_->setObjectName(QStringLiteral("clockOutButton"));
    out_->setProperty("variant", QStringLiteral("tonal"));
    connect(in_, &QPushButton::clicked, this, [this] { run([this] { clockIn(); }); });
    connect(out_, &QPushButton::clicked, this, [this] { run([this] { clockOut(); }); });
    buttons->addWidget(in_);
    buttons->addWidget(out_);
    buttons->addStretch(1);
    cardColumn->addLayout(buttons);
    column->addWidget(card);

    column->addWidget(heading(QStringLiteral("오늘 현황"), day_));
    todayModel_ = new WorkCardModel(this);
    todayList_ = new WorkCardList(todayModel_, WorkCardList::Height::scrolls, day_);
    todayList_->setObjectName(QStringLiteral("todayList"));
    column->addWidget(todayList_, 1);
    noPunches_ = new EmptyState(ShellIcons::icon(ShellIcon::clock),
                                QStringLiteral("오늘 타각된 사원이 없습니다."), std::nullopt,
                                nullptr, true, day_);
    column->addWidget(noPunches_, 1, Qt::AlignHCenter | Qt::AlignTop);

    pages_->addWidget(noEmployees_);
    pages_->addWidget(day_);
    // Comes last because refresh writes to both pages and their widgets.
    refreshNow();
}

void ClockTab::setNow(std::function<QDateTime()> now) {
    now_ = std::move(now);
    refreshNow();
}

void ClockTab::refresh() {
    const OpsDatabase &ops = hr().store().ops();
    const WorkRepository &work = hr().store().work();
    const std::vector<Employee> active =
        ops.employees(QString(), QString::fromLatin1(EmploymentStatus::active));
    // Clearing shownId_ makes punch do nothing while there is nobody to punch for. The return also
    // matters: the code below takes active.front(), which needs at least one employee.
    if (active.empty()) {
        shownId_.reset();
        pages_->setCurrentWidget(noEmployees_);
        return;
    }
    pages_->setCurrentWidget(day_);
    // With no choice made yet, the first active employee becomes the choice and stays so on later
    // refreshes, even if the order of the list changes.
    if (!chosenId_) chosenId_ = active.front().id;
    const auto chosen = std::find_if(active.begin(), active.end(),
                                     [this](const Employee &e) { return e.id == *chosenId_; });
    // A chosen employee who left is kept as the choice but no longer shown.
    shownId_ = chosen != active.end() ? chosen->id : active.front().id;

    // The day is derived once from now_, so the record, the lock check and the list below cannot
    // fall on different sides of midnight.
    const QDate today = now_().date();
    const QString todayText = PayPeriodDays::ymd(today);
    const std::optional<AttendanceRecord> mine = work.attendanceOn(*shownId_, todayText);
    const WorkRule rule = work.workRuleFor(*shownId_);
    // The lock covers a whole month, so it is looked up by the year and month of today and applies
    // to whichever employee is shown.
    const bool closed = work.isAttendanceMonthLocked(today.year(), today.month());

    ruleLine_->setText(QStringLiteral("근무일 %1  ·  소정 %2–%3 (유예 %4분)")
                           .arg(todayText, rule.startTime, rule.endTime)
                           .arg(rule.lateGraceMinutes));
    closedLine_->setVisible(closed);
    QList<ChoicePicker::Choice> people;
    for (const Employee &employee : active) {
        people.append({employee.id, employee.name + QStringLiteral(" (") + employee.employeeNo +
                                        QStringLiteral(")")});
    }
    // The picker is set to the employee really shown, which differs from chosenId_ when the chosen
    // one is no longer active.
    picker_->setChoices(people, shownId_);

    if (!mine) {
        dayLine_->setFont(UiFonts::body());
        dayLine_->setText(QStringLiteral("아직 기록이 없습니다."));
    } else {
        dayLine_->setFont(UiFonts::body(QFont::Bold));
        dayLine_->setText(QStringLiteral("출근 %1  /  퇴근 %2  /  %3")
                              .arg(mine->clockIn.value_or(QStringLiteral("-")),
                                   mine->clockOut.value_or(QStringLiteral("-")),
                                   attendanceStatusLabel(mine->status)));
    }
    // Goes by the minutes and not the status, so a record with 1 late minute shows the line
    // whatever its chip says. The test on mine comes first, which makes the read of its minutes
    // two lines down valid.
    const bool late = mine && mine->lateMinutes >= 1;
    lateLine_->setVisible(late);
    if (late) lateLine_->setText(QStringLiteral("지각 %1분").arg(mine->lateMinutes));
    in_->setEnabled(!closed);
    out_->setEnabled(!closed);

    std::vector<WorkCard> cards;
    for (const AttendanceRecord &record : work.attendanceForDate(todayText))
        cards.push_back(todayCard(record));
    // Taken before the cards are moved into the model, since the moved-from vector no longer tells
    // whether there were any.
    const bool none = cards.empty();
    todayModel_->setCards(std::move(cards));
    todayList_->setVisible(!none);
    noPunches_->setVisible(none);
}

void ClockTab::clockIn() { punch(true); }

void ClockTab::clockOut() { punch(false); }

void ClockTab::punch(bool in) {
    // There is no employee to punch for when refresh found nobody active.
    if (!shownId_) return;
    // The id and the moment are copied before the store is changed, so a refresh set off by the
    // punch cannot switch the week check to another employee or another day.
    const qint64 employeeId = *shownId_;
    const QDateTime now = now_();
    const QPointer<ClockTab> alive(this);
    try {
        if (in) {
            hr().clockIn(employeeId, now);
        } else {
            hr().clockOut(employeeId, now);
        }
        // The tab may have been destroyed while the punch was handled, and hr() below is a member
        // call, so it must not be reached then.
        if (!alive) return;
        // The check spans the calendar week around the punch, both ends included: for Wednesday 5
        // March 2025 it reads from 3 March to 9 March. It runs after the punch, so the minutes
        // just stored are counted.
        const QDate monday = PayPeriodDays::weekMonday(now.date());
        const QString from = PayPeriodDays::ymd(monday);
        const QString to = PayPeriodDays::ymd(monday.addDays(6));
        const OpsDatabase &ops = hr().store().ops();
        const QStringList warnings = OvertimeLimits::warnings(
            asMinutes(
                ops.attendanceMinutesByDate(AttendanceMinutes::overtime, employeeId, from, to)),
            asMinutes(ops.attendanceMinutesByDate(AttendanceMinutes::work, employeeId, from, to)),
            now.date());
        // Several warnings are joined into one message, so a later one does not have to compete
        // with an earlier one for the bar.
        if (alive && !warnings.isEmpty()) MessageBar::show(this, warnings.join(QLatin1Char(' ')));
    } catch (const std::exception &e) {
        // Reached by a failed punch as well as by a failure while reading the week's minutes, in
        // which case the punch itself has already gone through.
        if (alive) MessageBar::show(this, errorText(e));
    }
}
