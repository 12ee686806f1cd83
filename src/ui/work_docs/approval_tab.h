#pragma once

#include "ui/components/refreshing_page.h"
#include "ui/work_docs/approval_filter.h"

#include <QtGlobal>

#include <vector>

class ChoicePicker;
class EmptyState;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class WorkCardList;
class WorkCardModel;

// "결재": the company's internal approval documents seen from one chosen employee, filed in an
// employee's name and moved from waiting to in progress and on to approved or rejected; and the
// one proxy approver of the company. The chosen employee and the filters are never stored.
class ApprovalTab : public RefreshingPage {
    Q_OBJECT

public:
    explicit ApprovalTab(HrController &hr, QWidget *parent = nullptr);

    const ApprovalFilter &filter() const { return filter_; }
    WorkCardModel *cards() const { return cards_; }
    WorkCardList *list() const { return list_; }
    QLabel *countLine() const { return count_; }
    EmptyState *noEmployee() const { return noEmployee_; }
    EmptyState *nothingKept() const { return nothingKept_; }
    QPushButton *proxyButton() const { return proxyButton_; }
    QPushButton *requestButton() const { return requestButton_; }
    QPushButton *weeklyChip() const { return weekly_; }
    QPushButton *simpleChip() const { return simple_; }
    ChoicePicker *employeePicker() const { return employee_; }
    QButtonGroup *scopeChips() const { return scopes_; }
    QLineEdit *searchField() const { return search_; }
    QComboBox *statusBox() const { return status_; }
    QComboBox *docTypeBox() const { return docType_; }

    // The dialogs of the header buttons and the actions of a card, as a click runs them.
    void request();
    void chooseProxy();
    // `decision` is "IN_PROGRESS", "APPROVED" or "REJECTED"; the last two ask for a comment.
    void decide(int row, const QString &decision);

protected:
    void refresh() override;

private:
    // The sections of the tab, top to bottom; each adds itself to `column`.
    void buildHeader(QVBoxLayout *column);
    void buildQuickRow(QVBoxLayout *column);
    void buildScopes(QVBoxLayout *column);
    void buildFilters(QVBoxLayout *column);
    void buildList(QVBoxLayout *column);
    void connectControls();
    void setDocType(const QString &code);
    void reportFailure(const std::exception &e);

    ApprovalFilter filter_;
    std::vector<qint64> shownIds_;
    WorkCardModel *cards_;
    WorkCardList *list_;
    QLabel *count_;
    EmptyState *noEmployee_;
    EmptyState *nothingKept_;
    QPushButton *proxyButton_;
    QPushButton *requestButton_;
    QPushButton *weekly_;
    QPushButton *simple_;
    QLabel *employeeLabel_;
    ChoicePicker *employee_;
    QButtonGroup *scopes_;
    QLineEdit *search_;
    QComboBox *status_;
    QComboBox *docType_;
};
