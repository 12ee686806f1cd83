#include "services/documents/transfer_export.h"

#include "services/documents/list_workbook.h"

QByteArray TransferExport::buildExcel(const QString &companyName, const QString &payDate,
                                      const QString &monthLabel,
                                      const QList<TransferRow> &transfers) {
    QList<ListRow> rows;
    // The bank code stands before the bank name.
    for (const TransferRow &r : transfers) {
        rows.append({r.employeeNo, r.employeeName, r.bankCode, r.bankName, r.accountNo,
                     r.accountHolder, r.netPay});
    }
    return ListWorkbook::bytes(
        {QStringLiteral("이체목록"),
         companyName + QStringLiteral("  이체 목록"),
         monthLabel + QStringLiteral("  ·  지급일 ") + payDate,
         {QStringLiteral("사번"), QStringLiteral("성명"), QStringLiteral("은행코드"),
          QStringLiteral("은행"), QStringLiteral("계좌"), QStringLiteral("예금주"),
          QStringLiteral("실지급")},
         3,
         std::nullopt},
        rows);
}
