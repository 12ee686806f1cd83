/*
 * Runs the page for one attendance month. The pickers set the year, month and employee filter, and
 * refresh turns these into what is on screen: records go to the list model, late and absent counts
 * to the chips, and the month's lock state into closed_. That flag then decides whether cards can
 * be tapped, whether the entry button shows and which way the lock button works. Closing asks up
 * to two questions and writes nothing until both are answered. The chosen month is kept on the
 * controller, where a later instance of the tab picks it up.
 */
#include "ui/work/attendance_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "models/attendance_month_gaps.h"
#include "models/stored_codes.h"
#include "services/documents/ops_export.h"
#include "services/payroll/pay_period_days.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/choice_picker.h"
#include "ui/components/component_icons.h"
#include "ui/components/empty_state.h"
#include "ui/components/message_bar.h"
#include "ui/components/save_action.h"
#include "ui/components/screen_prompts.h"
#include "ui/components/status_chip.h"
#include "ui/components/ui_fonts.h"
#include "services/documents/excel_paint.h"
#include "ui/components/shell_icons.h"
#include "ui/work/attendance_entry_dialog.h"
#include "ui/work/attendance_list_model.h"
#include "ui/work/attendance_month_closing.h"
#include "ui/components/work_card_delegate.h"
#include "ui/work/floating_button.h"
#include "ui/components/retrying_dialog.h"
#include "ui/components/work_card_list.h"
#include "utils/app_error.h"
#include "db/org_repository.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QSet>
#include <QVBoxLayout>

namespace {

// The month the operator chose last, else the present one.
QDate firstShownMonth(const HrController &hr) {
    // The day is a filler to make a valid date; callers take just the year and month from it.
    if (const auto kept = hr.attendanceMonth()) return QDate(kept->first, kept->second, 1);
    return QDate::currentDate();
}

}  // namespace

// The build steps run before refreshNow because refresh writes to the pickers, labels, model and
// buttons they create, and those pointers hold nothing usable until then. The order of the first
// four calls is also the order of the sections in the column.
AttendanceTab::AttendanceTab(const ShellContext &context, QWidget *parent)
    : RefreshingPage(context.hr, parent), context_(context),
      year_(firstShownMonth(context.hr).year()), month_(firstShownMonth(context.hr).month()) {
    setObjectName(QStringLiteral("attendanceTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 8, 4, 8);
    column->setSpacing(10);
    buildPickers(column);
    buildMonthCard(column);
    buildChipRow(column);
    buildList(column);
    buildEntryButton();
    refreshNow();
}

void AttendanceTab::buildPickers(QVBoxLayout *column) {
    auto *pickers = new QHBoxLayout;
    yearPicker_ = new ChoicePicker(QStringLiteral("연도"), this);
    yearPicker_->setObjectName(QStringLiteral("yearPicker"));
    monthPicker_ = new ChoicePicker(QStringLiteral("월"), this);
    monthPicker_->setObjectName(QStringLiteral("monthPicker"));
    employeePicker_ = new ChoicePicker(QStringLiteral("사원"), this);
    employeePicker_->setObjectName(QStringLiteral("employeePicker"));
    yearPicker_->setMinimumWidth(120);
    monthPicker_->setMinimumWidth(120);
    employeePicker_->setMinimumWidth(240);
    pickers->addWidget(yearPicker_, 1);
    pickers->addWidget(monthPicker_, 1);
    pickers->addWidget(employeePicker_, 2);
    column->addLayout(pickers);
    // The chosen month outlives the tab: the hub makes the tab anew each time it is shown.
    connect(yearPicker_, &ChoicePicker::picked, this, [this](qint64 year) {
        year_ = static_cast<int>(year);
        hr().keepAttendanceMonth(year_, month_);
        refreshNow();
    });
    connect(monthPicker_, &ChoicePicker::picked, this, [this](qint64 month) {
        month_ = static_cast<int>(month);
        hr().keepAttendanceMonth(year_, month_);
        refreshNow();
    });
    connect(employeePicker_, &ChoicePicker::picked, this, [this](qint64 id) {
        // Id 0 is the entry for all employees that refresh puts at the head of the choices, so it
        // becomes an empty filter rather than a search for employee 0.
        employeeFilter_ = id == 0 ? std::nullopt : std::optional<qint64>(id);
        refreshNow();
    });
}

void AttendanceTab::buildMonthCard(QVBoxLayout *column) {
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("monthCard"));
    card->setProperty("surface", QStringLiteral("card"));
    auto *cardRow = new QHBoxLayout(card);
    cardRow->setContentsMargins(16, 12, 16, 12);
    cardRow->setSpacing(12);
    lockIcon_ = new QLabel(card);
    cardRow->addWidget(lockIcon_);
    auto *texts = new QVBoxLayout;
    monthTitle_ = new QLabel(card);
    monthTitle_->setTextFormat(Qt::PlainText);
    monthTitle_->setFont(UiFonts::mediumTitle(QFont::Bold));
    monthSubtitle_ = new QLabel(card);
    monthSubtitle_->setTextFormat(Qt::PlainText);
    monthSubtitle_->setWordWrap(true);
    monthSubtitle_->setProperty("textRole", QStringLiteral("muted"));
    texts->addWidget(monthTitle_);
    texts->addWidget(monthSubtitle_);
    cardRow->addLayout(texts, 1);
    lockButton_ = new QPushButton(card);
    lockButton_->setObjectName(QStringLiteral("lockButton"));
    lockButton_->setProperty("variant", QStringLiteral("tonal"));
    cardRow->addWidget(lockButton_);
    connect(lockButton_, &QPushButton::clicked, this, [this] { run([this] { toggleLock(); }); });
    column->addWidget(card);
}

void AttendanceTab::buildChipRow(QVBoxLayout *column) {
    chipRow_ = new QHBoxLayout;
    chipRow_->setSpacing(8);
    excelButton_ = new QPushButton(QStringLiteral("월 근태 엑셀"), this);
    excelButton_->setObjectName(QStringLiteral("attendanceExcelButton"));
    excelButton_->setProperty("variant", QStringLiteral("outlined"));
    connect(excelButton_, &QPushButton::clicked, this, [this] { run([this] { saveExcel(); }); });
    chipRow_->addWidget(excelButton_);
    chipRow_->addStretch(1);
    column->addLayout(chipRow_);
}

void AttendanceTab::buildList(QVBoxLayout *column) {
    // The list shows whatever this one model holds. edit and saveExcel read their records from it
    // too, so a tapped row number refers to the same order as the cards.
    model_ = new AttendanceListModel(this);
    list_ = new WorkCardList(model_, WorkCardList::Height::scrolls, this);
    list_->setObjectName(QStringLiteral("attendanceList"));
    connect(list_->cards(), &WorkCardDelegate::tapped, this,
            [this](int row) { run([this, row] { edit(row); }); });
    column->addWidget(list_, 1);
    empty_ = new EmptyState(
        ShellIcons::icon(ShellIcon::clock), QStringLiteral("이 달 근태 기록이 없습니다."),
        QStringLiteral("오른쪽 아래 「근태 입력」으로 넣거나, 출퇴근 탭에서 타각합니다."), nullptr,
        false, this);
    column->addWidget(empty_, 1, Qt::AlignHCenter);
    // Room at the foot for the floating button.
    column->addSpacing(56);
}

void AttendanceTab::buildEntryButton() {
    // The button is a child of the tab but is not put in the column, so no layout moves it;
    // placeButton has to do that after a resize or a refresh.
    entryButton_ = makeFloatingButton(QStringLiteral("근태 입력"),
                                      QStringLiteral("attendanceEntryButton"), this);
    connect(entryButton_, &QPushButton::clicked, this, [this] { run([this] { edit(); }); });
}

void AttendanceTab::setToday(std::function<QDate()> today) {
    today_ = std::move(today);
    // A month already kept on the controller wins over the new clock. Without one, the tab moves
    // to the month of the given day.
    if (!hr().attendanceMonth()) {
        const QDate date = today_();
        year_ = date.year();
        month_ = date.month();
    }
    refreshNow();
}

// Reads everything again from the store for the current year_, month_ and employeeFilter_, so
// those three must be set before it runs. Nothing on screen is updated piecemeal elsewhere in this
// class.
void AttendanceTab::refresh() {
    const WorkRepository &work = hr().store().work();
    const auto [first, last] = PayPeriodDays::monthRange(year_, month_);
    std::vector<AttendanceRecord> records = work.attendanceInRange(
        PayPeriodDays::ymd(first), PayPeriodDays::ymd(last), employeeFilter_);
    // Counted over the filtered records, so with one employee picked the chips show that
    // employee's figures and not the whole month's.
    qint64 late = 0;
    qint64 absent = 0;
    for (const AttendanceRecord &record : records) {
        if (record.status == QLatin1String(AttendanceStatus::late)) ++late;
        if (record.status == QLatin1String(AttendanceStatus::absent)) ++absent;
    }
    // The flag is a copy of the stored lock as of this refresh, and edit and toggleLock decide by
    // it.
    closed_ = work.isAttendanceMonthLocked(year_, month_);

    yearPicker_->setChoices(ChoicePicker::years(year_), year_);
    monthPicker_->setChoices(ChoicePicker::months(), month_);
    QList<ChoicePicker::Choice> people{{0, QStringLiteral("전체 사원")}};
    // No status is filtered out here, unlike in edit, so past records of resigned employees
    // returned by the store can still be looked up.
    for (const Employee &employee : hr().store().ops().employees()) {
        people.append({employee.id, employee.name + QStringLiteral(" (") + employee.employeeNo +
                                        QStringLiteral(")")});
    }
    employeePicker_->setChoices(people, employeeFilter_.value_or(0));

    const AppColors &colors = AppColors::current();
    lockIcon_->setPixmap(ShellIcons::pixmap(closed_ ? ShellIcon::lockClosed : ShellIcon::lockOpen,
                                            28, closed_ ? colors.success : colors.warning,
                                            devicePixelRatioF()));
    monthTitle_->setText(QStringLiteral("%1년 %2월 근태 %3")
                             .arg(year_)
                             .arg(month_)
                             .arg(closed_ ? QStringLiteral("마감") : QStringLiteral("미마감")));
    QString subtitle =
        closed_
            ? QStringLiteral(
                  "이 달 출퇴근·수기 근태는 바꿀 수 없습니다. 급여 계산은 마감된 기록만 씁니다.")
            : QStringLiteral("급여를 계산하려면 먼저 이 달을 마감하세요.");
    // The days ahead matter here just for a closed month. If March 2025 was closed on the 29th, a
    // second line says that the 30th and 31st need a reopening; from the 31st on it disappears.
    const QStringList ahead = AttendanceMonthClosing::daysAhead(year_, month_, today_());
    if (closed_ && !ahead.isEmpty())
        subtitle += QLatin1Char('\n') + AttendanceMonthClosing::reopenHint(ahead);
    monthSubtitle_->setText(subtitle);
    lockButton_->setText(closed_ ? QStringLiteral("마감 해제") : QStringLiteral("마감"));

    // The chips are made anew with the new counts and colours. On the first pass the pointers are
    // null, which delete accepts; later the deleted widgets also leave the row's layout.
    for (StatusChip *chip : {recordsChip_, lateChip_, absentChip_}) delete chip;
    recordsChip_ =
        new StatusChip(QStringLiteral("기록 %1건").arg(records.size()), colors.accent, this);
    lateChip_ = new StatusChip(QStringLiteral("지각 %1건").arg(late),
                               late == 0 ? colors.success : colors.warning, this);
    absentChip_ = new StatusChip(QStringLiteral("결근 %1건").arg(absent),
                                 absent == 0 ? colors.success : colors.danger, this);
    // Each insertion at index 0 pushes the earlier ones right, so inserting in reverse gives
    // records, late, absent, followed by the Excel button.
    chipRow_->insertWidget(0, absentChip_);
    chipRow_->insertWidget(0, lateChip_);
    chipRow_->insertWidget(0, recordsChip_);

    // Has to be read before the next line moves the vector away.
    const bool none = records.empty();
    model_->setRecords(std::move(records), !closed_);
    list_->setVisible(!none);
    empty_->setVisible(none);
    entryButton_->setVisible(!closed_);
    placeButton();
}

void AttendanceTab::edit(std::optional<int> row) {
    // Other code can call this method directly, so hiding the button and making cards untappable
    // is not enough to keep a closed month from being edited.
    if (closed_) return;
    std::vector<Employee> kept;
    for (const Employee &employee : hr().store().ops().employees()) {
        if (employee.employmentStatus != QLatin1String(EmploymentStatus::resigned))
            kept.push_back(employee);
    }
    // With nobody left to choose from, there is no entry to make and the dialog is not opened.
    if (kept.empty()) return;
    std::optional<AttendanceRecord> record;
    // The record is copied, so the dialog does not depend on the model's vector, which a refresh
    // replaces. A row outside the model leaves the record empty, and the dialog opens as for a new
    // entry.
    if (row && *row >= 0 && *row < model_->rowCount()) record = model_->record(*row);
    // A new entry starts in the month on screen: today when it lies there, else its first
    // weekday.
    const QDate today = today_();
    QDate day = today;
    if (today.year() != year_ || today.month() != month_) {
        // Days 6 and 7 are Saturday and Sunday, so the loop takes at most two steps. March 2025
        // begins on a Saturday, which gives 3 March; June 2025 begins on a Sunday, which gives 2
        // June.
        day = QDate(year_, month_, 1);
        while (day.dayOfWeek() > 5) day = day.addDays(1);
    }
    const WorkRepository &work = hr().store().work();
    AttendanceEntryDialog dialog(
        kept, record, PayPeriodDays::ymd(day),
        [&work](qint64 employeeId) { return work.workRuleFor(employeeId); }, this);
    // The entry is read from the dialog inside the callback, so a save takes what the fields hold
    // at that moment, not what they held when the dialog opened.
    RetryingDialog::run(this, dialog, [this, &dialog] { hr().saveAttendance(dialog.entry()); });
}

// Reopening takes effect without a question, while closing goes on to closeMonth with its checks.
void AttendanceTab::toggleLock() {
    // The pointer turns null if the tab is destroyed during the call, so the error message is not
    // shown on a deleted widget.
    const QPointer<AttendanceTab> alive(this);
    if (closed_) {
        try {
            hr().setAttendanceMonthLocked(year_, month_, false);
        } catch (const std::exception &e) {
            if (alive) MessageBar::show(this, errorText(e));
        }
        return;
    }
    closeMonth();
}

void AttendanceTab::closeMonth() {
    const QPointer<AttendanceTab> alive(this);
    // Year, month and today are taken once. The prompts can let time and events pass, and the
    // gaps, both questions, the filling and the lock must all speak of the same month and day.
    const int year = year_;
    const int month = month_;
    const QDate today = today_();
    try {
        const AttendanceMonthGaps gaps = hr().store().attendanceMonthGaps(year, month, today);
        // Remembers that the gaps stood in the way of the lock. It leads to the first question
        // here and, once that is agreed to, to the filling further down.
        const bool fill = gaps.blocksLock();
        if (fill) {
            const bool yes =
                ScreenPrompts::current().ask(this, AttendanceMonthClosing::gapCheck(gaps));
            // A yes is not enough when clocks are still open: the check then has one button,
            // labelled as cancel but set as the yes label, so the open clocks themselves must stop
            // the closing.
            if (!alive || !yes || !gaps.openClock.isEmpty()) return;
        }
        // This second question comes after the gap check, so it is not asked for a month that
        // cannot be closed anyway. On or after the last day the list is empty and it is skipped.
        const QStringList ahead = AttendanceMonthClosing::daysAhead(year, month, today);
        if (!ahead.isEmpty()) {
            const bool yes = ScreenPrompts::current().ask(
                this, AttendanceMonthClosing::earlyClose(year, month, ahead,
                                                         hourlyEmployeesLosingDays(gaps)));
            if (!alive || !yes) return;
        }
        // Both writes wait until the questions are done, so cancelling the second one leaves no
        // days filled. Filling goes before the lock, and if it throws, control jumps to the
        // handler and the month stays open.
        if (fill) hr().fillMissingAttendanceAsAbsent(year, month, today);
        hr().setAttendanceMonthLocked(year, month, true);
    } catch (const std::exception &e) {
        if (alive) MessageBar::show(this, errorText(e));
    }
}

void AttendanceTab::saveExcel() {
    const int year = year_;
    const int month = month_;
    // The month is padded to two digits, so March 2025 gives 근태_202503.xlsx and names sort by
    // month.
    const SaveAction save{
        QStringLiteral("xlsx"), QStringLiteral("Excel"),
        QStringLiteral("근태_%1%2.xlsx").arg(year).arg(month, 2, 10, QLatin1Char('0'))};
    save.run(this, [this, year, month] {
        ExcelPaint::bind(context_.appearance.themeColors());
        // Exactly what the list shows, in its order.
        const std::vector<AttendanceRecord> &records = model_->records();
        return OpsExport::attendanceExcel(hr().store().org().company().name, year, month,
                                          QList<AttendanceRecord>(records.begin(), records.end()));
    });
}

// Only a day still empty loses pay: a day entered ahead is already in the month.
QStringList AttendanceTab::hourlyEmployeesLosingDays(const AttendanceMonthGaps &gaps) const {
    // An employee can have several days ahead; the set reduces them to one id, so nobody is named
    // twice.
    QSet<qint64> losing;
    for (const AttendanceGap &gap : gaps.ahead) losing.insert(gap.employeeId);
    QStringList names;
    // Pay terms are looked up as of the tab's own day, not the month's last day, so the pay cycle
    // in force now decides who is named.
    const QString asOf = PayPeriodDays::ymd(today_());
    for (const Employee &employee :
         hr().store().ops().employees(QString(), QString::fromLatin1(EmploymentStatus::active))) {
        // Checked before the salary lookup, which is then made just for employees with an empty
        // day ahead.
        if (!losing.contains(employee.id)) continue;
        const std::optional<SalaryTerm> term =
            hr().store().vault().currentSalary(employee.id, asOf);
        // An employee with no salary term on that day is left out, as is anyone paid on another
        // cycle.
        if (term && term->payCycle == QLatin1String(PayCycle::hourly)) names << employee.name;
    }
    return names;
}

void AttendanceTab::resizeEvent(QResizeEvent *event) {
    // The base class handles the new size first; the floating button is then placed again, since
    // its position depends on the tab.
    RefreshingPage::resizeEvent(event);
    placeButton();
}

void AttendanceTab::placeButton() { placeFloatingButton(this, entryButton_); }
