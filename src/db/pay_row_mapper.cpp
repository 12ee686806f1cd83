/*
 * Turns rows of the pay profile and pay-code tables into records, reading columns by name, so the
 * order of a SELECT is irrelevant but its aliases must match. The functions hold no state and
 * write nothing.
 */
#include "db/pay_row_mapper.h"

#include "db/db_utils.h"
#include "models/stored_codes.h"

namespace {

// Tells a stored number from null or text, which a plain integer read would not reveal.
bool holdsNumber(const SqlValue &value) { return value.isInt() || value.isReal(); }

}  // namespace

PayProfile PayRowMapper::payProfile(const SqlRow &row) {
    PayProfile p;
    p.employeeId = asInt(row["employee_id"]);
    // The fallbacks of 40 hours and 5 days are those PayProfileRepository::payProfile uses for an
    // employee without a row.
    p.weeklyHours = asDouble(row["weekly_hours"], 40.0);
    p.weeklyDays = asDouble(row["weekly_days"], 5.0);
    p.deductNp = asBool(row["deduct_np"]);
    p.deductHi = asBool(row["deduct_hi"]);
    p.deductLtc = asBool(row["deduct_ltc"]);
    p.deductEi = asBool(row["deduct_ei"]);
    p.taxType = asString(row["tax_type"], QString::fromLatin1(TaxType::earned));
    // Everyone counts as self unless the row says otherwise.
    const SqlValue &self = row["deduct_self"];
    FamilyTaxFacts &facts = p.taxFacts;
    // Null gives true, 1 gives true and 0 gives false. payProfiles relies on the first case: its
    // LEFT JOIN leaves this column null for an employee without a stored profile.
    facts.deductSelf = !holdsNumber(self) || asInt(self) == 1;
    facts.hasSpouse = asBool(row["has_spouse"]);
    facts.dependents = static_cast<int>(asInt(row["dependents"]));
    facts.childCount = static_cast<int>(asInt(row["child_count"]));
    facts.disabledSelf = asBool(row["disabled_self"]);
    facts.disabledDependents = static_cast<int>(asInt(row["disabled_dependents"]));
    facts.elderlyDependents = static_cast<int>(asInt(row["elderly_dependents"]));
    facts.isSingleParent = asBool(row["is_single_parent"]);
    facts.isFemaleHouseholder = asBool(row["is_female_householder"]);
    facts.taxWithhold80 = asBool(row["tax_withhold_80"]);
    p.employeeNo = asStringOrNull(row["employee_no"]);
    p.employeeName = asStringOrNull(row["employee_name"]);
    p.departmentName = asStringOrNull(row["department_name"]);
    // Stays optional; saveEditedProfile turns an absent type into empty text.
    p.employmentType = asStringOrNull(row["employment_type"]);
    return p;
}

AllowanceType PayRowMapper::allowanceType(const SqlRow &row) {
    AllowanceType t;
    t.id = asInt(row["id"]);
    t.code = asString(row["code"]);
    t.name = asString(row["name"]);
    t.isTaxable = asBool(row["is_taxable"]);
    t.isFixed = asBool(row["is_fixed"]);
    // Read differently from code and name, so that a missing description can stay missing.
    t.description = asStringOrNull(row["description"]);
    t.isActive = asBool(row["is_active"]);
    return t;
}

DeductionType PayRowMapper::deductionType(const SqlRow &row) {
    DeductionType t;
    t.id = asInt(row["id"]);
    t.code = asString(row["code"]);
    t.name = asString(row["name"]);
    t.isStatutory = asBool(row["is_statutory"]);
    t.description = asStringOrNull(row["description"]);
    t.isActive = asBool(row["is_active"]);
    return t;
}
