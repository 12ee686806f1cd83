#pragma once

#include "models/payroll_period.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <utility>
#include <vector>

class ChoicePicker;
class QLabel;

// "급여 계산": the year (last year to next year) and month of the pay month to calculate, with a
// note when that month was calculated before and can still change. It calculates nothing.
class PayrollCreateDialog : public QDialog {
    Q_OBJECT

public:
    // Whether a month's attendance is closed.
    using AttendanceClosed = std::function<bool(int year, int month)>;

    // Opens on the month `firstMonth` gives.
    PayrollCreateDialog(std::vector<PayrollPeriod> periods, const QDate &today,
                        const AttendanceClosed &attendanceClosed = {}, QWidget *parent = nullptr);

    // The month the clerk most likely calculates next: the latest of the offered years whose
    // attendance is closed and that has no pay month yet, not after the present month; else
    // the present month.
    static std::pair<int, int> firstMonth(const std::vector<PayrollPeriod> &periods,
                                          const QDate &today,
                                          const AttendanceClosed &attendanceClosed);

    int year() const { return year_; }
    int month() const { return month_; }
    ChoicePicker *yearPicker() const { return yearPicker_; }
    ChoicePicker *monthPicker() const { return monthPicker_; }
    // The "이미 계산된 월" note, hidden when it does not apply.
    QLabel *recalculationNote() const { return note_; }
    // The chosen month has payrolls that calculating it replaces.
    bool replacesPayrolls() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The stored month of the chosen year and month while it can still be calculated again.
    const PayrollPeriod *openChosenMonth() const;
    void updateNote();
    // The note wraps over lines: the dialog takes the height its content needs at its width.
    void fitHeight();

    std::vector<PayrollPeriod> periods_;
    int year_;
    int month_;
    ChoicePicker *yearPicker_;
    ChoicePicker *monthPicker_;
    QLabel *note_;
};
