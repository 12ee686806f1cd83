#pragma once

#include "ui/settlement/settlement_tab.h"

#include <QStringList>

class QPushButton;

// The tab "연말정산": the year's settlements recalculated from the payrolls, their totals and
// tiles, the settlement workbook and the yearly withholding receipts of the confirmed months.
class YearEndTab : public SettlementTab {
    Q_OBJECT

public:
    explicit YearEndTab(const ShellContext &context, QWidget *parent = nullptr);

    int year() const { return year_; }
    void setYear(int year);
    QList<int> yearChoices() const { return choices_; }
    // The three texts of the summary card; empty while the year has no settlement.
    QStringList summary() const { return summary_; }

    void recalculate();
    void exportWithholding();
    QPushButton *recalculateButton() const { return recalculate_; }
    QPushButton *excelButton() const { return excel_; }
    QPushButton *withholdingButton() const { return withholding_; }

protected:
    void refresh() override;

private:
    QPushButton *recalculate_ = nullptr;
    QPushButton *excel_ = nullptr;
    QPushButton *withholding_ = nullptr;
    int year_;
    QList<int> choices_;
    QStringList summary_;
};
