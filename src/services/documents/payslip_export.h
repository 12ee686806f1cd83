#pragma once

#include "models/employee.h"
#include "models/labor_cost_employee_row.h"
#include "models/payroll.h"
#include "models/payroll_item.h"
#include "models/payroll_period.h"
#include "models/payroll_rates.h"
#include "models/payslip_export_data.h"
#include "models/payslip_line.h"
#include "models/stored_codes.h"
#include "services/documents/payslip_fonts.h"
#include "services/documents/print_outcome.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The payslip writers and the file helpers every document leaves through. Writers only make
// bytes; the callers choose the path, write it and report.
class PayslipExport {
public:
    PayslipExport() = delete;

    // ---- Files (payslip_export.cpp) ---------------------------------------------------------

    // The save dialog with one type group ("PDF" / "pdf"); none when the operator cancelled.
    static std::optional<QString> pickSavePath(const QString &extension, const QString &label,
                                               const QString &suggestedName);
    // The path unchanged when it already ends in "." and the extension in any case.
    static QString ensureExtension(const QString &path, const QString &extension);
    // Creates the missing folders, replaces the file with the bytes flushed to disk and gives
    // the written path. FileSystemError when the folder or the file cannot be written.
    static QString writeBytes(const QString &path, const QByteArray &bytes);
    // Forbidden and control characters and runs of white space become "_", runs of "_" one "_";
    // a name longer than 255 bytes of UTF-8 loses the end of its stem, never its extension.
    static QString sanitizeFileName(const QString &name);
    // Opens the file with the program the desktop has chosen; FileSystemError when none starts.
    static void openFile(const QString &path);
    // The first path of the list whose file exists, in list order.
    static std::optional<QString> firstExisting(const QStringList &paths);

    // ---- Printing (payslip_export_print.cpp) ------------------------------------------------

    // Hands the file to the system's printer on a thread of its own while this thread keeps
    // handling its events; when the print service refuses it, has no print program or does not
    // answer, opens the file instead so it can be printed from the viewer.
    static PrintOutcome sendToPrinter(const QString &file);
    // The payslip PDF written to this run's private print folder and sent to the printer.
    static PrintOutcome printPdf(const PayslipExportData &data);

    // ---- Fonts (payslip_export_fonts.cpp) ---------------------------------------------------

    // The fonts of the first successful load, loaded on first use and kept for the run; a
    // failed load is retried by the next document. FileSystemError when no Korean font exists.
    static PayslipFonts loadFonts();
    // One uncached search.
    static PayslipFonts loadFontsFrom(const PdfFontSearch &search);
    // Makes `loadFonts` search here from now on, with an empty cache; for tests of the
    // font error. `PdfFontSearch::standard()` puts things back.
    static void useFontSearch(const PdfFontSearch &search);

    // ---- Payslip record (payslip_export_data.cpp) -------------------------------------------

    // "PS-202501-E001-00042": year and month, employee number, payroll id zero-filled to five.
    static QString slipNo(const Employee &employee, const Payroll &payroll,
                          const PayrollPeriod &period);
    // The premiums a payslip and the wage ledger always list, at 0 in a month without them:
    // code and name.
    static constexpr std::pair<const char *, const char *> kListedPremiums[] = {
        {PayLineCode::ot, PayLineName::ot},
        {PayLineCode::night, PayLineName::night},
        {PayLineCode::holiday, PayLineName::holiday}};
    // The earnings lines: the meal allowance split at the tax-free cap, the other allowances,
    // then the listed premiums that are missing, at 0.
    static QList<PayslipLine> allowanceLines(const QList<PayrollItem> &items,
                                             const PayrollRates &rates);

    // ---- PDF (payslip_export_pdf.cpp) -------------------------------------------------------

    // The one-page A4 payslip.
    static QByteArray buildPdf(const PayslipExportData &data);
    // The same in fonts loaded beforehand by `loadFonts` on the GUI thread, which also registers
    // them: safe on a worker thread, several at once, as it touches no cache of its own.
    static QByteArray buildPdf(const PayslipExportData &data, const PayslipFonts &fonts);
    // One page per payslip, in list order; StateError for an empty list, before any font load.
    static QByteArray buildPdfMany(const QList<PayslipExportData> &payslips);

    // ---- Workbooks (payslip_export_excel.cpp, payslip_ledger_excel.cpp) --------------------

    // The payslip workbook, sheet "급여명세서", styled with the current binding.
    static QByteArray buildExcel(const PayslipExportData &data);
    // The payroll ledger "급여대장" of one pay month: a row per payroll and a total row.
    static QByteArray buildLedgerExcel(const QString &companyName, const QString &payDate,
                                       const QString &periodLabel,
                                       const QList<LaborCostEmployeeRow> &rows);
};
