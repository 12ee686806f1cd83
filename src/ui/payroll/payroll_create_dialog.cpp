/*
 * Asks for the year and month of a payroll calculation and shows a note when the choice is a
 * calculated month that is still unlocked. The constructor preselects a month through firstMonth;
 * after that the pickers write each pick into year_ and month_, and openChosenMonth looks these up
 * in the dialog's own periods. The note and replacesPayrolls both rest on that lookup, so they
 * judge the same choice. The periods are handed over once, at construction.
 */
#include "ui/payroll/payroll_create_dialog.h"

#include "ui/components/choice_picker.h"
#include "ui/components/question_dialog.h"

#include <QGridLayout>
#include <QLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

std::pair<int, int> PayrollCreateDialog::firstMonth(const std::vector<PayrollPeriod> &periods,
                                                    const QDate &today,
                                                    const AttendanceClosed &attendanceClosed) {
    // Calling an empty std::function would throw, so without one the search is skipped and the
    // present month is returned, even if it is already calculated.
    if (attendanceClosed) {
        // From the present month back to January of last year, the first of the offered years.
        for (QDate month(today.year(), today.month(), 1); month.year() >= today.year() - 1;
             month = month.addMonths(-1)) {
            const bool calculated =
                std::any_of(periods.cbegin(), periods.cend(), [&](const PayrollPeriod &p) {
                    return p.year == month.year() && p.month == month.month();
                });
            // With today in March 2025, March still open and February closed but calculated, the
            // walk goes on and returns January 2025 if that is closed and has no period.
            if (!calculated && attendanceClosed(month.year(), month.month())) {
                return {month.year(), month.month()};
            }
        }
    }
    return {today.year(), today.month()};
}

PayrollCreateDialog::PayrollCreateDialog(std::vector<PayrollPeriod> periods, const QDate &today,
                                         const AttendanceClosed &attendanceClosed, QWidget *parent)
    : QDialog(parent), periods_(std::move(periods)) {
    // Has to come before the pickers are filled, which take year_ and month_ from here. It reads
    // periods_ because the parameter has already been moved from.
    std::tie(year_, month_) = firstMonth(periods_, today, attendanceClosed);
    QVBoxLayout *column = QuestionDialog::frame(this, QStringLiteral("급여 계산"), QString(), 420);
    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(12);
    auto *yearLabel = new QLabel(QStringLiteral("연도"), this);
    auto *monthLabel = new QLabel(QStringLiteral("월"), this);
    yearPicker_ = new ChoicePicker(QString(), this);
    yearPicker_->setObjectName(QStringLiteral("yearPicker"));
    yearPicker_->setChoices(ChoicePicker::years(today.year()), year_);
    monthPicker_ = new ChoicePicker(QString(), this);
    monthPicker_->setObjectName(QStringLiteral("monthPicker"));
    monthPicker_->setChoices(ChoicePicker::months(), month_);
    yearPicker_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    monthPicker_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fields->addWidget(yearLabel, 0, 0);
    fields->addWidget(monthLabel, 0, 1);
    fields->addWidget(yearPicker_, 1, 0);
    fields->addWidget(monthPicker_, 1, 1);
    fields->setColumnStretch(0, 1);
    fields->setColumnStretch(1, 1);
    column->addLayout(fields);
    auto *hint =
        new QLabel(QStringLiteral("근무 → 근태에서 해당 월을 마감한 뒤에만 계산합니다."), this);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    column->addWidget(hint);
    note_ = new QLabel(
        QStringLiteral(
            "이미 계산된 월입니다. 자동 항목은 다시 계산하고, 수동 조정·연차수당 라인은 남깁니다."),
        this);
    note_->setObjectName(QStringLiteral("recalculationNote"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    column->addWidget(note_);

    QuestionDialog::addButtons(this, column, QStringLiteral("취소"), QStringLiteral("계산"));

    connect(yearPicker_, &ChoicePicker::picked, this, [this](qint64 year) {
        year_ = static_cast<int>(year);
        updateNote();
    });
    connect(monthPicker_, &ChoicePicker::picked, this, [this](qint64 month) {
        month_ = static_cast<int>(month);
        updateNote();
    });
    // The preselected month can itself be calculated and open, as when firstMonth falls back to
    // the present month, so the note is settled before the first pick.
    updateNote();
}

// A locked month gives null just like a month without a period. The scan runs to the end, so of
// two periods for one month the last counts.
const PayrollPeriod *PayrollCreateDialog::openChosenMonth() const {
    const PayrollPeriod *chosen = nullptr;
    for (const PayrollPeriod &period : periods_) {
        if (period.year == year_ && period.month == month_) chosen = &period;
    }
    return chosen && !chosen->isLocked() ? chosen : nullptr;
}

// Narrower than the note: an open month calculated with 0 employees shows the note but gives false
// here.
bool PayrollCreateDialog::replacesPayrolls() const {
    const PayrollPeriod *open = openChosenMonth();
    return open && open->employeeCount > 0;
}

void PayrollCreateDialog::updateNote() {
    note_->setVisible(openChosenMonth() != nullptr);
    fitHeight();
}

void PayrollCreateDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The style dresses the texts only now.
    fitHeight();
}

void PayrollCreateDialog::fitHeight() {
    // Makes the layout take in the note's changed visibility before the height is measured.
    layout()->activate();
    setFixedHeight(layout()->totalHeightForWidth(width()));
}
