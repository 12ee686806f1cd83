#pragma once

#include "models/family_tax_facts.h"
#include "models/fixed_allowance_input.h"
#include "models/stored_codes.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// One employee-month as the payroll calculator receives it. The defaults are those
// of an employee without a pay profile: 40 hours over 5 days, all four insurances,
// earned income with only the employee counted, and no proration.
struct PayrollCalcInput {
    qint64 baseSalary = 0;
    int overtimeMinutes = 0;
    double workDays = 0;
    double paidLeaveDays = 0;
    double unpaidLeaveDays = 0;
    double absentDays = 0;  // scheduled days recorded absent, which cut the work days
    qint64 hourlyRate = 0;
    QString payCycle = QString::fromLatin1(PayCycle::monthly);  // "MONTHLY" or "HOURLY"
    int workMinutes = 0;
    int nightMinutes = 0;
    int holidayWorkMinutes = 0;
    QList<int> holidayWorkMinutesByDay;
    double weeklyHours = 40;
    double weeklyDays = 5;
    bool deductNp = true;
    bool deductHi = true;
    bool deductLtc = true;
    bool deductEi = true;
    QString taxType =
        QString::fromLatin1(TaxType::earned);  // "EARNED", "OTHER", "BUSINESS" or "NONE"
    FamilyTaxFacts taxFacts{.deductSelf = true};
    int calendarDaysInMonth = 0;  // 0 switches proration off
    int employedCalendarDays = 0;
    double scheduledDays = 0;         // 0 switches the work-day factor off
    std::optional<int> perfectWeeks;  // absent: weeks follow from the work days
    QList<FixedAllowanceInput> fixedAllowances;

    bool isHourly() const {
        return payCycle == QLatin1String(PayCycle::hourly) || (hourlyRate > 0 && baseSalary < 1);
    }

    bool operator==(const PayrollCalcInput &) const = default;
};
