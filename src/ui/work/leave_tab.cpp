/*
 * Shows one year's annual-leave balances and the leave requests, and starts grants, new requests
 * and cancellations. year_ steers the heading, the picker, the balances and both grant actions,
 * while the request list is not filtered by it. refresh() rebuilds chips and cards from the store
 * and keeps the requests in shown_, where cancel() looks up the clicked row. Changes go through
 * HrController. The chip list's height and the floating button's place are set by hand, so
 * refresh() and resizeEvent() both redo them.
 */
#include "ui/work/leave_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/work_repository.h"
#include "models/stored_codes.h"
#include "state/hr_controller.h"
#include "ui/components/choice_picker.h"
#include "ui/components/empty_state.h"
#include "ui/components/message_bar.h"
#include "ui/components/screen_prompts.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/shell_icons.h"
#include "ui/work/chip_flow_delegate.h"
#include "ui/work/leave_grant_dialog.h"
#include "ui/work/leave_request_cards.h"
#include "ui/work/leave_request_dialog.h"
#include "ui/components/retrying_dialog.h"
#include "ui/components/work_card_delegate.h"
#include "ui/work/floating_button.h"
#include "ui/components/work_card_list.h"
#include "ui/components/work_card_model.h"
#include "utils/app_error.h"
#include "utils/format.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

// refresh() picks the balances by this leave type name. A balance under another name, or without
// one, gets no chip.
const QString kAnnualName = QStringLiteral("연차");

QString balanceChip(const LeaveBalance &balance) {
    // Granted 15, carried 3, used 5 and expired 1 leave 12. More used than available, say 17 of
    // 15, is shown as 0 rather than -2.
    const double remaining =
        balance.grantedDays + balance.carriedDays - balance.usedDays - balance.expiredDays;
    QString text = balance.employeeName.value_or(QString()) + QStringLiteral("  ") +
                   realText(std::max(remaining, 0.0)) + QStringLiteral("일 / 부여 ") +
                   realText(balance.grantedDays);
    // Carried and expired days are mentioned only when there are some, which keeps the common chip
    // short.
    if (balance.carriedDays > 0) text += QStringLiteral(" · 이월 ") + realText(balance.carriedDays);
    if (balance.expiredDays > 0) text += QStringLiteral(" · 소멸 ") + realText(balance.expiredDays);
    return text;
}

}  // namespace

LeaveTab::LeaveTab(HrController &hr, QWidget *parent)
    : RefreshingPage(hr, parent), year_(QDate::currentDate().year()) {
    setObjectName(QStringLiteral("leaveTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 8, 4, 8);
    column->setSpacing(10);
    // The calls run in the order of the parts on screen. All of them come before refreshNow(),
    // because refresh() writes to the widgets they create.
    buildHeading(column);
    buildNote(column);
    buildActions(column);
    buildBalanceChips(column);
    buildRequests(column);
    buildRequestButton();
    refreshNow();
}

void LeaveTab::buildHeading(QVBoxLayout *column) {
    auto *top = new QHBoxLayout;
    heading_ = new QLabel(this);
    heading_->setTextFormat(Qt::PlainText);
    heading_->setFont(UiFonts::mediumTitle(QFont::Bold));
    yearPicker_ = new ChoicePicker(QStringLiteral("연도"), this);
    yearPicker_->setObjectName(QStringLiteral("yearPicker"));
    yearPicker_->setMinimumWidth(120);
    // The picked id is the year itself, as refresh() fills the choices, so it needs no lookup.
    connect(yearPicker_, &ChoicePicker::picked, this, [this](qint64 year) {
        year_ = static_cast<int>(year);
        refreshNow();
    });
    top->addWidget(heading_);
    top->addWidget(yearPicker_);
    top->addStretch(1);
    column->addLayout(top);
}

void LeaveTab::buildNote(QVBoxLayout *column) {
    auto *note =
        new QLabel(QStringLiteral("정산은 급여 → 연차수당에서 합니다. 1년 미만은 월차(개근 1개월 "
                                  "1일), 1년 후 15일, 3년부터 2년마다 1일 가산(상한 25일)입니다. "
                                  "전년도 잔여는 이월되고 사용기간이 지나면 소멸합니다. 승인과 "
                                  "취소는 「휴가 허락」 탭에서도 할 수 있습니다."),
                   this);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setProperty("textRole", QStringLiteral("muted"));
    column->addWidget(note);
}

void LeaveTab::buildActions(QVBoxLayout *column) {
    auto *actions = new QHBoxLayout;
    // Each label is paired with the member function its button runs. The click handler copies the
    // function pointer, since the pairs are gone once the loop ends.
    for (const auto &[label, action] :
         {std::pair{QStringLiteral("연차 부여"), &LeaveTab::grant},
          std::pair{QStringLiteral("법정 연차 반영"), &LeaveTab::applyStatutory}}) {
        auto *button = new QPushButton(label, this);
        button->setProperty("variant", QStringLiteral("tonal"));
        connect(button, &QPushButton::clicked, this,
                [this, action] { run([this, action] { (this->*action)(); }); });
        actions->addWidget(button);
    }
    actions->addStretch(1);
    column->addLayout(actions);
}

void LeaveTab::buildBalanceChips(QVBoxLayout *column) {
    chips_ = new QStringListModel(this);
    chipList_ = new QListView(this);
    chipList_->setObjectName(QStringLiteral("balanceChips"));
    chipList_->setModel(chips_);
    // A view does not own its delegate, so the list is made its parent to have it deleted along
    // with the list.
    chipList_->setItemDelegate(new ChipFlowDelegate(chipList_));
    chipList_->setFlow(QListView::LeftToRight);
    chipList_->setWrapping(true);
    // Wraps the chips anew when the width changes; otherwise they would keep the rows of the old
    // width.
    chipList_->setResizeMode(QListView::Adjust);
    chipList_->setSelectionMode(QAbstractItemView::NoSelection);
    chipList_->setFrameShape(QFrame::NoFrame);
    chipList_->setStyleSheet(
        QStringLiteral("QListView { background: transparent; border: none; }"));
    column->addWidget(chipList_);
}

void LeaveTab::buildRequests(QVBoxLayout *column) {
    auto *requestsHeading = new QLabel(QStringLiteral("신청 내역"), this);
    requestsHeading->setFont(UiFonts::mediumTitle(QFont::Bold));
    column->addWidget(requestsHeading);
    requests_ = new WorkCardModel(this);
    requestList_ = new WorkCardList(requests_, WorkCardList::Height::scrolls, this);
    requestList_->setObjectName(QStringLiteral("requestList"));
    // The action text is ignored because requestCard() offers cancelling and nothing else.
    connect(requestList_->cards(), &WorkCardDelegate::actionClicked, this,
            [this](int row, const QString &) { run([this, row] { cancel(row); }); });
    // The list and the empty state have the same stretch. refresh() shows one of them, and that
    // one takes the remaining height.
    column->addWidget(requestList_, 1);
    noRequests_ = new EmptyState(
        ShellIcons::icon(ShellIcon::workspace), QStringLiteral("신청한 휴가가 없습니다."),
        QStringLiteral("오른쪽 아래 「휴가 신청」으로 넣습니다."), nullptr, true, this);
    column->addWidget(noRequests_, 1, Qt::AlignHCenter | Qt::AlignTop);
    // Keeps room for the floating button, 44 high and 12 above the lower edge, so that it does not
    // cover the last card.
    column->addSpacing(56);
}

void LeaveTab::buildRequestButton() {
    // Left out of the column on purpose: placeButton() sets its geometry over the other widgets.
    requestButton_ =
        makeFloatingButton(QStringLiteral("휴가 신청"), QStringLiteral("leaveRequestButton"), this);
    connect(requestButton_, &QPushButton::clicked, this,
            [this] { run([this] { requestLeave(); }); });
}

// Also moves the shown year to that of the new date, so a year picked before is lost. The function
// is called at once and must not be empty.
void LeaveTab::setToday(std::function<QDate()> today) {
    today_ = std::move(today);
    year_ = today_().year();
    refreshNow();
}

void LeaveTab::refresh() {
    const WorkRepository &work = hr().store().work();
    heading_->setText(QStringLiteral("%1 연차 잔여").arg(year_));
    // The picker offers three years back and one ahead: in 2025 that is 2022 to 2026.
    const int present = today_().year();
    QList<ChoicePicker::Choice> years;
    for (int year = present - 3; year <= present + 1; ++year)
        years.append({year, QStringLiteral("%1년").arg(year)});
    // A shown year outside that range is added at its end of the list, so the current choice is
    // always among the choices. In 2025 a shown 2019 comes before 2022.
    if (year_ < present - 3) years.prepend({year_, QStringLiteral("%1년").arg(year_)});
    if (year_ > present + 1) years.append({year_, QStringLiteral("%1년").arg(year_)});
    yearPicker_->setChoices(years, year_);

    QStringList chips;
    for (const LeaveBalance &balance : work.leaveBalances(year_)) {
        if (balance.leaveTypeName == kAnnualName) chips << balanceChip(balance);
    }
    chips_->setStringList(chips);
    chipList_->setVisible(!chips.isEmpty());
    // The height depends on how the new chips wrap, so it is measured after the model has them.
    fitChips();

    // Kept in the order of the cards, so that a clicked row is also an index into shown_.
    shown_ = work.leaveRequests();
    std::vector<WorkCard> cards;
    for (const LeaveRequest &request : shown_)
        cards.push_back(LeaveRequestCards::requestCard(request));
    // Taken before the cards are moved into the model, as the vector's content is unspecified
    // afterwards.
    const bool none = cards.empty();
    requests_->setCards(std::move(cards));
    requestList_->setVisible(!none);
    noRequests_->setVisible(none);
    placeButton();
}

void LeaveTab::grant() {
    const std::vector<Employee> employees = hr().store().ops().employees();
    if (employees.empty()) return;
    // Copied so that the year proposed in the dialog and the fallback for an unreadable year are
    // the same, even if year_ changes while the dialog is open.
    const int shownYear = year_;
    LeaveGrantDialog dialog(employees, shownYear, this);
    // The fields are read inside the callback, so every run of it sees the current input.
    // Unreadable days leave it as an exception with a message, just as an error from the
    // controller does.
    RetryingDialog::run(this, dialog, [this, &dialog, shownYear] {
        const std::optional<double> days = dialog.days();
        if (!days) throw AppError(QStringLiteral("부여 일수는 숫자로 넣어야 합니다."));
        hr().grantAnnualLeave(dialog.employeeId(), dialog.year(shownYear), *days);
    });
}

void LeaveTab::applyStatutory() {
    const QPointer<LeaveTab> alive(this);
    // Fixed before the question is asked, so the year named in the text is the year that gets
    // applied.
    const int year = year_;
    QuestionRequest question;
    question.title = QStringLiteral("법정 연차 반영");
    question.text = QStringLiteral("%1년 기준으로 1년 미만은 월차, 1년이 지난 사원은 15일을 "
                                   "넣습니다. 이미 더 많이 부여한 사람은 줄이지 않습니다.")
                        .arg(year);
    question.yesLabel = QStringLiteral("반영");
    // The tab may be destroyed while the question is open, so alive is tested before any member is
    // used.
    if (!ScreenPrompts::current().ask(this, question) || !alive) return;
    try {
        // The day comes from today_(), not from the system clock, with noon as a fixed time of
        // day.
        const int count = hr().applyStatutoryAnnualLeave(year, QDateTime(today_(), QTime(12, 0)));
        if (alive)
            MessageBar::show(this, count == 0
                                       ? QStringLiteral("대상이 없습니다.")
                                       : QStringLiteral("%1명에게 반영했습니다.").arg(count));
    } catch (const std::exception &e) {
        if (alive) MessageBar::show(this, errorText(e));
    }
}

void LeaveTab::requestLeave() {
    // Only employees with the active status can be chosen here, whereas grant() asks for employees
    // without giving a status.
    const OpsDatabase &ops = hr().store().ops();
    const std::vector<Employee> active =
        ops.employees(QString(), QString::fromLatin1(EmploymentStatus::active));
    const std::vector<LeaveType> types = ops.leaveTypes();
    if (active.empty() || types.empty()) {
        MessageBar::show(this,
                         QStringLiteral("재직 사원과 휴가 종류가 있어야 신청할 수 있습니다."));
        return;
    }
    const WorkRepository &work = hr().store().work();
    // Runs while the user edits the dialog's fields, where an exception must not escape into Qt's
    // event handling. Dates that fail to count become none, and syncDays() then leaves the days
    // alone.
    const auto count = [&work](qint64 employeeId, const QString &start,
                               const QString &end) -> std::optional<double> {
        try {
            return work.scheduledLeaveDays(employeeId, start, end);
        } catch (const std::exception &) {
            return std::nullopt;
        }
    };
    // Today is the preset for both the start and the end date. The counter refers to the store's
    // repository, which is fine because the dialog ends with this method.
    LeaveRequestDialog dialog(active, types, today_().toString(QStringLiteral("yyyy-MM-dd")), count,
                              this);
    // The store refuses unreadable dates, an end before the start and days not above 0.
    RetryingDialog::run(this, dialog, [this, &dialog] {
        hr().requestLeave(dialog.employeeId(), dialog.leaveTypeId(), dialog.startDate(),
                          dialog.endDate(), dialog.days(), dialog.halfDay(), dialog.reason());
    });
}

void LeaveTab::cancel(int row) {
    // With 4 requests shown, rows 0 to 3 pass; any other row is ignored.
    if (row < 0 || row >= static_cast<int>(shown_.size())) return;
    // A copy: the cancellation redraws the list.
    const LeaveRequest request = shown_.at(static_cast<std::size_t>(row));
    const qint64 id = request.id;
    const QPointer<LeaveTab> alive(this);
    QuestionRequest question;
    question.title = QStringLiteral("휴가 취소");
    question.text = request.employeeName.value_or(QString()) + QLatin1Char(' ') +
                    request.startDate + QStringLiteral(" ~ ") + request.endDate +
                    QStringLiteral(" 승인을 취소합니다. 잔여와 근태를 되돌립니다.");
    question.yesLabel = QStringLiteral("취소");
    question.noLabel = QStringLiteral("닫기");
    // A refusal or a tab destroyed in the meantime ends here, before anything is changed.
    if (!ScreenPrompts::current().ask(this, question) || !alive) return;
    try {
        const QString notice = hr().cancelLeave(id, std::nullopt);
        if (alive && !notice.isEmpty()) MessageBar::showNotice(this, notice);
    } catch (const std::exception &e) {
        if (alive) MessageBar::show(this, errorText(e));
    }
}

void LeaveTab::resizeEvent(QResizeEvent *event) {
    // The base class handles the event first. A new width can change the number of chip rows, and
    // the button's place is counted from the lower right corner, so both are redone.
    RefreshingPage::resizeEvent(event);
    fitChips();
    placeButton();
}

void LeaveTab::fitChips() {
    // As tall as the wrapped chips, up to three rows; more scroll within.
    chipList_->doItemsLayout();
    // visualRect() is relative to the visible part, so the scroll position is added back to get
    // the last chip's lower edge within the whole content. This relies on the layout having just
    // been done.
    const int count = chips_->rowCount();
    const int rows = count == 0 ? 0
                                : chipList_->visualRect(chips_->index(count - 1)).bottom() +
                                      chipList_->verticalScrollBar()->value();
    // A lower edge of 67 gives a height of 69, one of 150 is cut to 102, and an empty list gets
    // the minimum of 36.
    chipList_->setFixedHeight(std::clamp(rows + 2, 36, 3 * 34));
}

void LeaveTab::placeButton() { placeFloatingButton(this, requestButton_); }
