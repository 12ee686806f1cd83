/*
 * Maps the settings row to and from a PayrollRates record through one table that pairs each column
 * name with a member pointer. Reading starts from the built-in record and overwrites it column by
 * column, so a missing row or an unusable value leaves the built-in figure. Creating and saving
 * build their SQL text from the same table, which keeps column names and bound values in step.
 * Saving first makes sure a row exists, because an UPDATE that matches no row would store nothing.
 * No values are cached between calls, so each read goes to the database.
 */
#include "db/payroll_settings_repository.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"

#include <QStringList>

#include <type_traits>
#include <variant>

namespace {

// One column of the payroll settings row and the field it feeds. The record's built-in values
// are the fallbacks of every column and the values of a newly created row.
struct RateColumn {
    const char *name;
    // The alternative held here decides the conversion: std::visit hands the member pointer to a
    // generic lambda, which then knows whether the field is a double, a whole number or a flag.
    std::variant<double PayrollRates::*, qint64 PayrollRates::*, bool PayrollRates::*> field;
    // The flags and the employer rates are left to the column defaults when the row is created.
    bool inNewRow;
};

// Columns are written in this order, and each name must exist in the table, since INSERT and
// UPDATE use the names as they stand. A new setting needs a field in PayrollRates and a row here;
// reading and saving then pick it up. Twenty of the 34 entries go into a new row.
const RateColumn rateColumns[] = {
    {"pension_rate", &PayrollRates::pensionRate, true},
    {"pension_min", &PayrollRates::pensionMin, true},
    {"pension_max", &PayrollRates::pensionMax, true},
    {"health_rate", &PayrollRates::healthRate, true},
    {"ltc_of_health", &PayrollRates::ltcOfHealth, true},
    {"employment_rate", &PayrollRates::employmentRate, true},
    {"pension_employer_rate", &PayrollRates::pensionEmployerRate, false},
    {"health_employer_rate", &PayrollRates::healthEmployerRate, false},
    {"employment_employer_rate", &PayrollRates::employmentEmployerRate, false},
    {"employment_stability_rate", &PayrollRates::employmentStabilityRate, false},
    {"accident_rate", &PayrollRates::accidentRate, false},
    {"meal_allowance", &PayrollRates::mealAllowance, true},
    {"meal_tax_free_cap", &PayrollRates::mealTaxFreeCap, true},
    {"transport_allowance", &PayrollRates::transportAllowance, true},
    {"other_income_rate", &PayrollRates::otherIncomeRate, true},
    {"business_income_rate", &PayrollRates::businessIncomeRate, true},
    {"personal_deduction", &PayrollRates::personalDeduction, true},
    {"disabled_deduction", &PayrollRates::disabledDeduction, true},
    {"elderly_deduction", &PayrollRates::elderlyDeduction, true},
    {"female_householder_deduction", &PayrollRates::femaleHouseholderDeduction, true},
    {"female_householder_income_cap", &PayrollRates::femaleHouseholderIncomeCap, true},
    {"single_parent_deduction", &PayrollRates::singleParentDeduction, true},
    {"child_credit_1", &PayrollRates::childCredit1, true},
    {"child_credit_2", &PayrollRates::childCredit2, true},
    {"child_credit_extra", &PayrollRates::childCreditExtra, true},
    {"show_deduct_self", &PayrollRates::showDeductSelf, false},
    {"show_has_spouse", &PayrollRates::showHasSpouse, false},
    {"show_dependents", &PayrollRates::showDependents, false},
    {"show_disabled_self", &PayrollRates::showDisabledSelf, false},
    {"show_disabled_dependents", &PayrollRates::showDisabledDependents, false},
    {"show_elderly_dependents", &PayrollRates::showElderlyDependents, false},
    {"show_single_parent", &PayrollRates::showSingleParent, false},
    {"show_child_count", &PayrollRates::showChildCount, false},
    {"show_female_householder", &PayrollRates::showFemaleHouseholder, false},
};

// Reads the field the entry points at, whatever its type, so the INSERT and the UPDATE can share
// one loop over mixed types.
SqlValue fieldValue(const PayrollRates &rates, const RateColumn &column) {
    return std::visit([&rates](auto member) { return SqlValue(rates.*member); }, column.field);
}

// A column holding no number (NULL, text, blob) falls back to the built-in value.
void readColumn(PayrollRates &rates, const SqlRow &row, const RateColumn &column) {
    // Fallbacks come from a fresh record and not from the one being filled, so the result does not
    // depend on what the caller's record held before.
    const PayrollRates defaults;
    const SqlValue &value = row[column.name];
    std::visit(
        [&](auto member) {
            using Field = std::remove_reference_t<decltype(rates.*member)>;
            if constexpr (std::is_same_v<Field, double>) {
                rates.*member = asDouble(value, defaults.*member);
            } else if constexpr (std::is_same_v<Field, qint64>) {
                rates.*member = asInt(value, defaults.*member);
            } else {
                // Only a stored 1 turns a flag on: 0 and 2 both read as false, while NULL or text
                // takes the built-in value. The type is tested first because asInt alone could not
                // tell a stored 0 from a value that is no number.
                const bool number = value.isInt() || value.isReal();
                rates.*member = number ? asInt(value) == 1 : defaults.*member;
            }
        },
        column.field);
}

}  // namespace

PayrollRates PayrollSettingsRepository::payrollRates() const {
    PayrollRates rates;
    const auto row = db_.queryOne(QStringLiteral("SELECT * FROM payroll_settings WHERE id = 1"));
    if (!row) return rates;
    for (const RateColumn &column : rateColumns) readColumn(rates, *row, column);
    return rates;
}

void PayrollSettingsRepository::ensurePayrollSettings() {
    // Any existing row ends the call, so repeated calls never overwrite settings the operator has
    // changed.
    if (scalarInt(db_, QStringLiteral("SELECT COUNT(*) FROM payroll_settings")) > 0) return;
    const PayrollRates defaults;
    // Names and parameters grow side by side, with id first and updated_at last; a name added
    // without its value would shift every later binding.
    QStringList names{QStringLiteral("id")};
    SqlParams params{SqlValue(1)};
    for (const RateColumn &column : rateColumns) {
        if (!column.inNewRow) continue;
        names << QString::fromLatin1(column.name);
        params.push_back(fieldValue(defaults, column));
    }
    names << QStringLiteral("updated_at");
    params.push_back(nowIso());
    QStringList marks;
    // One mark per bound value: id, the 20 columns of a new row and updated_at give 22.
    for (size_t i = 0; i < params.size(); ++i) marks << QStringLiteral("?");
    // Only column names from the constant table are joined into the SQL text; the values are
    // bound.
    db_.exec(QStringLiteral("INSERT INTO payroll_settings (") + names.join(QStringLiteral(", ")) +
                 QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) +
                 QStringLiteral(")"),
             params);
}

void PayrollSettingsRepository::savePayrollRates(const PayrollRates &rates) {
    // The UPDATE below needs row 1 to be there; on a new database this call creates it.
    ensurePayrollSettings();
    QStringList assignments;
    SqlParams params;
    // Every column is written, including the flags and employer rates that a new row leaves out. A
    // caller changing one figure must therefore pass a record filled by payrollRates(), or the
    // other settings fall back to whatever its record holds.
    for (const RateColumn &column : rateColumns) {
        assignments << QString::fromLatin1(column.name) + QStringLiteral(" = ?");
        params.push_back(fieldValue(rates, column));
    }
    assignments << QStringLiteral("updated_at = ?");
    params.push_back(nowIso());
    db_.exec(QStringLiteral("UPDATE payroll_settings SET ") +
                 assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE id = 1"),
             params);
}
