#pragma once

#include "models/labor_cost_employee_row.h"
#include "models/labor_cost_period.h"
#include "ui/components/refreshing_page.h"
#include "ui/components/shell_context.h"

#include <QDate>
#include <QList>

class ChoicePicker;
class EmptyState;
class LaborCostEmployeeModel;
class LaborCostMonthModel;
class QLabel;
class QPushButton;
class QTableView;
class QVBoxLayout;
class ResponsiveTileGrid;
class SectionTitle;

// "인건비현황": what the company paid in one year and month: five figure cards, the pay months
// of the year and the month per employee with its totals; written as the labour cost workbook.
// It changes no data; its year and month live only while it is shown.
class LaborCostTab : public RefreshingPage {
    Q_OBJECT

public:
    // `today` stands for the calendar date; it starts on the newest pay month when there is one.
    explicit LaborCostTab(const ShellContext &context, QDate today = QDate::currentDate(),
                          QWidget *parent = nullptr);

    int year() const { return year_; }
    int month() const { return month_; }
    ChoicePicker *yearPicker() const { return yearPicker_; }
    ChoicePicker *monthPicker() const { return monthPicker_; }
    QPushButton *excelButton() const { return excel_; }
    // label, value of the five cards in order.
    QList<std::pair<QString, QString>> cards() const;
    QTableView *monthTable() const { return monthTable_; }
    QTableView *employeeTable() const { return employeeTable_; }
    EmptyState *noEmployees() const { return noEmployees_; }
    QString employeeSectionTitle() const;

    // As a tap on the month cell of the month table does.
    void chooseMonth(int month);
    void saveExcel();

protected:
    void refresh() override;

private:
    // The page's sections, top to bottom.
    void buildControls(QVBoxLayout *column, QWidget *page);
    void buildCardsHost(QVBoxLayout *column);
    void buildMonthTable(QVBoxLayout *column, QWidget *page);
    void buildEmployeeTable(QVBoxLayout *column, QWidget *page);

    void rebuildCards(const std::optional<LaborCostPeriod> &selected, qint64 yearNet);

    ShellContext context_;
    QDate today_;
    int year_;
    int month_;
    QList<LaborCostEmployeeRow> employees_;
    QList<LaborCostPeriod> months_;

    ChoicePicker *yearPicker_;
    ChoicePicker *monthPicker_;
    QPushButton *excel_;
    QVBoxLayout *cardsHost_;
    ResponsiveTileGrid *cards_ = nullptr;
    QTableView *monthTable_;
    LaborCostMonthModel *monthModel_;
    QVBoxLayout *employeeTitleHost_;
    SectionTitle *employeeTitle_ = nullptr;
    QTableView *employeeTable_;
    LaborCostEmployeeModel *employeeModel_;
    EmptyState *noEmployees_;
};
