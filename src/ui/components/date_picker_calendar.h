#pragma once

#include <QCalendarWidget>

// The month calendar of the date fields, in Korean: "2026년 3월" over the days from Sunday, Sundays
// and the public holidays in the danger colour, in the colours of the current preset. Dates are
// picked by the mouse or the arrow keys, a year also typed into the year box (left by Tab, a
// click or Enter); the selected day follows the page shown. Typing a date belongs to the field.
class DatePickerCalendar : public QCalendarWidget {
    Q_OBJECT

public:
    explicit DatePickerCalendar(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // "2026년" on the year button.
    void nameYear();
    // The selected day moved onto the shown month, the same day of it where it has one.
    void followPage(int shownYear, int shownMonth);
    void restyle();
    void markHolidays(int year);

    QList<int> markedYears_;
    class QToolButton *yearButton_ = nullptr;
    class QSpinBox *yearEdit_ = nullptr;
};
