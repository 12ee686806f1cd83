#pragma once

#include "models/pay_profile.h"

#include <QString>

// The insurances and income tax that a part-time or short-time employee's pay profile follows
// by the weekly hours: from 15 hours a week (60 a month) all four social insurances are due,
// below it pension, health and long-term care are not; income tax goes by the earned-income
// table at any hours, which gives nothing on small pay.
class PartTimeDeductions {
public:
    PartTimeDeductions() = delete;

    static constexpr double kInsuredWeeklyHours = 15.0;

    // "PART_TIME" and "SHORT_TIME"; day workers and every other type keep their own defaults.
    static bool covers(const QString &employmentType);
    static bool insuredHours(double weeklyHours);
    // The profile with the switches and the tax type its weekly hours call for, but for those
    // the clerk set by hand. Below the threshold employment insurance stays as it is. A type
    // the rule does not cover gets the profile back unchanged.
    static PayProfile applied(const PayProfile &profile, const QString &employmentType,
                              const PayProfileHandSet &handSet);
    // The employee's hours reach the threshold, yet an insurance is not deducted or no income
    // tax is withheld.
    static bool missesDeductions(const PayProfile &profile, const QString &employmentType);
};
