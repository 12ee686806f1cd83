#pragma once

#include "ui/components/refreshing_page.h"

#include <QDateTime>

#include <functional>
#include <optional>

class ChoicePicker;
class EmptyState;
class QLabel;
class QPushButton;
class QStackedLayout;
class WorkCardList;
class WorkCardModel;

// "출퇴근": today's clock-in and clock-out of one chosen employee, that employee's working hours
// and day, and every punch of today. After a punch it warns when the week runs past the weekly
// overtime or working-time limit. Punches are refused while this month's attendance is closed.
class ClockTab : public RefreshingPage {
    Q_OBJECT

public:
    explicit ClockTab(HrController &hr, QWidget *parent = nullptr);

    // The moment the tab punches at; the system clock unless a test fixes it.
    void setNow(std::function<QDateTime()> now);

    std::optional<qint64> shownEmployee() const { return shownId_; }
    ChoicePicker *employeePicker() const { return picker_; }
    QLabel *ruleLine() const { return ruleLine_; }
    QLabel *closedLine() const { return closedLine_; }
    QLabel *dayLine() const { return dayLine_; }
    QLabel *lateLine() const { return lateLine_; }
    QPushButton *clockInButton() const { return in_; }
    QPushButton *clockOutButton() const { return out_; }
    WorkCardModel *todayModel() const { return todayModel_; }
    EmptyState *noEmployees() const { return noEmployees_; }
    EmptyState *noPunches() const { return noPunches_; }

    void clockIn();
    void clockOut();

protected:
    void refresh() override;

private:
    // One punch, then the week's warnings.
    void punch(bool in);

    std::function<QDateTime()> now_ = [] { return QDateTime::currentDateTime(); };
    std::optional<qint64> chosenId_;
    std::optional<qint64> shownId_;

    QStackedLayout *pages_;
    QWidget *day_;
    EmptyState *noEmployees_;
    ChoicePicker *picker_;
    QLabel *ruleLine_;
    QLabel *closedLine_;
    QLabel *dayLine_;
    QLabel *lateLine_;
    QPushButton *in_;
    QPushButton *out_;
    WorkCardModel *todayModel_;
    WorkCardList *todayList_;
    EmptyState *noPunches_;
};
