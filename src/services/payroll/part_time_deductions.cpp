/*
 * Fits the deductions in a pay profile to the weekly hours of the covered employment types, and
 * tells when a profile lacks a deduction that those hours call for. Both paths pass the same type
 * and hours checks first.
 */
#include "services/payroll/part_time_deductions.h"

#include "models/stored_codes.h"

bool PartTimeDeductions::covers(const QString &employmentType) {
    return employmentType == QLatin1String(EmploymentTypeCode::partTime) ||
           employmentType == QLatin1String(EmploymentTypeCode::shortTime);
}

bool PartTimeDeductions::insuredHours(double weeklyHours) {
    return weeklyHours >= kInsuredWeeklyHours;
}

PayProfile PartTimeDeductions::applied(const PayProfile &profile, const QString &employmentType,
                                       const PayProfileHandSet &handSet) {
    if (!covers(employmentType)) return profile;
    PayProfile next = profile;
    const bool insured = insuredHours(profile.weeklyHours);
    if (!handSet.deductNp) next.deductNp = insured;
    if (!handSet.deductHi) next.deductHi = insured;
    if (!handSet.deductLtc) next.deductLtc = insured;
    // Only ever switched on here: at 14 hours the three switches above become false unless set by
    // hand, while this one keeps its value.
    if (!handSet.deductEi && insured) next.deductEi = true;
    if (!handSet.taxType) next.taxType = QString::fromLatin1(TaxType::earned);
    return next;
}

// Looks at the profile alone, so a deduction the clerk switched off by hand is reported too.
bool PartTimeDeductions::missesDeductions(const PayProfile &profile,
                                          const QString &employmentType) {
    if (!covers(employmentType) || !insuredHours(profile.weeklyHours)) return false;
    return !profile.deductNp || !profile.deductHi || !profile.deductLtc || !profile.deductEi ||
           profile.taxType == QLatin1String(TaxType::none);
}
