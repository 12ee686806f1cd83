#pragma once

#include "models/leave_request.h"
#include "ui/components/refreshing_page.h"

#include <QDate>

#include <functional>

class ChoicePicker;
class EmptyState;
class QLabel;
class QListView;
class QPushButton;
class QStringListModel;
class QVBoxLayout;
class WorkCardList;
class WorkCardModel;

// "휴가": one year's annual-leave balances, the grant by hand and the statutory grant, leave
// requests filed in an employee's name with the scheduled days counted, every request, and the
// cancelling of an approved one.
class LeaveTab : public RefreshingPage {
    Q_OBJECT

public:
    explicit LeaveTab(HrController &hr, QWidget *parent = nullptr);

    // The day the tab counts from; today unless a test fixes it.
    void setToday(std::function<QDate()> today);

    int year() const { return year_; }
    ChoicePicker *yearPicker() const { return yearPicker_; }
    QLabel *heading() const { return heading_; }
    QStringListModel *balanceChips() const { return chips_; }
    WorkCardModel *requests() const { return requests_; }
    WorkCardList *requestList() const { return requestList_; }
    EmptyState *noRequests() const { return noRequests_; }
    QPushButton *requestButton() const { return requestButton_; }

    void grant();
    void applyStatutory();
    void requestLeave();
    void cancel(int row);

protected:
    void refresh() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The tab's sections, top to bottom.
    void buildHeading(QVBoxLayout *column);
    void buildNote(QVBoxLayout *column);
    void buildActions(QVBoxLayout *column);
    void buildBalanceChips(QVBoxLayout *column);
    void buildRequests(QVBoxLayout *column);
    void buildRequestButton();

    void placeButton();
    void fitChips();

    std::function<QDate()> today_ = [] { return QDate::currentDate(); };
    int year_;
    std::vector<LeaveRequest> shown_;

    ChoicePicker *yearPicker_;
    QLabel *heading_;
    QStringListModel *chips_;
    QListView *chipList_;
    WorkCardModel *requests_;
    WorkCardList *requestList_;
    EmptyState *noRequests_;
    QPushButton *requestButton_;
};
