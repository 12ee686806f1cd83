#pragma once

#include "models/career_entry.h"
#include "models/certificate_issue.h"
#include "models/company_profile.h"
#include "models/department.h"
#include "models/employment_type.h"
#include "models/position.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class SqliteConnection;

// The company profile, employment types, careers and certificates, and the writers of the
// organisation catalogues. Works on the operations connection it is given; writes no audit
// rows (the callers do) and opens no transaction.
class OrgRepository {
public:
    explicit OrgRepository(SqliteConnection &db) : db_(db) {}

    // Row 1, or a built-in placeholder profile while none is stored.
    CompanyProfile company() const;
    // Replaces every column of row 1, creating it when missing.
    void saveCompany(const CompanyProfile &company);

    std::vector<EmploymentType> employmentTypes(bool activeOnly = true) const;

    // Id 0 inserts and returns the new id; any other id updates that row and is returned.
    qint64 saveEmploymentType(const EmploymentType &type);
    qint64 saveDepartment(const Department &department);
    qint64 savePosition(const Position &position);

    std::vector<CareerEntry> careers(qint64 employeeId) const;
    // An update never moves the entry to another employee.
    qint64 saveCareer(const CareerEntry &entry);
    void deleteCareer(qint64 careerId);

    // Newest first, with the holder's name and employee number.
    std::vector<CertificateIssue> certificates() const;
    // Numbers it "CERT-YYYYMMDD-NNN" by the count of today's certificates; a blank submit-to
    // text is stored as none. Returns the new id.
    qint64 issueCertificate(qint64 employeeId, const QString &certType, const QString &purpose,
                            const QString &submitTo, const CompanyProfile &company);

private:
    // Whether walking up the parents from `startId` (itself included) meets `targetId`.
    bool ancestorChainReaches(qint64 startId, qint64 targetId) const;

    SqliteConnection &db_;
};
