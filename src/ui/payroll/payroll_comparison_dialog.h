#pragma once

#include "models/payroll_comparison.h"

#include <QDialog>

class PayrollChangeModel;
class QCheckBox;
class QLabel;
class QTableView;

// "{월} 전월 대비 변동": counts, the total change and the rows (at first only those that need a
// look). In review mode "취소" and "확인했습니다"; otherwise "닫기".
class PayrollComparisonDialog : public QDialog {
    Q_OBJECT

public:
    PayrollComparisonDialog(PayrollComparison comparison, bool review, QWidget *parent = nullptr);

    QCheckBox *notableOnlyBox() const { return notableOnly_; }  // null without a previous month
    PayrollChangeModel *model() const { return model_; }
    QLabel *emptyText() const { return empty_; }
    QStringList chipTexts() const { return chips_; }

private:
    void showRows();

    PayrollComparison comparison_;
    QCheckBox *notableOnly_ = nullptr;
    PayrollChangeModel *model_ = nullptr;
    QTableView *table_ = nullptr;
    QLabel *empty_ = nullptr;
    QStringList chips_;
};

// Opens the dialog modally through the screen prompts; true only when it closed with yes.
bool showPayrollComparison(QWidget *context, const PayrollComparison &comparison,
                           bool review = false);
