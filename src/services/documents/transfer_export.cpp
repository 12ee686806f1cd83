/*
 * Builds the transfer list workbook: one row per transfer, then a total row with the number of
 * rows and the sum of net pay. It goes through ListWorkbook::fill and ExcelPaint rather than
 * ListWorkbook::bytes, because the total cells have to be put on the sheet between filling and
 * encoding it.
 */
#include "services/documents/transfer_export.h"

#include "services/documents/excel_paint.h"
#include "services/documents/list_workbook.h"

QByteArray TransferExport::buildExcel(const QString &companyName, const QString &payDate,
                                      const QString &monthLabel,
                                      const QList<TransferRow> &transfers) {
    QList<ListRow> rows;
    qint64 total = 0;
    // The bank code stands before the bank name.
    for (const TransferRow &r : transfers) {
        rows.append({r.employeeNo, r.employeeName, r.bankCode, r.bankName, r.accountNo,
                     r.accountHolder, r.netPay});
        // Summed in the loop that builds the rows, so the total covers exactly the listed
        // transfers.
        total += r.netPay;
    }
    const ListSheetLayout layout{QStringLiteral("이체목록"),
                                 companyName + QStringLiteral("  이체 목록"),
                                 monthLabel + QStringLiteral("  ·  지급일 ") + payDate,
                                 {QStringLiteral("사번"), QStringLiteral("성명"),
                                  QStringLiteral("은행코드"), QStringLiteral("은행"),
                                  QStringLiteral("계좌"), QStringLiteral("예금주"),
                                  QStringLiteral("실지급")},
                                 3,
                                 std::nullopt};
    ExcelWorkbook workbook = ExcelPaint::sheetNamed(layout.sheetName);
    ExcelSheet &sheet = workbook.sheets.front();
    // The row for the total comes from fill, so it has to run before the three puts below.
    const int totalRow = ListWorkbook::fill(sheet, layout, rows);
    // The count and the sum to check the bank's batch against; the styling layer runs the band
    // across the empty cells between them.
    ExcelPaint::put(sheet, 0, totalRow, QStringLiteral("합계"), ExcelRole::total);
    ExcelPaint::put(sheet, 1, totalRow, QString::number(transfers.size()) + QStringLiteral("명"),
                    ExcelRole::total);
    // With seven headers this is zero-based column 6, 실지급, the column that r.netPay fills above.
    ExcelPaint::put(sheet, static_cast<int>(layout.headers.size()) - 1, totalRow, total,
                    ExcelRole::total);
    return ExcelPaint::bytes(workbook);
}
