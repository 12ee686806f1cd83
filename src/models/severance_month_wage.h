#pragma once

#include <QtGlobal>

// The wage of one calendar month of the severance wage period.
struct SeveranceMonthWage {
    int year = 0;
    int month = 0;
    qint64 amount = 0;    // the month's gross pay, or the base salary standing in for it
    bool locked = false;  // the month's payroll is read-only ("CONFIRMED", "PAID", "LOCKED")

    bool operator==(const SeveranceMonthWage &) const = default;
};
