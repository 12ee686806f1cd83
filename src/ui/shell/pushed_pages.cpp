/*
 * Turns record ids and filter texts into new page widgets, handed back as plain QWidget pointers
 * so that callers need not know the screen classes. No parent is passed to the screens, so the
 * caller has to put the page under a parent or delete it.
 */
#include "ui/components/section_pages.h"

#include "state/hr_controller.h"
#include "ui/payroll/payroll_detail_screen.h"
#include "ui/people/audit_log_screen.h"
#include "ui/people/employee_editor_screen.h"
#include "ui/work_docs/certificate_screen.h"
#include "utils/format.h"

#include <QVariant>

QWidget *createEmployeeEditorPage(const ShellContext &context, std::optional<qint64> employeeId) {
    return new EmployeeEditorScreen(context, employeeId);
}

QWidget *createPayrollDetailPage(const ShellContext &context, qint64 periodId) {
    return new PayrollDetailScreen(context, periodId);
}

QWidget *createAuditLogPage(const ShellContext &context, const QString &entityType) {
    return new AuditLogScreen(context, entityType);
}

QWidget *createCertificatePage(const ShellContext &context, qint64 employeeId,
                               const QString &certType, const QString &purpose) {
    // Takes only the record holder from the context.
    return new CertificateScreen(context.hr, employeeId, certType, purpose, QString());
}
