/*
 * Passes the tabs' rows on to the exporters that build the workbooks and returns their bytes. Only
 * the labour cost workbook needs preparation, because its chart takes colours; the two roster
 * workbooks are plain forwards.
 */
#include "ui/payroll_costs/payroll_cost_workbooks.h"

#include "services/documents/document_colours.h"
#include "services/documents/excel_chart_plan.h"
#include "services/documents/ops_export.h"
#include "services/documents/tax_roster_export.h"

QByteArray PayrollCostWorkbooks::laborCost(const QString &companyName, int year, int month,
                                           const QList<LaborCostEmployeeRow> &rows,
                                           const QList<LaborCostPeriod> &months,
                                           const AppColors &preset) {
    // Every colour below comes from `paper`, the document form of the preset, and not from the
    // preset itself.
    const AppColors paper = DocumentColours::of(preset);
    // The members are filled by position, so this order must follow the declaration of
    // `ExcelChartColours`.
    const ExcelChartColours chart{paper.surface, paper.text, paper.border, paper.textMuted};
    return OpsExport::laborCostExcel(companyName, year, month, rows, months, chart, paper.accent,
                                     paper.success);
}

QByteArray PayrollCostWorkbooks::withholding(const QString &companyName, int year, int month,
                                             const QString &status,
                                             const QList<LaborCostEmployeeRow> &rows) {
    return TaxRosterExport::withholdingExcel(companyName, year, month, status, rows);
}

QByteArray PayrollCostWorkbooks::insurance(const QString &companyName, const QString &firstDay,
                                           const QString &lastDay,
                                           const QList<InsuranceRosterRow> &rows) {
    return TaxRosterExport::insuranceExcel(companyName, firstDay, lastDay, rows);
}
