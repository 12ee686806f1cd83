#pragma once

#include "ui/components/refreshing_page.h"
#include "ui/components/shell_context.h"

class InsuranceGridModel;
class QTableView;

// "보험설정": one editable grid of the pay profiles of every active employee. Each change is
// stored at once through the holder, with an audit row since it changes the withholding, and
// the next payroll calculation uses it.
class InsuranceTab : public RefreshingPage {
    Q_OBJECT

public:
    explicit InsuranceTab(const ShellContext &context, QWidget *parent = nullptr);

    QTableView *grid() const { return grid_; }
    InsuranceGridModel *model() const { return model_; }

protected:
    void refresh() override;

private:
    void sizeColumns();

    QTableView *grid_;
    InsuranceGridModel *model_;
};
