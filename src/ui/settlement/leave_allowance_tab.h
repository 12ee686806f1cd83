#pragma once

#include "ui/settlement/settlement_tab.h"

class QPushButton;

// The tab "연차수당": for the chosen year every employee's annual-leave balance and last
// confirmed allowance, the year's stored settlements, and their workbook.
class LeaveAllowanceTab : public SettlementTab {
    Q_OBJECT

public:
    explicit LeaveAllowanceTab(const ShellContext &context, QWidget *parent = nullptr);

    int year() const { return year_; }
    void setYear(int year);
    QList<int> yearChoices() const { return choices_; }

    QPushButton *calculateButton() const { return calculate_; }
    QPushButton *excelButton() const { return excel_; }

protected:
    void refresh() override;

private:
    QPushButton *calculate_ = nullptr;
    QPushButton *excel_ = nullptr;
    int year_;
    QList<int> choices_;
};
