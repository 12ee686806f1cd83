#pragma once

#include "models/allowance_type.h"
#include "models/deduction_type.h"

#include <QtGlobal>

#include <vector>

class SqliteConnection;

// The earning and deduction codes an operator can use on pay lines.
class PayCodeRepository {
public:
    explicit PayCodeRepository(SqliteConnection &db) : db_(db) {}
    PayCodeRepository(const PayCodeRepository &) = delete;
    PayCodeRepository &operator=(const PayCodeRepository &) = delete;

    std::vector<AllowanceType> allowanceTypes(bool activeOnly) const;
    // Active and inactive alike.
    std::vector<DeductionType> deductionTypes() const;
    // The code is stored trimmed and upper-cased. Throws FormatError "코드와 이름을 넣으세요."
    // or StateError naming the code that is taken, before writing anything.
    qint64 saveAllowanceType(const AllowanceType &type);
    qint64 saveDeductionType(const DeductionType &type);
    // The built-in earning codes WH, NIGHT, HOLIDAY and ANNUAL_LEAVE, where missing.
    void ensureAllowanceTypes();

private:
    SqliteConnection &db_;
};
