/*
 * Shows the employees as cards and passes search and status changes to the controller, then reads
 * the outcome back. Input handlers call setEmployeeFilter() inside run(), and refresh() pulls the
 * employees and the status into the model, the chips, the count and the empty notice. The
 * constructor calls refreshNow() last because refresh() uses these widgets without checking them.
 * The create button stands outside the layout and is placed by hand on each resize.
 */
#include "ui/people/employee_cards_tab.h"

#include "models/code_labels.h"
#include "models/stored_codes.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/component_icons.h"
#include "ui/components/empty_state.h"
#include "ui/components/theme_follower.h"
#include "ui/people/chip_row.h"
#include "ui/people/employee_list_model.h"
#include "ui/people/people_card_delegate.h"
#include "ui/people/search_field.h"
#include "ui/components/page_stack.h"
#include "ui/components/section_pages.h"
#include "ui/components/shell_icons.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

EmployeeCardsTab::EmployeeCardsTab(const ShellContext &context, QWidget *parent)
    : RefreshingPage(context.hr, parent), context_(context) {
    setObjectName(QStringLiteral("employeeCardsTab"));
    column_ = new QVBoxLayout(this);
    // Room at the foot for the floating button.
    column_->setContentsMargins(20, 16, 20, 88);
    column_->setSpacing(12);

    search_ = new SearchField(QStringLiteral("이름, 사번, 직무 검색"), this);
    search_->setObjectName(QStringLiteral("employeeSearchField"));
    clear_ = search_->addAction(QIcon(), QLineEdit::TrailingPosition);
    // The icon is a pixmap in a theme colour, so it is drawn in the callback and not just once.
    // clear_ has to exist by now because the callback uses it.
    ThemeFollower::attach(search_, [this] {
        clear_->setIcon(QIcon(ComponentIcons::tinted(ComponentIcons::clear(), 18,
                                                     AppColors::current().textMuted,
                                                     search_->devicePixelRatioF())));
    });
    clear_->setToolTip(QStringLiteral("지우기"));
    // The holder keeps the search of the run; the field shows it so what filters is what is seen.
    search_->setText(hr().query());
    // textChanged is not connected yet, so setting the text did not send the filter back to the
    // controller, and the visibility has to be set by hand.
    clear_->setVisible(!search_->text().isEmpty());
    column_->addWidget(search_);

    auto *filterRow = new QHBoxLayout;
    ChipRow::Choices statuses{
        {QStringLiteral("전체"), QString::fromLatin1(EmploymentStatus::filterAll)}};
    for (const char *code : EmploymentStatus::values) {
        statuses.emplace_back(employmentStatusLabel(QString::fromLatin1(code)),
                              QString::fromLatin1(code));
    }
    chips_ = new ChipRow(statuses, this);
    filterRow->addWidget(chips_, 1);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("employeeCount"));
    count_->setTextFormat(Qt::PlainText);
    filterRow->addWidget(count_);
    column_->addLayout(filterRow);

    model_ = new EmployeeListModel(this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("employeeCardList"));
    list_->setModel(model_);
    // A view does not own its delegate, so the list is made its parent.
    list_->setItemDelegate(new PeopleCardDelegate(1, list_));
    list_->setFrameShape(QFrame::NoFrame);
    // Without tracking the view gets no mouse moves while no button is held.
    list_->setMouseTracking(true);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Lets the view measure one card and reuse the size, which holds as long as the cards are
    // equally high.
    list_->setUniformItemSizes(true);
    list_->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    column_->addWidget(list_, 1);

    create_ =
        new QPushButton(ShellIcons::icon(ShellIcon::person), QStringLiteral("사원 등록"), this);
    create_->setObjectName(QStringLiteral("createEmployeeButton"));
    create_->setProperty("variant", QStringLiteral("filled"));
    create_->setCursor(Qt::PointingHandCursor);

    connect(search_, &QLineEdit::textChanged, this, [this](const QString &text) {
        clear_->setVisible(!text.isEmpty());
        // The text is captured by value, so the step does not depend on the signal's argument
        // still being alive.
        run([this, text] { hr().setEmployeeFilter(text); });
    });
    connect(clear_, &QAction::triggered, this, [this] {
        // textChanged carries the empty filter to the holder.
        search_->clear();
    });
    connect(chips_, &ChipRow::picked, this, [this](const QString &code) {
        // The first argument is none: this call carries the status and no search text.
        run([this, code] { hr().setEmployeeFilter(std::nullopt, code); });
    });
    connect(list_, &QListView::clicked, this, [this](const QModelIndex &index) {
        run([this, index] { openEmployee(index.row()); });
    });
    connect(create_, &QPushButton::clicked, this, [this] { run([this] { openNewEmployee(); }); });
    refreshNow();
}

void EmployeeCardsTab::refresh() {
    model_->setEmployees(hr().employees());
    // select() does not emit picked, so a refresh does not set the filter again.
    chips_->select(hr().status());
    count_->setText(QStringLiteral("총 %1명").arg(model_->rowCount()));
    count_->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::current().textFaint.name()));
    const bool none = model_->rowCount() == 0;
    list_->setVisible(!none);
    if (none) {
        // Decides which notice is shown. A search of two spaces with the status filterAll counts
        // as no filter, while a search for a name or another status counts as one.
        showEmptyState(!search_->text().trimmed().isEmpty() ||
                       hr().status() != QLatin1String(EmploymentStatus::filterAll));
    } else if (empty_) {
        empty_->hide();
    }
    // A notice made just now would be stacked above the button, being the younger sibling.
    create_->raise();
}

void EmployeeCardsTab::showEmptyState(bool filtered) {
    // The two notices differ in their texts, so a change of case replaces the widget; the same
    // case reuses it.
    if (empty_ && emptyFiltered_ != filtered) {
        delete empty_;
        empty_ = nullptr;
    }
    if (!empty_) {
        emptyFiltered_ = filtered;
        empty_ = filtered
                     ? new EmptyState(ShellIcons::icon(ShellIcon::badge),
                                      QStringLiteral("조건에 맞는 사원이 없습니다."),
                                      QStringLiteral("검색어나 재직 상태를 바꿔 보세요."), nullptr,
                                      true, this)
                     : new EmptyState(ShellIcons::icon(ShellIcon::badge),
                                      QStringLiteral("등록된 사원이 없습니다."),
                                      QStringLiteral("오른쪽 아래 「사원 등록」으로 넣습니다."),
                                      nullptr, true, this);
        // Placed right after the hidden list with the same stretch, so it takes over the list's
        // space.
        column_->insertWidget(column_->indexOf(list_) + 1, empty_, 1, Qt::AlignHCenter);
    }
    empty_->show();
}

void EmployeeCardsTab::openEmployee(int row) {
    // An invalid index has row -1 and ends here, as does a row past the end.
    if (row < 0 || row >= model_->rowCount()) return;
    if (PageStack *stack = PageStack::of(this)) {
        stack->push(createEmployeeEditorPage(context_, model_->employee(row).id));
    }
}

void EmployeeCardsTab::openNewEmployee() {
    if (PageStack *stack = PageStack::of(this)) {
        stack->push(createEmployeeEditorPage(context_, std::nullopt));
    }
}

void EmployeeCardsTab::resizeEvent(QResizeEvent *event) {
    RefreshingPage::resizeEvent(event);
    placeButton();
}

void EmployeeCardsTab::placeButton() {
    // A hint 90 wide gives 114 and is raised to 132; one of 120 gives 144. On a page of 800 by 600
    // the latter stands at x = 800 - 144 - 24 = 632 and y = 600 - 44 - 24 = 532. The button takes
    // up 68 at the foot, which the bottom margin of 88 leaves free.
    const QSize size(qMax(create_->sizeHint().width() + 24, 132), 44);
    create_->setGeometry(width() - size.width() - 24, height() - size.height() - 24, size.width(),
                         size.height());
    create_->raise();
}
