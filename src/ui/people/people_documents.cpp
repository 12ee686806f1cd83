/*
 * Passes the people screens' data on to the document builders and returns the finished bytes
 * without writing a file. The two workbook methods first bind the current screen colours, because
 * the painting code takes them from shared state instead of a parameter. The PDF methods skip that
 * step.
 */
#include "ui/people/people_documents.h"

#include "services/documents/excel_paint.h"
#include "services/documents/hr_document_export.h"
#include "services/documents/ops_export.h"
#include "services/payroll/work_time.h"
#include "theme/app_colors.h"

namespace {

// Workbooks take the colours of the screen they are saved from, in their light document form.
void bindScreenLook() { ExcelPaint::bind(AppColors::current()); }

}  // namespace

QByteArray PeopleDocuments::auditWorkbook(const QList<AuditLog> &rows) {
    bindScreenLook();
    return OpsExport::auditExcel(rows);
}

QByteArray PeopleDocuments::rosterWorkbook(const CompanyProfile &company, bool personalData,
                                           const QList<RosterRow> &rows) {
    // Binding comes before the build and is repeated for each workbook, so a theme changed since
    // the last export is picked up.
    bindScreenLook();
    return OpsExport::rosterExcel(company, personalData, rows);
}

QByteArray PeopleDocuments::rosterPdf(const CompanyProfile &company, bool personalData,
                                      const QList<RosterRow> &rows) {
    return HrDocumentExport::buildRosterPdf(company, personalData, rows);
}

// The new term comes before the employee and the old one after; both have the same type, so the
// compiler will not notice a swap.
QByteArray PeopleDocuments::wageChangePdf(const CompanyProfile &company, const SalaryTerm &current,
                                          const Employee &employee, const SalaryTerm &previous) {
    return HrDocumentExport::buildWageChangePdf(company, current, employee, previous,
                                                WorkTime::today());
}
