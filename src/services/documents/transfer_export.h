#pragma once

#include "models/transfer_row.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The bank transfer list of a pay month: a list for people (not a bank upload), one line per
// row given, styled with the current binding.
class TransferExport {
public:
    TransferExport() = delete;

    // Sheet "이체목록": title "{company}  이체 목록", note "{pay month}  ·  지급일 {pay date}",
    // headers in row 3, the rows from row 4.
    static QByteArray buildExcel(const QString &companyName, const QString &payMonthLabel, const QString &payDate,
                                 const QList<TransferRow> &rows);
};
