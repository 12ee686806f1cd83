#pragma once

#include "ui/settlement/settlement_tab.h"

class QPushButton;

// The tab "퇴직금": every employee as a start for a calculation, every stored settlement, and
// the settlement workbook.
class SeveranceTab : public SettlementTab {
    Q_OBJECT

public:
    explicit SeveranceTab(const ShellContext &context, QWidget *parent = nullptr);

    QPushButton *calculateButton() const { return calculate_; }
    QPushButton *excelButton() const { return excel_; }

protected:
    void refresh() override;

private:
    QPushButton *calculate_ = nullptr;
    QPushButton *excel_ = nullptr;
};
