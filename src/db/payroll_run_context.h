#pragma once

#include "models/allowance_type.h"
#include "models/payroll_rates.h"

#include <QDate>
#include <QSet>
#include <QString>

#include <map>

// What every employee of one pay month shares, read once before the employees are computed.
struct PayrollRunContext {
    QString periodStart;  // "YYYY-MM-DD"
    QString periodEnd;
    QDate start;
    QDate end;
    int calendarDaysInMonth = 0;  // of the month of the period start
    // Holiday dates of the whole period and of the days of its first week before it; every
    // other use is confined to an employee's window inside the period, so the set answers as the
    // window's would.
    QSet<QString> holidays;
    PayrollRates rates;
    // The allowance catalogue by code, active or not.
    std::map<QString, AllowanceType> allowanceTypes;
};
