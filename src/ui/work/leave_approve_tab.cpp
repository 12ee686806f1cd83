/*
 * Shows either a locked page or two lists of leave request cards, and sends the decisions clicked
 * on the cards to the controller. refresh() picks the page, reads the requests once and splits
 * them into pending and decided cards, with a parallel vector of request ids for each list. A
 * click carries only a row and an action text, so review() and cancel() look the row up in the ids
 * of the last refresh. What the controller returns or throws ends up in the message bar.
 */
#include "ui/work/leave_approve_tab.h"

#include "db/hr_store.h"
#include "db/work_repository.h"
#include "models/stored_codes.h"
#include "state/hr_controller.h"
#include "ui/components/empty_state.h"
#include "ui/components/message_bar.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/locked_capability_page.h"
#include "ui/components/shell_icons.h"
#include "ui/work/leave_request_cards.h"
#include "ui/components/work_card_delegate.h"
#include "ui/components/work_card_list.h"
#include "ui/components/work_card_model.h"
#include "utils/app_error.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

const QString kCapability = QStringLiteral("leave_approve");

QLabel *sectionHeading(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(UiFonts::mediumTitle(QFont::Bold));
    return label;
}

}  // namespace

LeaveApproveTab::LeaveApproveTab(HrController &hr, QWidget *parent) : RefreshingPage(hr, parent) {
    setObjectName(QStringLiteral("leaveApproveTab"));
    pages_ = new QStackedLayout(this);
    lists_ = new QScrollArea(this);
    lists_->setWidgetResizable(true);
    lists_->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget(lists_);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(4, 8, 4, 16);
    column->setSpacing(10);

    waiting_ = new WorkCardModel(this);
    decided_ = new WorkCardModel(this);
    // One section: its heading, its cards, and what it says without any.
    const auto section = [page, column](const QString &title, WorkCardModel *model,
                                        const QString &name, const QString &none,
                                        WorkCardList *&list, EmptyState *&empty) {
        column->addWidget(sectionHeading(title, page));
        // list and empty are references to the tab's own pointers, so each call of section() fills
        // one pair of members. refresh() later shows exactly one widget of each pair.
        list = new WorkCardList(model, WorkCardList::Height::fitsCards, page);
        list->setObjectName(name);
        column->addWidget(list);
        empty = new EmptyState(ShellIcons::icon(ShellIcon::workspace), none, std::nullopt, nullptr,
                               true, page);
        column->addWidget(empty, 0, Qt::AlignHCenter);
    };
    section(QStringLiteral("대기"), waiting_, QStringLiteral("waitingList"),
            QStringLiteral("허락을 기다리는 신청이 없습니다."), waitingList_, noWaiting_);
    section(QStringLiteral("처리 내역"), decided_, QStringLiteral("decidedList"),
            QStringLiteral("처리한 휴가가 없습니다."), decidedList_, noDecided_);
    column->addStretch(1);
    lists_->setWidget(page);
    pages_->addWidget(lists_);

    connect(waitingList_->cards(), &WorkCardDelegate::actionClicked, this,
            [this](int row, const QString &action) {
                // The click reports the button's text, so it is compared with the same constant
                // that reviewCard() put on the card. Any other text counts as a rejection.
                const QString decision =
                    action == QString::fromUtf8(LeaveRequestCards::approveAction)
                        ? QString::fromLatin1(LeaveRequestStatus::approved)
                        : QString::fromLatin1(LeaveRequestStatus::rejected);
                run([this, row, decision] { review(row, decision); });
            });
    // The action text is ignored because a decided card offers no action but cancelling.
    connect(decidedList_->cards(), &WorkCardDelegate::actionClicked, this,
            [this](int row, const QString &) { run([this, row] { cancel(row); }); });
    // refresh() writes to the lists, the models and the empty states, so it may not run before all
    // of them exist.
    refreshNow();
}

void LeaveApproveTab::refresh() {
    if (!hr().isCapabilityOpen(kCapability)) {
        // Built on the first locked refresh and kept for the following ones, so repeated refreshes
        // do not stack up pages.
        if (!locked_) {
            locked_ =
                new LockedCapabilityPage(hr(), kCapability, QStringLiteral("휴가 허락"), this);
            pages_->addWidget(locked_);
        }
        pages_->setCurrentWidget(locked_);
        return;
    }
    if (locked_) {
        pages_->removeWidget(locked_);
        // Deletion is deferred because this refresh may have been started from inside the locked
        // page. The null pointer lets a later lock build a new page.
        locked_->deleteLater();
        locked_ = nullptr;
    }
    pages_->setCurrentWidget(lists_);

    const WorkRepository &work = hr().store().work();
    std::vector<WorkCard> waitingCards;
    std::vector<WorkCard> decidedCards;
    // Ids and cards are rebuilt together: row n of a list belongs to entry n of its id vector.
    waitingIds_.clear();
    decidedIds_.clear();
    // One read, split in its order: the waiting ones and the decided ones.
    for (const LeaveRequest &request : work.leaveRequests()) {
        // Every status other than pending goes to the decided list, not just approved and
        // rejected.
        const bool waiting = request.status == QLatin1String(LeaveRequestStatus::pending);
        (waiting ? waitingCards : decidedCards)
            .push_back(LeaveRequestCards::reviewCard(request, waiting));
        (waiting ? waitingIds_ : decidedIds_).push_back(request.id);
    }
    // The emptiness is read before the vectors are moved into the models, since their content is
    // unspecified afterwards.
    noWaiting_->setVisible(waitingCards.empty());
    waitingList_->setVisible(!waitingCards.empty());
    noDecided_->setVisible(decidedCards.empty());
    decidedList_->setVisible(!decidedCards.empty());
    waiting_->setCards(std::move(waitingCards));
    decided_->setCards(std::move(decidedCards));
}

void LeaveApproveTab::review(int waitingRow, const QString &decision) {
    if (waitingRow < 0 || waitingRow >= static_cast<int>(waitingIds_.size())) return;
    // Becomes null if the tab is destroyed during the controller call, so it is tested before
    // `this` is used again.
    const QPointer<LeaveApproveTab> alive(this);
    // The comment passed along follows the decision; anything but approved gets the rejection
    // text.
    const QString comment = decision == QLatin1String(LeaveRequestStatus::approved)
                                ? QStringLiteral("허락")
                                : QStringLiteral("반려");
    try {
        const QString notice = hr().reviewLeave(
            waitingIds_.at(static_cast<std::size_t>(waitingRow)), decision, comment);
        if (alive && !notice.isEmpty()) MessageBar::showNotice(this, notice);
    } catch (const std::exception &e) {
        if (alive) MessageBar::show(this, errorText(e));
    }
}

// reviewCard() puts the cancel button on approved cards only; here just the row is checked against
// decidedIds_. With 3 ids, rows 0 to 2 pass and others are ignored.
void LeaveApproveTab::cancel(int decidedRow) {
    if (decidedRow < 0 || decidedRow >= static_cast<int>(decidedIds_.size())) return;
    const QPointer<LeaveApproveTab> alive(this);
    try {
        const QString notice = hr().cancelLeave(
            decidedIds_.at(static_cast<std::size_t>(decidedRow)), QStringLiteral("승인 취소"));
        if (alive && !notice.isEmpty()) MessageBar::showNotice(this, notice);
    } catch (const std::exception &e) {
        if (alive) MessageBar::show(this, errorText(e));
    }
}
