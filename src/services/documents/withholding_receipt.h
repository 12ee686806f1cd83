#pragma once

#include "models/payslip_export_data.h"
#include "models/payslip_line.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The in-house simple withholding receipt: one A4 summary per record of what was paid, withheld
// and deducted; explicitly not the statutory form. Monthly receipts take a month's payslip
// records as they are, yearly ones the records `mergeYear` makes of a year's payslips.
class WithholdingReceipt {
public:
    WithholdingReceipt() = delete;

    // One record per employee number, in the order the numbers first appear; each from the
    // employee's payslips in input order (company fields from the first one).
    static QList<PayslipExportData> mergeYear(const QList<PayslipExportData> &payslips, int year);
    // Lines added up by their code (their label when the code is empty), in first-seen order,
    // with the first line's label and tax class.
    static QList<PayslipLine> sumLines(const QList<PayslipLine> &lines);
    // One receipt per record in list order; a receipt that runs long continues on a further
    // page under its head. StateError "출력할 원천징수 내역이 없습니다." for no records, before any
    // font is loaded.
    static QByteArray buildPdfMany(const QList<PayslipExportData> &records,
                                   const QString &title = QStringLiteral("원천징수영수증 (간이)"));
};
