#pragma once

#include <QCalendarWidget>

// The month calendar of the date fields, in Korean: "2026년 3월" over the days from Sunday, Sundays
// and the public holidays in the danger colour, in the colours of the current preset. Dates are
// picked by the mouse or the arrow keys; typing belongs to the field.
class DatePickerCalendar : public QCalendarWidget {
    Q_OBJECT

public:
    explicit DatePickerCalendar(QWidget *parent = nullptr);

private:
    void restyle();
    void markHolidays(int year);

    QList<int> markedYears_;
};
