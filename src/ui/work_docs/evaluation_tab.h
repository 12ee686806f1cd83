#pragma once

#include "models/employee.h"
#include "models/evaluation.h"
#include "ui/components/refreshing_page.h"

#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class ChoicePicker;
class EmptyState;
class QDate;
class QPushButton;
class QStackedLayout;
class WorkCardList;
class WorkCardModel;

// "평가": evaluation cycles, the company's weighted criteria, and one card per active employee
// that opens his scoring dialog; a confirmed evaluation asks for the evaluator's signature.
class EvaluationTab : public RefreshingPage {
    Q_OBJECT

public:
    explicit EvaluationTab(HrController &hr, QWidget *parent = nullptr);

    // Tests fix the current year of the new-cycle defaults.
    void setToday(std::function<QDate()> today);

    std::optional<qint64> selectedCycle() const { return cycleId_; }
    ChoicePicker *cyclePicker() const { return cycles_; }
    WorkCardModel *cards() const { return cards_; }
    WorkCardList *list() const { return list_; }
    EmptyState *noCycle() const { return noCycle_; }
    EmptyState *noEmployee() const { return noEmployee_; }
    QPushButton *createCycleButton() const { return createCycle_; }

    // `cycle` none: a new one.
    void editCycle(std::optional<qint64> cycle);
    void editCriterion();
    void edit(int row);

protected:
    void refresh() override;

private:
    std::function<QDate()> today_;
    std::optional<qint64> cycleId_;
    std::vector<Employee> shown_;
    std::vector<std::optional<Evaluation>> evaluations_;
    QStackedLayout *pages_;
    QWidget *cyclePage_;
    EmptyState *noCycle_;
    QPushButton *createCycle_;
    ChoicePicker *cycles_;
    WorkCardModel *cards_;
    WorkCardList *list_;
    EmptyState *noEmployee_;
};
