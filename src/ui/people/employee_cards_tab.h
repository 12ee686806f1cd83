#pragma once

#include "ui/components/refreshing_page.h"
#include "ui/components/shell_context.h"

class ChipRow;
class EmployeeListModel;
class EmptyState;
class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

// The employees under a search and a status filter, one card each; a card opens the employee
// form over the shell and the floating "사원 등록" opens it for a new employee. The filter
// lives in the holder; a refresh only refills the list, so the search field keeps its text and
// focus while the operator types.
class EmployeeCardsTab : public RefreshingPage {
    Q_OBJECT

public:
    explicit EmployeeCardsTab(const ShellContext &context, QWidget *parent = nullptr);

    QLineEdit *searchField() const { return search_; }
    QAction *clearAction() const { return clear_; }
    ChipRow *statusChips() const { return chips_; }
    QLabel *countLabel() const { return count_; }
    EmployeeListModel *model() const { return model_; }
    QListView *list() const { return list_; }
    EmptyState *emptyState() const { return empty_; }
    QPushButton *createButton() const { return create_; }

    void openEmployee(int row);
    void openNewEmployee();

protected:
    void refresh() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showEmptyState(bool filtered);
    void placeButton();

    ShellContext context_;
    QLineEdit *search_;
    QAction *clear_;
    ChipRow *chips_;
    QLabel *count_;
    EmployeeListModel *model_;
    QListView *list_;
    EmptyState *empty_ = nullptr;
    bool emptyFiltered_ = false;
    class QVBoxLayout *column_;
    QPushButton *create_;
};
