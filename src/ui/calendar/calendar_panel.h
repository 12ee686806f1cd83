#pragma once

#include "models/calendar_event.h"

#include <QDate>
#include <QFrame>

#include <functional>
#include <vector>

class CalendarLegend;
class CalendarMonthGrid;
class QPushButton;

// A month of the calendar in a card: the year and month with "이전 달", "오늘" and "다음 달" above
// the month grid and the legend under it. The owner keeps the month and the selected day and makes
// the panel anew when either changes.
class CalendarPanel : public QFrame {
    Q_OBJECT

public:
    // Month changes report the first day of the month to show.
    CalendarPanel(const std::vector<CalendarEvent> &events, const QDate &month,
                  std::function<void(const QDate &)> onMonthChanged, const QDate &selectedDate,
                  std::function<void(const QDate &)> onDaySelected, QWidget *parent = nullptr);

    CalendarMonthGrid *grid() const { return grid_; }
    QPushButton *previousButton() const { return previous_; }
    QPushButton *nextButton() const { return next_; }
    QPushButton *todayButton() const { return today_; }
    CalendarLegend *legend() const { return legend_; }

private:
    CalendarMonthGrid *grid_ = nullptr;
    QPushButton *previous_ = nullptr;
    QPushButton *next_ = nullptr;
    QPushButton *today_ = nullptr;
    CalendarLegend *legend_ = nullptr;
};
