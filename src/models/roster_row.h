#pragma once

#include "models/employee.h"
#include "models/pii_contact.h"
#include "models/pii_identity.h"

#include <QString>

#include <optional>

// One line of the worker roster.
struct RosterRow {
    Employee employee;
    std::optional<PiiIdentity> identity;        // only when asked for with personal data
    std::optional<PiiContact> contact;          // only when asked for with personal data
    std::optional<QString> employmentTypeName;  // absent when the code is not in the catalogue
};
