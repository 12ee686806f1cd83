#pragma once

#include "models/audit_log.h"
#include "models/company_profile.h"
#include "models/employee.h"
#include "models/roster_row.h"
#include "models/salary_term.h"

#include <QByteArray>
#include <QList>

// The documents the people screens save and print: the audit workbook, the worker roster as a
// workbook and a PDF, and the wage change notice, built by the documents level.
class PeopleDocuments {
public:
    PeopleDocuments() = delete;

    static QByteArray auditWorkbook(const QList<AuditLog> &rows);
    static QByteArray rosterWorkbook(const CompanyProfile &company, bool personalData,
                                     const QList<RosterRow> &rows);
    static QByteArray rosterPdf(const CompanyProfile &company, bool personalData,
                                const QList<RosterRow> &rows);
    // Dated today.
    static QByteArray wageChangePdf(const CompanyProfile &company, const SalaryTerm &current,
                                    const Employee &employee, const SalaryTerm &previous);
};
