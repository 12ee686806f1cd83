#pragma once

#include "db/sql_row.h"
#include "models/career_entry.h"
#include "models/certificate_issue.h"
#include "models/company_profile.h"
#include "models/department.h"
#include "models/employee.h"
#include "models/employment_type.h"
#include "models/position.h"

// Rows of the organisation tables to records. Joined names are read when the select carries
// them and stay absent otherwise.
class OrgRowMapper {
public:
    OrgRowMapper() = delete;

    static Employee employee(const SqlRow &row);
    static Department department(const SqlRow &row);
    static Position position(const SqlRow &row);
    static EmploymentType employmentType(const SqlRow &row);
    static CompanyProfile company(const SqlRow &row);
    static CareerEntry career(const SqlRow &row);
    static CertificateIssue certificate(const SqlRow &row);
};
