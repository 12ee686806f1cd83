#pragma once

// The pay-day rule of the company.
struct PaySchedule {
    int payDay = 10;        // 1 to 31; 31 is the last day of the month
    bool nextMonth = true;  // the wages of month M are paid in month M + 1

    bool operator==(const PaySchedule &) const = default;
};
