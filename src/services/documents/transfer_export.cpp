#include "services/documents/transfer_export.h"

#include "services/documents/excel_paint.h"

QByteArray TransferExport::buildExcel(const QString &companyName, const QString &payMonthLabel, const QString &payDate,
                                      const QList<TransferRow> &rows) {
    static const QStringList headers{QStringLiteral("사번"), QStringLiteral("성명"), QStringLiteral("은행코드"),
                                     QStringLiteral("은행"), QStringLiteral("계좌"), QStringLiteral("예금주"),
                                     QStringLiteral("실지급")};
    ExcelWorkbook workbook = ExcelPaint::sheetNamed(QStringLiteral("이체목록"));
    ExcelSheet &sheet = workbook.sheets.front();
    const int span = static_cast<int>(headers.size());
    ExcelPaint::title(sheet, companyName + QStringLiteral("  이체 목록"), span);
    ExcelPaint::note(sheet, 1, payMonthLabel + QStringLiteral("  ·  지급일 ") + payDate, span);
    ExcelPaint::headers(sheet, 3, headers);
    int row = 4;
    for (const TransferRow &r : rows) {
        // Account numbers stay text: a leading zero or a dash is part of the number.
        const QList<ExcelValue> values{r.employeeNo, r.employeeName, r.bankCode,  r.bankName,
                                       r.accountNo,  r.accountHolder, r.netPay};
        const bool striped = row % 2 == 1;
        for (int column = 0; column < values.size(); ++column) {
            ExcelPaint::put(sheet, column, row, values[column], ExcelRole::text, striped);
        }
        ++row;
    }
    return ExcelPaint::bytes(workbook);
}
