#pragma once

// The family and tax-relief facts of one employee: who counts in the withholding formula and
// the year-end settlement, and the employee's 80 % choice. The pay profile keeps them and the
// payroll calculator receives them as they are.
struct FamilyTaxFacts {
    bool deductSelf = false;  // the employee counts as a person
    bool hasSpouse = false;
    int dependents = 0;
    int childCount = 0;
    bool disabledSelf = false;
    int disabledDependents = 0;
    int elderlyDependents = 0;
    bool isSingleParent = false;
    bool isFemaleHouseholder = false;
    bool taxWithhold80 = false;  // 80 % of the formula tax withheld

    bool operator==(const FamilyTaxFacts &) const = default;
};
