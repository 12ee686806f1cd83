#include "models/pay_profile.h"

PayProfile PayProfile::copyWith(const PayProfileChanges &changes) const {
    PayProfile copy = *this;
    copy.weeklyHours = changes.weeklyHours.value_or(weeklyHours);
    copy.weeklyDays = changes.weeklyDays.value_or(weeklyDays);
    copy.deductNp = changes.deductNp.value_or(deductNp);
    copy.deductHi = changes.deductHi.value_or(deductHi);
    copy.deductLtc = changes.deductLtc.value_or(deductLtc);
    copy.deductEi = changes.deductEi.value_or(deductEi);
    copy.taxType = changes.taxType.value_or(taxType);
    copy.deductSelf = changes.deductSelf.value_or(deductSelf);
    copy.hasSpouse = changes.hasSpouse.value_or(hasSpouse);
    copy.dependents = changes.dependents.value_or(dependents);
    copy.childCount = changes.childCount.value_or(childCount);
    copy.disabledSelf = changes.disabledSelf.value_or(disabledSelf);
    copy.disabledDependents = changes.disabledDependents.value_or(disabledDependents);
    copy.elderlyDependents = changes.elderlyDependents.value_or(elderlyDependents);
    copy.isSingleParent = changes.isSingleParent.value_or(isSingleParent);
    copy.isFemaleHouseholder = changes.isFemaleHouseholder.value_or(isFemaleHouseholder);
    copy.taxWithhold80 = changes.taxWithhold80.value_or(taxWithhold80);
    return copy;
}
