#pragma once

#include "models/fixed_allowance_amount.h"

#include <QList>
#include <QWidget>

class FixedAllowanceModel;
class HrController;
class QLabel;
class QPushButton;
class QTableView;

// "고정 수당": the employee's fixed monthly allowances, edited in a table and written only by
// the form's save.
class FixedAllowanceSection : public QWidget {
    Q_OBJECT

public:
    FixedAllowanceSection(HrController &hr, const QList<FixedAllowanceAmount> &stored,
                          QWidget *parent = nullptr);

    FixedAllowanceModel *model() const { return model_; }
    QTableView *table() const { return table_; }
    QPushButton *addButton() const { return add_; }
    QPushButton *removeButton() const { return remove_; }
    QLabel *emptyLine() const { return empty_; }

    void addRow();
    void removeSelected();

private:
    void sync();

    FixedAllowanceModel *model_;
    QTableView *table_;
    QLabel *empty_;
    QPushButton *add_;
    QPushButton *remove_;
};
