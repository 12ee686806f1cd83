/*
 * Lists the calculated pay months, opens a month's page and starts calculations. refresh fills the
 * model from the controller and shows either the list or the empty state. The button leads to
 * createMonth, which asks for the month, asks again if payrolls would be replaced, and then has
 * the controller calculate. That button belongs to no layout: it floats over the column, and
 * resizeEvent puts it in place.
 */
#include "ui/payroll/payroll_list_screen.h"

#include "db/hr_store.h"
#include "db/work_repository.h"
#include "state/hr_controller.h"
#include "ui/components/busy_guard.h"
#include "ui/components/empty_state.h"
#include "ui/components/message_bar.h"
#include "ui/components/screen_prompts.h"
#include "ui/payroll/payroll_create_dialog.h"
#include "ui/payroll/payroll_month_card_delegate.h"
#include "ui/payroll/payroll_month_list_model.h"
#include "ui/components/page_stack.h"
#include "ui/components/section_pages.h"
#include "ui/components/shell_icons.h"
#include "utils/app_error.h"
#include "utils/format.h"

#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

PayrollListScreen::PayrollListScreen(const ShellContext &context, QWidget *parent)
    : RefreshingPage(context.hr, parent), context_(context) {
    setObjectName(QStringLiteral("payrollListScreen"));
    auto *column = new QVBoxLayout(this);
    // Room at the foot for the floating button.
    column->setContentsMargins(20, 16, 20, 88);
    model_ = new PayrollMonthListModel(this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("payrollMonthList"));
    list_->setModel(model_);
    list_->setItemDelegate(new PayrollMonthCardDelegate(list_));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setMouseTracking(true);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setUniformItemSizes(true);
    list_->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    column->addWidget(list_, 1);
    empty_ = new EmptyState(
        ShellIcons::icon(ShellIcon::banknotes), QStringLiteral("계산된 급여월이 없습니다."),
        QStringLiteral(
            "근무 → 근태에서 해당 월을 마감한 뒤, 오른쪽 아래 「급여 계산」으로 넣습니다."),
        nullptr, false, this);
    column->addWidget(empty_, 1, Qt::AlignHCenter);

    create_ = new QPushButton(QStringLiteral("급여 계산"), this);
    create_->setObjectName(QStringLiteral("createPayrollButton"));
    create_->setProperty("variant", QStringLiteral("filled"));
    create_->setMinimumHeight(44);
    create_->setCursor(Qt::PointingHandCursor);
    connect(create_, &QPushButton::clicked, this, [this] { run([this] { createMonth(); }); });
    connect(list_, &QListView::clicked, this,
            [this](const QModelIndex &index) { run([this, index] { openMonth(index.row()); }); });
    refreshNow();
}

void PayrollListScreen::refresh() {
    model_->setPeriods(hr().payrollPeriods());
    const bool none = model_->rowCount() == 0;
    list_->setVisible(!none);
    empty_->setVisible(none);
    // The button overlaps the area of the list and the empty state, which are its siblings, so it
    // is kept on top of them.
    create_->raise();
}

void PayrollListScreen::createMonth() {
    // The page can be destroyed while a prompt is open or the calculation runs, so members may be
    // touched afterwards only once this pointer has been checked.
    const QPointer<PayrollListScreen> alive(this);
    // The lambda below holds this by reference. That is enough, since the dialog calls it only in
    // its constructor and does not keep it.
    const WorkRepository &work = hr().store().work();
    PayrollCreateDialog dialog(
        hr().payrollPeriods(), today(),
        [&work](int year, int month) { return work.isAttendanceMonthLocked(year, month); }, this);
    if (!ScreenPrompts::current().exec(dialog) || !alive) return;
    // Another calculation may already be running by the time the dialog closes; this one then ends
    // without a message.
    if (calculating_) return;
    if (dialog.replacesPayrolls()) {
        QuestionRequest question;
        question.title = QStringLiteral("다시 계산");
        question.text = yearMonth(dialog.year(), dialog.month()) +
                        QStringLiteral(" 급여를 다시 계산합니다. 자동 항목은 지금의 임금·근태·휴가 "
                                       "기록으로 바뀌고, 수동 조정·연차수당 라인은 남깁니다.");
        question.yesLabel = QStringLiteral("다시 계산");
        if (!ScreenPrompts::current().ask(this, question) || !alive) return;
    }
    std::optional<PayrollPeriod> period;
    // The block below limits the guard's life, so it is gone before the message appears.
    QString failure;
    {
        // A month of many employees holds the window for a while: say so with the cursor.
        BusyGuard busy(calculating_, [this, alive] {
            if (alive) create_->setEnabled(!calculating_);
        });
        // An exception becomes the message text. The period then stays empty, and that alone
        // chooses between the two messages at the end.
        try {
            period = hr().generatePayroll(dialog.year(), dialog.month());
        } catch (const std::exception &e) {
            failure = errorText(e);
        }
        // The guard works on calculating_, a member of the page. If the page is gone, the guard
        // has to be released before its destructor runs.
        if (!alive) {
            busy.release();
            return;
        }
    }
    MessageBar::show(this,
                     period ? QStringLiteral("%1명 급여를 계산했습니다.").arg(period->employeeCount)
                            : failure);
}

void PayrollListScreen::openMonth(int row) {
    // A row outside the model's present rows is ignored.
    if (row < 0 || row >= model_->rowCount()) return;
    if (PageStack *stack = PageStack::of(this)) {
        stack->push(createPayrollDetailPage(context_, model_->period(row).id));
    }
}

void PayrollListScreen::resizeEvent(QResizeEvent *event) {
    RefreshingPage::resizeEvent(event);
    placeButton();
}

// A hint 90 wide gives max(114, 132) = 132, one 120 wide gives 144. The button is 44 high and ends
// 24 above the bottom, so it takes 68 of the column's foot margin of 88 and leaves 20 free below
// the list.
void PayrollListScreen::placeButton() {
    create_->adjustSize();
    const QSize size(qMax(create_->sizeHint().width() + 24, 132), 44);
    create_->setGeometry(width() - size.width() - 24, height() - size.height() - 24, size.width(),
                         size.height());
    create_->raise();
}
