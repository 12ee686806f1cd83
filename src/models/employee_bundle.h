#pragma once

#include "models/bank_account.h"
#include "models/employee.h"
#include "models/pii_contact.h"
#include "models/pii_identity.h"
#include "models/salary_term.h"

#include <optional>

// One person as the employee form shows it, from both databases.
struct EmployeeBundle {
    Employee employee;
    std::optional<PiiIdentity> identity;
    std::optional<PiiContact> contact;
    std::optional<BankAccount> bank;   // the primary account
    std::optional<SalaryTerm> salary;  // the term in force today
};
