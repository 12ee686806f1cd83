#pragma once

#include "models/work_rule.h"
#include "ui/master/master_card_tab.h"

// "근무시간": the company's working-hours rule and the employees' own exceptions, at most one
// active rule per scope.
class WorkRuleTab : public MasterCardTab {
    Q_OBJECT

public:
    explicit WorkRuleTab(HrController &hr, QWidget *parent = nullptr);

    // The rule dialog; `pickEmployee` asks whose exception a new rule is.
    void edit(const WorkRule &rule, bool pickEmployee = false);
    // "사원 예외 추가": the dialog from the built-in values, or the message without active staff.
    void addException();
    // Weekly hours as the card and the dialog write them: 40 as 40.0, 37.5 as 37.5.
    static QString hoursText(double hours);

protected:
    Content read() override;
};
