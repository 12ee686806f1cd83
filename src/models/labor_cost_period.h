#pragma once

#include <QtGlobal>

// Labour cost of one pay month, amounts in won.
struct LaborCostPeriod {
    qint64 year = 0;
    qint64 month = 0;
    qint64 employeeCount = 0;
    qint64 grossPay = 0;
    qint64 fourInsurance = 0;  // employee shares of NP, HI, LTC and EI
    qint64 totalDeduction = 0;
    qint64 netPay = 0;
    qint64 np = 0;
    qint64 hi = 0;
    qint64 ltc = 0;
    qint64 ei = 0;
    qint64 employerInsurance = 0;  // all employer lines
    qint64 wc = 0;
};
