#pragma once

#include "ui/components/refreshing_page.h"

#include <vector>

class EmptyState;
class LockedCapabilityPage;
class QScrollArea;
class QStackedLayout;
class WorkCardList;
class WorkCardModel;

// "휴가 허락": the leave requests that wait for a decision, each approved or rejected at once, and
// every decided request, where an approved one can be cancelled. Behind the capability
// "leave_approve": while that is locked the tab is the locked page.
class LeaveApproveTab : public RefreshingPage {
    Q_OBJECT

public:
    explicit LeaveApproveTab(HrController &hr, QWidget *parent = nullptr);

    // Null while the lists are shown.
    LockedCapabilityPage *lockedPage() const { return locked_; }
    WorkCardModel *waiting() const { return waiting_; }
    WorkCardModel *decided() const { return decided_; }
    WorkCardList *waitingList() const { return waitingList_; }
    WorkCardList *decidedList() const { return decidedList_; }
    EmptyState *noWaiting() const { return noWaiting_; }
    EmptyState *noDecided() const { return noDecided_; }

    // `decision` is "APPROVED" or "REJECTED".
    void review(int waitingRow, const QString &decision);
    void cancel(int decidedRow);

protected:
    void refresh() override;

private:
    QStackedLayout *pages_;
    QScrollArea *lists_;
    LockedCapabilityPage *locked_ = nullptr;
    std::vector<qint64> waitingIds_;
    std::vector<qint64> decidedIds_;
    WorkCardModel *waiting_;
    WorkCardModel *decided_;
    WorkCardList *waitingList_;
    WorkCardList *decidedList_;
    EmptyState *noWaiting_;
    EmptyState *noDecided_;
};
