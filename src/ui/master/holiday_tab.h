#pragma once

#include "models/holiday.h"
#include "ui/master/master_card_tab.h"

#include <optional>

class ChoicePicker;

// "공휴일": every stored holiday by date, added, edited and deleted one at a time, and the
// statutory holidays of a chosen year inserted in one step.
class HolidayTab : public MasterCardTab {
    Q_OBJECT

public:
    explicit HolidayTab(HrController &hr, QWidget *parent = nullptr);

    int year() const { return year_; }
    ChoicePicker *yearPicker() const { return yearPicker_; }
    void edit(const std::optional<Holiday> &holiday);
    // Asks, then inserts the year's statutory holidays and reports how many were new.
    void seedYear();

protected:
    Content read() override;
    void add() override { edit(std::nullopt); }

private:
    // Set once per opening of the tab; serves only the statutory insert.
    int year_;
    ChoicePicker *yearPicker_ = nullptr;
};
