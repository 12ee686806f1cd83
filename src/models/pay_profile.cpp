/*
 * Derives a changed profile from an existing one, which itself stays as it was.
 */
#include "models/pay_profile.h"

PayProfile PayProfile::copyWith(const PayProfileChanges &changes) const {
    PayProfile copy = *this;
    copy.weeklyHours = changes.weeklyHours.value_or(weeklyHours);
    copy.weeklyDays = changes.weeklyDays.value_or(weeklyDays);
    // Absent and false differ here: false switches the deduction off, absent keeps the old
    // setting.
    copy.deductNp = changes.deductNp.value_or(deductNp);
    copy.deductHi = changes.deductHi.value_or(deductHi);
    copy.deductLtc = changes.deductLtc.value_or(deductLtc);
    copy.deductEi = changes.deductEi.value_or(deductEi);
    copy.taxType = changes.taxType.value_or(taxType);
    copy.taxFacts = changes.taxFacts.value_or(taxFacts);
    return copy;
}
