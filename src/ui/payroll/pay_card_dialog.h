#pragma once

#include "models/payroll.h"

#include <QDialog>

class HrController;
class PayLineModel;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;
class QVBoxLayout;

// One employee's pay card of one pay month: the day counts, the lines by group and the three
// totals; while the month is open, amounts are changed, adjustments added and manual lines
// deleted here, and the employee recalculated. After every change it reads the payroll and its
// lines again, so its totals always agree with its lines.
class PayCardDialog : public QDialog {
    Q_OBJECT

public:
    PayCardDialog(HrController &hr, qint64 payrollId, bool locked, QWidget *parent = nullptr);

    PayLineModel *lines() const { return lines_; }
    QTableView *lineTable() const { return table_; }
    QToolButton *expandButton() const { return expand_; }
    QPushButton *recalculateButton() const { return recalculate_; }
    QPushButton *addButton() const { return add_; }
    // "지급총액", "공제총액", "실지급액" as shown.
    QString totalText(int which) const;
    // The day counts and hours of the card's head.
    QString dayCountsText() const;
    const std::optional<Payroll> &payroll() const { return payroll_; }

    void editAmount(int row);
    void deleteLine(int row);
    void addAdjustment();
    void recalculate();
    void setExpanded(bool expanded);

private:
    QLabel *buildTitleBar(QVBoxLayout *outer);
    void buildHead(QWidget *card, QVBoxLayout *column);
    void buildBody(QWidget *card, QVBoxLayout *column);
    void buildLineTable(QVBoxLayout *bodyColumn);
    void buildTotals(QVBoxLayout *bodyColumn);
    void buildActions(QVBoxLayout *bodyColumn);
    void refresh();
    void run(const std::function<void()> &action);

    HrController &hr_;
    qint64 payrollId_;
    bool locked_;
    std::optional<Payroll> payroll_;
    QLabel *heading_;
    QLabel *subline_;
    QToolButton *expand_;
    QWidget *body_;
    QLabel *days_;
    PayLineModel *lines_;
    QTableView *table_;
    QLabel *totals_[3];
    QPushButton *recalculate_ = nullptr;
    QPushButton *add_ = nullptr;
};

// Opens the card over the screen, without waiting; it deletes itself when closed.
PayCardDialog *openPayCard(QWidget *screen, HrController &hr, const Payroll &payroll, bool locked);
