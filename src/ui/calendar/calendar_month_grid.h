#pragma once

#include "models/calendar_event.h"
#include "ui/calendar/calendar_cells.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

// The days of one month from Sunday to Saturday in 4 to 6 weeks, each with a chip per event
// (as many as fit, the last turned into "+N"); today and the selected day are marked and a
// click on a day reports it.
class CalendarMonthGrid : public QWidget {
    Q_OBJECT

public:
    CalendarMonthGrid(const std::vector<CalendarEvent> &events, const QDate &month,
                      const QDate &selectedDate, std::function<void(const QDate &)> onDaySelected,
                      QWidget *parent = nullptr);

    // Where the day is drawn; empty for a day outside the month.
    QRect dayRect(const QDate &day) const;
    QDate dayAt(const QPoint &point) const;
    // The chips the day shows at the grid's present width.
    std::vector<CalendarChip> chipsOf(const QDate &day) const;
    int weekCount() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Sunday = 0.
    int leadingBlanks() const;
    double cellWidth() const;
    double cellHeight() const;
    int slotsAt(double width) const;

    QDate month_;
    QDate selected_;
    std::function<void(const QDate &)> onDaySelected_;
    // The events of each day of the month, in the given order.
    std::map<int, std::vector<CalendarEvent>> eventsByDay_;
};
