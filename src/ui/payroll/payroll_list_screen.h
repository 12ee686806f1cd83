#pragma once

#include "ui/components/refreshing_page.h"
#include "ui/components/shell_context.h"

#include <QDate>

#include <functional>

class EmptyState;
class PayrollMonthListModel;
class QListView;
class QPushButton;

// The register "급여대장": one card per pay month, newest first; a card opens the month's screen
// over the shell, and the floating "급여 계산" calculates a month.
class PayrollListScreen : public RefreshingPage {
    Q_OBJECT

public:
    explicit PayrollListScreen(const ShellContext &context, QWidget *parent = nullptr);

    PayrollMonthListModel *model() const { return model_; }
    QListView *list() const { return list_; }
    QPushButton *createButton() const { return create_; }
    EmptyState *emptyState() const { return empty_; }

    // The "급여 계산" dialog and the calculation.
    void createMonth();
    // Pushes the month's screen.
    void openMonth(int row);
    // The day the dialog starts from; today unless a test fixes it.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

protected:
    void refresh() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeButton();

    ShellContext context_;
    bool calculating_ = false;
    PayrollMonthListModel *model_;
    QListView *list_;
    EmptyState *empty_;
    QPushButton *create_;
};
