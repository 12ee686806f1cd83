#pragma once

#include "models/career_entry.h"
#include "models/salary_term.h"
#include "ui/components/refreshing_page.h"

#include <QList>

#include <vector>

class EmptyState;
class HistoryCardModel;
class QListView;
class QPushButton;

// The employee form's sections of a stored employee: the wage terms with the wage change
// notice, and the careers, which are written at once by their own dialog. Both lists are read
// again on every notification of the holder.
class EmployeeHistorySections : public RefreshingPage {
    Q_OBJECT

public:
    EmployeeHistorySections(HrController &hr, qint64 employeeId, QWidget *parent = nullptr);

    QListView *termList() const { return termList_; }
    QListView *careerList() const { return careerList_; }
    HistoryCardModel *termModel() const { return termModel_; }
    HistoryCardModel *careerModel() const { return careerModel_; }
    QPushButton *noticeButton() const { return notice_; }
    QPushButton *addCareerButton() const { return addCareer_; }
    EmptyState *noTerms() const { return noTerms_; }
    EmptyState *noCareers() const { return noCareers_; }

    void exportWageNotice();
    // The career dialog for a new career (none) or for the career of the row.
    void editCareer(std::optional<int> row);

protected:
    void refresh() override;

private:
    qint64 employeeId_;
    QList<SalaryTerm> terms_;
    std::vector<CareerEntry> careers_;
    HistoryCardModel *termModel_;
    HistoryCardModel *careerModel_;
    QListView *termList_;
    QListView *careerList_;
    EmptyState *noTerms_;
    EmptyState *noCareers_;
    QPushButton *notice_;
    QPushButton *addCareer_;
};
