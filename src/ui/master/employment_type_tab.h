#pragma once

#include "models/employment_type.h"
#include "ui/master/master_card_tab.h"

#include <optional>

// "고용형태": the employment type catalogue, inactive entries included, by sort order.
class EmploymentTypeTab : public MasterCardTab {
    Q_OBJECT

public:
    explicit EmploymentTypeTab(HrController &hr, QWidget *parent = nullptr);

    void edit(const std::optional<EmploymentType> &type);

protected:
    Content read() override;
    void add() override { edit(std::nullopt); }
};
