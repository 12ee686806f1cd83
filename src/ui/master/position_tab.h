#pragma once

#include "models/position.h"
#include "ui/master/master_card_tab.h"

#include <optional>

// "직위": every position, inactive ones included, the most senior grade first.
class PositionTab : public MasterCardTab {
    Q_OBJECT

public:
    explicit PositionTab(HrController &hr, QWidget *parent = nullptr);

    void edit(const std::optional<Position> &position);

protected:
    Content read() override;
    void add() override { edit(std::nullopt); }
};
