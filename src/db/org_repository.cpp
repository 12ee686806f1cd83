/*
 * Reads and writes the organisation records through one borrowed SQLite connection. Reads run a
 * select and hand each row to OrgRowMapper, while writers bind the fields in the order of their
 * placeholders and return the row's id where there is one. Id 0 means "not stored yet" throughout.
 * The three catalogue writers run inside namingDuplicate, which is told the table, column and code
 * the write concerns, and saveDepartment first checks the tree. No method here opens a
 * transaction, so a caller that needs several steps to stand or fall together has to open it.
 */
#include "db/org_repository.h"

#include "db/db_utils.h"
#include "db/org_row_mapper.h"
#include "db/row_list.h"
#include "db/save_by_id.h"
#include "db/sqlite_connection.h"
#include "db/sqlite_refusal.h"
#include "services/payroll/work_time.h"
#include "utils/app_error.h"

namespace {

// What documents print until the operator enters the company.
CompanyProfile placeholderCompany() {
    // Representative, business type, business item and seal are not set here and keep the defaults
    // of CompanyProfile. The profile is only handed out, not stored, so it gives way as soon as
    // row 1 exists.
    CompanyProfile c;
    c.name = QStringLiteral("Dorvik");
    c.nameEn = QStringLiteral("Dorvik");
    c.businessNo = QStringLiteral("000-00-00000");
    c.address = QStringLiteral("회사 주소");
    c.phone = QStringLiteral("000-0000-0000");
    c.issuerDept = QStringLiteral("인사팀");
    c.issuerName = QStringLiteral("담당자");
    return c;
}

// Trims first, so "  " becomes none and " bank " becomes "bank"; bound to a statement, none leaves
// the column NULL instead of holding an empty text.
std::optional<QString> blankAsNone(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

}  // namespace

// The placeholder stands in for a missing row only. A stored row with NULL columns goes through
// the mapper, which has its own, fewer fallbacks.
CompanyProfile OrgRepository::company() const {
    const auto row = db_.queryOne(QStringLiteral("SELECT * FROM company_profile WHERE id = 1"));
    if (!row) return placeholderCompany();
    return OrgRowMapper::company(*row);
}

// The fixed id 1 keeps the table to a single profile: the first save inserts, and later ones hit
// the conflict and update in place. Every field is overwritten, the seal included, so a caller
// that changes one field must pass the others as they were read. A new column has to be added to
// the insert list, the update list and the bound values alike.
void OrgRepository::saveCompany(const CompanyProfile &c) {
    db_.exec(QStringLiteral(
                 "INSERT INTO company_profile (id, name, name_en, business_no, address, phone, "
                 "issuer_dept, issuer_name, representative, business_type, business_item, "
                 "seal_png, updated_at) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                 "ON CONFLICT(id) DO UPDATE SET name = excluded.name, "
                 "name_en = excluded.name_en, business_no = excluded.business_no, "
                 "address = excluded.address, phone = excluded.phone, "
                 "issuer_dept = excluded.issuer_dept, issuer_name = excluded.issuer_name, "
                 "representative = excluded.representative, "
                 "business_type = excluded.business_type, "
                 "business_item = excluded.business_item, seal_png = excluded.seal_png, "
                 "updated_at = excluded.updated_at"),
             {c.name, c.nameEn, c.businessNo, c.address, c.phone, c.issuerDept, c.issuerName,
              c.representative, c.businessType, c.businessItem, c.sealPng, nowIso()});
}

// The id breaks ties between equal sort_order values, so the list keeps the same order from one
// call to the next.
std::vector<EmploymentType> OrgRepository::employmentTypes(bool activeOnly) const {
    const QString where = activeOnly ? QStringLiteral(" WHERE is_active = 1") : QString();
    return mapRows<EmploymentType>(db_.query(QStringLiteral("SELECT * FROM employment_types") +
                                             where + QStringLiteral(" ORDER BY sort_order, id")),
                                   OrgRowMapper::employmentType);
}

// Both statements take the five values in the same order, which lets one list serve insert and
// update. The sixth placeholder of the update, the id, is not in that list; saveById gets it
// separately as t.id.
qint64 OrgRepository::saveEmploymentType(const EmploymentType &t) {
    return namingDuplicate(u"employment_types", u"code", t.code, [&] {
        return saveById(db_, t.id,
                        QStringLiteral("INSERT INTO employment_types (code, name, description, "
                                       "sort_order, is_active) VALUES (?, ?, ?, ?, ?)"),
                        QStringLiteral("UPDATE employment_types SET code = ?, name = ?, "
                                       "description = ?, sort_order = ?, is_active = ? "
                                       "WHERE id = ?"),
                        {t.code, t.name, t.description, t.sortOrder, t.isActive});
    });
}

// The tree check comes before the write, so a refused parent leaves the row untouched. It is
// skipped for id 0, since a department not yet stored can have no descendants, and for a
// department without a parent. Example: with 1 above 2 above 3, saving 1 under 3 walks 3, 2, 1,
// meets 1 and throws.
qint64 OrgRepository::saveDepartment(const Department &d) {
    // A department under itself or under one of its own descendants never reaches the top of
    // the tree, so the chart and every walk up the parents would lose it.
    if (d.id != 0 && d.parentId && ancestorChainReaches(*d.parentId, d.id)) {
        throw StateError(
            QStringLiteral("상위부서로 자기 자신이나 그 하위부서를 고를 수 없습니다."));
    }
    // Taken once, so created_at and updated_at of a new row are identical.
    const QString now = nowIso();
    return namingDuplicate(u"departments", u"code", d.code, [&] {
        if (d.id == 0) {
            db_.exec(QStringLiteral("INSERT INTO departments (code, name, parent_id, "
                                    "manager_employee_id, sort_order, is_active, created_at, "
                                    "updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {d.code, d.name, d.parentId, d.managerEmployeeId, d.sortOrder, d.isActive, now,
                      now});
            // Must directly follow the insert: another insert on this connection would change the
            // id it reports.
            return db_.lastInsertId();
        }
        // created_at is left out, so an edit keeps the time the row was first stored.
        db_.exec(
            QStringLiteral("UPDATE departments SET code = ?, name = ?, parent_id = ?, "
                           "manager_employee_id = ?, sort_order = ?, is_active = ?, "
                           "updated_at = ? WHERE id = ?"),
            {d.code, d.name, d.parentId, d.managerEmployeeId, d.sortOrder, d.isActive, now, d.id});
        return d.id;
    });
}

// The walk starts with startId itself, which is why choosing a department as its own parent is
// caught too. Each round adds the parent of the ids found so far, and the NULL filter ends it at a
// top department. With 5 and 6 as each other's parent and target 9, it collects 5 and 6, drops the
// repeated 5 and returns false.
bool OrgRepository::ancestorChainReaches(qint64 startId, qint64 targetId) const {
    // UNION (not UNION ALL) stops the walk on a chain that already loops.
    return scalarInt(
               db_,
               QStringLiteral("WITH RECURSIVE chain(id) AS (SELECT ? UNION "
                              "SELECT d.parent_id FROM departments d JOIN chain c ON d.id = c.id "
                              "WHERE d.parent_id IS NOT NULL) "
                              "SELECT COUNT(*) FROM chain WHERE id = ?"),
               {startId, targetId}) > 0;
}

// Same pattern as saveDepartment without the tree check: an insert stamps both times, an update
// only updated_at.
qint64 OrgRepository::savePosition(const Position &p) {
    const QString now = nowIso();
    return namingDuplicate(u"positions", u"code", p.code, [&] {
        if (p.id == 0) {
            db_.exec(QStringLiteral("INSERT INTO positions (code, name, grade_level, is_active, "
                                    "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?)"),
                     {p.code, p.name, p.gradeLevel, p.isActive, now, now});
            return db_.lastInsertId();
        }
        db_.exec(QStringLiteral("UPDATE positions SET code = ?, name = ?, grade_level = ?, "
                                "is_active = ?, updated_at = ? WHERE id = ?"),
                 {p.code, p.name, p.gradeLevel, p.isActive, now, p.id});
        return p.id;
    });
}

// start_date is compared as text, which gives time order for "YYYY-MM-DD" values; an employee
// without entries gets an empty list.
std::vector<CareerEntry> OrgRepository::careers(qint64 employeeId) const {
    return mapRows<CareerEntry>(
        db_.query(QStringLiteral("SELECT * FROM career_history WHERE employee_id = ? "
                                 "ORDER BY start_date"),
                  {employeeId}),
        OrgRowMapper::career);
}

// A career entry has no code, so the write is not wrapped in namingDuplicate. On an update the
// entry's employeeId is ignored.
qint64 OrgRepository::saveCareer(const CareerEntry &c) {
    if (c.id == 0) {
        db_.exec(QStringLiteral("INSERT INTO career_history (employee_id, org_name, "
                                "department_name, position_name, job_description, start_date, "
                                "end_date, note) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {c.employeeId, c.orgName, c.departmentName, c.positionName, c.jobDescription,
                  c.startDate, c.endDate, c.note});
        return db_.lastInsertId();
    }
    db_.exec(QStringLiteral("UPDATE career_history SET org_name = ?, department_name = ?, "
                            "position_name = ?, job_description = ?, start_date = ?, "
                            "end_date = ?, note = ? WHERE id = ?"),
             {c.orgName, c.departmentName, c.positionName, c.jobDescription, c.startDate, c.endDate,
              c.note, c.id});
    return c.id;
}

void OrgRepository::deleteCareer(qint64 careerId) {
    db_.exec(QStringLiteral("DELETE FROM career_history WHERE id = ?"), {careerId});
}

// The inner join drops a certificate whose employee row is missing. The alias employee_name is the
// column name the mapper reads, so it must not change alone.
std::vector<CertificateIssue> OrgRepository::certificates() const {
    return mapRows<CertificateIssue>(
        db_.query(QStringLiteral("SELECT c.*, e.name AS employee_name, e.employee_no "
                                 "FROM certificates c JOIN employees e ON e.id = c.employee_id "
                                 "ORDER BY c.id DESC")),
        OrgRowMapper::certificate);
}

// The issuer's department and name are copied from the given profile into the row, so a later
// change of the company profile does not alter certificates already issued. The purpose is stored
// as given; only the submit-to text is trimmed.
qint64 OrgRepository::issueCertificate(qint64 employeeId, const QString &certType,
                                       const QString &purpose, const QString &submitTo,
                                       const CompanyProfile &company) {
    const QString today = WorkTime::today();
    // Counted before the insert, so the new certificate is not part of its own count.
    const qint64 issuedToday = scalarInt(
        db_, QStringLiteral("SELECT COUNT(*) FROM certificates WHERE issued_date = ?"), {today});
    // The dashes are removed from a copy because issued_date still needs the dashed form. With
    // "2024-03-05" and 4 certificates already issued that day, the number is "CERT-20240305-005".
    // Three digits are a minimum width, so the thousandth of a day gets four.
    const QString docNo = QStringLiteral("CERT-%1-%2")
                              .arg(QString(today).remove(QLatin1Char('-')))
                              .arg(issuedToday + 1, 3, 10, QLatin1Char('0'));
    db_.exec(QStringLiteral("INSERT INTO certificates (employee_id, cert_type, purpose, "
                            "issued_date, issuer_dept, issuer_name, submit_to, doc_no, "
                            "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {employeeId, certType, purpose, today, company.issuerDept, company.issuerName,
              blankAsNone(submitTo), docNo, nowIso()});
    return db_.lastInsertId();
}
