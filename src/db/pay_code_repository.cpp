/*
 * Keeps the allowance and deduction catalogues in SQLite. Reads select whole rows and let
 * PayRowMapper turn them into records. Both saves first take their code and name from
 * PayCodeRules::checkedCodeAndName, which throws on a blank or taken code, and then hand the
 * checked values to saveById. ensureAllowanceTypes adds the built-in earning codes beside whatever
 * the operator has entered; it can run repeatedly, since a code already present is not inserted
 * again.
 */
#include "db/pay_code_repository.h"

#include "db/pay_code_rules.h"
#include "db/pay_row_mapper.h"
#include "db/row_list.h"
#include "db/save_by_id.h"
#include "db/sqlite_connection.h"
#include "models/stored_codes.h"

namespace {

// The earning codes the payroll run writes lines for, whatever the operator has entered.
struct BuiltInAllowance {
    const char *code;
    const char *name;
    const char *description;
};

// Inserted in this order by ensureAllowanceTypes, so on an empty table it is also the order in
// which allowanceTypes lists them by id.
const BuiltInAllowance builtInAllowances[] = {
    {PayLineCode::wh, PayLineName::wh, "주 소정근로 15시간 이상 주휴"},
    {PayLineCode::night, PayLineName::night, "통상시급 × 0.5 × 야간시간"},
    {PayLineCode::holiday, PayLineName::holiday,
     "통상시급 × 1.5(8시간) · 2.0(초과) × 휴일근로시간"},
    {PayLineCode::annualLeave, PayLineName::annualLeave,
     "미사용 연차. 급여대장에 자동으로 넣지 않음"},
};

}  // namespace

std::vector<AllowanceType> PayCodeRepository::allowanceTypes(bool activeOnly) const {
    // The filter starts with a space because it is joined straight onto the table name.
    const QString where = activeOnly ? QStringLiteral(" WHERE is_active = 1") : QString();
    return mapRows<AllowanceType>(db_.query(QStringLiteral("SELECT * FROM allowance_types") +
                                            where + QStringLiteral(" ORDER BY id")),
                                  PayRowMapper::allowanceType);
}

std::vector<DeductionType> PayCodeRepository::deductionTypes() const {
    return mapRows<DeductionType>(
        db_.query(QStringLiteral("SELECT * FROM deduction_types ORDER BY id")),
        PayRowMapper::deductionType);
}

qint64 PayCodeRepository::saveAllowanceType(const AllowanceType &type) {
    // The id goes along so that an entry saved under its own unchanged code does not clash with
    // itself.
    const auto [code, name] = PayCodeRules::checkedCodeAndName(
        db_, PayCodeCatalogue::allowanceTypes, type.code, type.name, type.id);
    // The list holds six values for the INSERT; the UPDATE has a seventh placeholder for the row
    // id, which is not in the list and is left to saveById. Both statements must name the columns
    // in the order of that list.
    return saveById(db_, type.id,
                    QStringLiteral("INSERT INTO allowance_types (code, name, is_taxable, "
                                   "is_fixed, description, is_active) VALUES (?, ?, ?, ?, ?, ?)"),
                    QStringLiteral("UPDATE allowance_types SET code = ?, name = ?, "
                                   "is_taxable = ?, is_fixed = ?, description = ?, "
                                   "is_active = ? WHERE id = ?"),
                    {code, name, type.isTaxable, type.isFixed, type.description, type.isActive});
}

qint64 PayCodeRepository::saveDeductionType(const DeductionType &type) {
    const auto [code, name] = PayCodeRules::checkedCodeAndName(
        db_, PayCodeCatalogue::deductionTypes, type.code, type.name, type.id);
    return saveById(db_, type.id,
                    QStringLiteral("INSERT INTO deduction_types (code, name, is_statutory, "
                                   "description, is_active) VALUES (?, ?, ?, ?, ?)"),
                    QStringLiteral("UPDATE deduction_types SET code = ?, name = ?, "
                                   "is_statutory = ?, description = ?, is_active = ? "
                                   "WHERE id = ?"),
                    {code, name, type.isStatutory, type.description, type.isActive});
}

void PayCodeRepository::ensureAllowanceTypes() {
    // The code is bound twice, first as the value to insert and last for the existence test. The
    // literals make a new row taxable, not fixed and active. An inactive row counts as existing,
    // so a code the operator has switched off stays off.
    for (const BuiltInAllowance &a : builtInAllowances) {
        // An existing row of the code keeps its name, flags and description, and spends no
        // AUTOINCREMENT id as INSERT OR IGNORE would.
        db_.exec(QStringLiteral("INSERT INTO allowance_types (code, name, is_taxable, is_fixed, "
                                "description, is_active) SELECT ?, ?, 1, 0, ?, 1 "
                                "WHERE NOT EXISTS (SELECT 1 FROM allowance_types WHERE code = ?)"),
                 {a.code, a.name, a.description, a.code});
    }
    // Older files named overtime "연장근로"; an operator's own name stays.
    db_.exec(QStringLiteral("UPDATE allowance_types SET name = ? WHERE code = ? AND name = ?"),
             {QString::fromUtf8(PayLineName::ot), QString::fromLatin1(PayLineCode::ot),
              QStringLiteral("연장근로")});
}
