#pragma once

#include "ui/settlement/settlement_tab.h"

// The tab "퇴직금": every employee as a start for a calculation, every stored settlement, and
// the settlement workbook.
class SeveranceTab : public SettlementTab {
    Q_OBJECT

public:
    explicit SeveranceTab(const ShellContext &context, QWidget *parent = nullptr);

protected:
    void refresh() override;
};
