#include "ui/shell/section_pages.h"

#include "state/hr_controller.h"
#include "ui/shell/placeholder_page.h"
#include "utils/format.h"

#include <QVariant>

QWidget *createEmployeeEditorPage(const ShellContext &, std::optional<qint64> employeeId) {
    auto *page = new PlaceholderPage(employeeId ? QStringLiteral("사원 상세") : QStringLiteral("사원 등록"), true);
    page->setObjectName(QStringLiteral("employeeEditorPage"));
    page->setProperty("employeeId", employeeId ? QVariant(*employeeId) : QVariant());
    return page;
}

QWidget *createPayrollDetailPage(const ShellContext &context, qint64 periodId) {
    QString title = QStringLiteral("급여대장");
    for (const PayrollPeriod &period : context.hr.payrollPeriods()) {
        if (period.id == periodId) {
            title = yearMonth(static_cast<int>(period.year), static_cast<int>(period.month)) +
                    QStringLiteral(" 급여대장");
        }
    }
    auto *page = new PlaceholderPage(title, true);
    page->setObjectName(QStringLiteral("payrollDetailPage"));
    page->setProperty("periodId", periodId);
    return page;
}
