#pragma once

#include "models/insurance_roster_row.h"
#include "models/labor_cost_employee_row.h"
#include "models/payroll_period.h"
#include "ui/components/refreshing_page.h"
#include "ui/components/shell_context.h"

#include <QDate>
#include <QList>

#include <optional>

class ChoicePicker;
class QLabel;
class QPushButton;
class SectionedListView;

// "원천·보험명부": for one month, the in-house withholding list of every payroll and the
// social-insurance acquisitions and losses (hires and resignations dated in the month), each
// written as a workbook. In-house tallies, not filing formats; it changes no data.
class TaxRosterTab : public RefreshingPage {
    Q_OBJECT

public:
    // Starts on the month before `today`'s.
    explicit TaxRosterTab(const ShellContext &context, QDate today = QDate::currentDate(),
                          QWidget *parent = nullptr);

    int year() const { return year_; }
    int month() const { return month_; }
    bool isBusy() const { return busy_; }
    ChoicePicker *yearPicker() const { return yearPicker_; }
    ChoicePicker *monthPicker() const { return monthPicker_; }
    QLabel *statusLine() const { return status_; }
    QPushButton *withholdingButton() const { return withholdingButton_; }
    QPushButton *insuranceButton() const { return insuranceButton_; }
    SectionedListView *list() const { return list_; }
    const QList<LaborCostEmployeeRow> &withholdingRows() const { return withholding_; }
    const QList<InsuranceRosterRow> &rosterRows() const { return roster_; }

    // "YYYY-MM-DD" of the month's first and last day.
    static QString firstDay(int year, int month);
    static QString lastDay(int year, int month);

    void saveWithholding();
    void saveInsurance();

protected:
    void refresh() override;

private:
    void setControlsEnabled();
    // Runs a build and write with the tab busy.
    std::function<void(const std::function<void()> &)> whileBusy();

    ShellContext context_;
    QDate today_;
    int year_;
    int month_;
    int earliestYear_;
    bool busy_ = false;
    std::optional<PayrollPeriod> period_;
    QList<LaborCostEmployeeRow> withholding_;
    QList<InsuranceRosterRow> roster_;

    ChoicePicker *yearPicker_;
    ChoicePicker *monthPicker_;
    QLabel *status_;
    QPushButton *withholdingButton_;
    QPushButton *insuranceButton_;
    SectionedListView *list_;
};
