/*
 * Produces the four documents of a pay month and hands each one to a SaveAction. An export first
 * looks the period up, makes the file name from its year and month, and then gives run() a
 * function that builds the document, together with the caller's busy guard. The contents are
 * gathered inside that function, not when the export is called. The functions capture locals by
 * reference, so they are valid only until the export returns.
 */
#include "ui/payroll/payroll_month_exports.h"

#include "services/documents/excel_paint.h"
#include "services/documents/payslip_export.h"
#include "services/documents/transfer_export.h"
#include "services/documents/withholding_receipt.h"
#include "state/appearance_controller.h"
#include "theme/app_colors.h"
#include "ui/components/shell_context.h"
#include "state/hr_controller.h"
#include "ui/components/save_action.h"
#include "utils/app_error.h"
#include "utils/format.h"
#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/org_repository.h"
#include "db/vault_database.h"

namespace {

// Drops the dot from the shared year and month format: 2026 and 3 give "2026.03" and then
// "202603".
QString compact(int year, int month) { return yearMonth(year, month).remove(QLatin1Char('.')); }

struct Month {
    int year = 0;
    int month = 0;
};

// Throws when the id matches no period. The exports call this before they create the save action,
// so the error goes straight to their caller and no save dialog opens.
PayrollPeriod periodOf(HrController &hr, qint64 periodId) {
    std::optional<PayrollPeriod> period = hr.store().ops().payrollPeriodById(periodId);
    if (!period) throw StateError(QStringLiteral("급여월이 없습니다."));
    return std::move(*period);
}

// Narrows the stored year and month to the int that the name functions take.
Month monthOf(const PayrollPeriod &period) {
    return {static_cast<int>(period.year), static_cast<int>(period.month)};
}

// Works on a copy of the caller's action, so its wording and tones are kept while the extension,
// type label and suggested name are overwritten, even if the caller had set them.
SaveAction saveAction(const QString &extension, const QString &typeLabel, const QString &name,
                      const MonthExportOptions &options) {
    SaveAction save = options.save;
    save.extension = extension;
    save.typeLabel = typeLabel;
    save.suggestedName = name;
    return save;
}

}  // namespace

QString PayrollMonthExports::transferName(int year, int month) {
    return yearMonth(year, month) + QStringLiteral(" 이체목록.xlsx");
}

QString PayrollMonthExports::ledgerName(int year, int month) {
    return QStringLiteral("급여대장_") + compact(year, month) + QStringLiteral(".xlsx");
}

QString PayrollMonthExports::withholdingName(int year, int month) {
    return QStringLiteral("원천징수간이_") + compact(year, month) + QStringLiteral(".pdf");
}

QString PayrollMonthExports::payslipsName(int year, int month) {
    return QStringLiteral("급여명세서_") + compact(year, month) + QStringLiteral("_전체.pdf");
}

QList<TransferRow> PayrollMonthExports::transferRows(HrController &hr,
                                                     const std::vector<Payroll> &payrolls) {
    // The result has exactly one row per payroll, so its size is known in advance.
    QList<TransferRow> rows;
    rows.reserve(static_cast<qsizetype>(payrolls.size()));
    for (const Payroll &payroll : payrolls) {
        TransferRow row;
        // A missing number or name becomes an empty string and does not drop the row.
        row.employeeNo = payroll.employeeNo.value_or(QString());
        row.employeeName = payroll.employeeName.value_or(QString());
        // The account is looked up in the vault for each payroll. Without one the bank fields keep
        // the defaults of TransferRow, and the row still carries the employee and the net pay.
        if (const std::optional<BankAccount> bank =
                hr.store().vault().primaryBank(payroll.employeeId)) {
            row.bankName = bank->bankName;
            row.bankCode = bank->bankCode;
            row.accountNo = bank->accountNo;
            row.accountHolder = bank->accountHolder;
        }
        row.netPay = payroll.netPay;
        rows << row;
    }
    return rows;
}

// The rows come from the payrolls the caller passes in, while the period id supplies only the pay
// date, the month and the file name. The caller must therefore pass the payrolls that belong to
// that period.
void PayrollMonthExports::transfer(QWidget *screen, const ShellContext &context, qint64 periodId,
                                   const std::vector<Payroll> &payrolls, const Options &options) {
    HrController &hr = context.hr;
    const PayrollPeriod period = periodOf(hr, periodId);
    const Month m = monthOf(period);
    saveAction(QStringLiteral("xlsx"), QStringLiteral("Excel"), transferName(m.year, m.month),
               options)
        .run(
            screen,
            [&] {
                // The theme's colours are bound just before the workbook is built, so it gets the
                // colours in force at that moment.
                ExcelPaint::bind(context.appearance.themeColors());
                return TransferExport::buildExcel(hr.store().org().company().name, period.payDate,
                                                  yearMonth(m.year, m.month),
                                                  transferRows(hr, payrolls));
            },
            options.whileBuilding);
}

// Needs no payrolls from the caller: the ledger is read from the store by period id when the build
// runs.
void PayrollMonthExports::ledger(QWidget *screen, const ShellContext &context, qint64 periodId,
                                 const Options &options) {
    HrController &hr = context.hr;
    const PayrollPeriod period = periodOf(hr, periodId);
    const Month m = monthOf(period);
    saveAction(QStringLiteral("xlsx"), QStringLiteral("Excel"), ledgerName(m.year, m.month),
               options)
        .run(
            screen,
            [&] {
                const QString company = hr.store().org().company().name;
                // Bound before the build, as in transfer(); the two PDF exports have no such step.
                ExcelPaint::bind(context.appearance.themeColors());
                return PayslipExport::buildLedgerExcel(company, period.payDate,
                                                       yearMonth(m.year, m.month),
                                                       hr.store().payrollLedger(periodId));
            },
            options.whileBuilding);
}

void PayrollMonthExports::withholding(QWidget *screen, const ShellContext &context, qint64 periodId,
                                      const Options &options) {
    HrController &hr = context.hr;
    // Only the year and month of the period are kept, since the PDF takes the rest from the
    // payslips themselves.
    const Month m = monthOf(periodOf(hr, periodId));
    saveAction(QStringLiteral("pdf"), QStringLiteral("PDF"), withholdingName(m.year, m.month),
               options)
        .run(
            screen,
            [&] {
                return WithholdingReceipt::buildPdfMany(hr.store().payslipsForPeriod(periodId));
            },
            options.whileBuilding);
}

void PayrollMonthExports::payslips(QWidget *screen, const ShellContext &context, qint64 periodId,
                                   const Options &options) {
    HrController &hr = context.hr;
    const Month m = monthOf(periodOf(hr, periodId));
    saveAction(QStringLiteral("pdf"), QStringLiteral("PDF"), payslipsName(m.year, m.month), options)
        .run(
            screen,
            [&] { return PayslipExport::buildPdfMany(hr.store().payslipsForPeriod(periodId)); },
            options.whileBuilding);
}
