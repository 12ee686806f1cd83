#pragma once

#include "models/calendar_event.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

// The days of one month from Sunday to Saturday, each with a dot per kind of its events; the
// selected day is marked and a click on a day reports it.
class CalendarMonthGrid : public QWidget {
    Q_OBJECT

public:
    CalendarMonthGrid(const std::vector<CalendarEvent> &events, const QDate &month, const QDate &selectedDate,
                      std::function<void(const QDate &)> onDaySelected, QWidget *parent = nullptr);

    // Where the day is drawn; empty for a day outside the month.
    QRect dayRect(const QDate &day) const;
    QDate dayAt(const QPoint &point) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int weekCount() const;
    // Sunday = 0.
    int leadingBlanks() const;
    double cellWidth() const;

    QDate month_;
    QDate selected_;
    std::function<void(const QDate &)> onDaySelected_;
    // The kinds of each day of the month, in kind order, each once.
    std::map<int, std::vector<CalendarEventKind>> kindsByDay_;
};
