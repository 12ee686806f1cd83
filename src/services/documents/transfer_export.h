#pragma once

#include "models/transfer_row.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The bank transfer list of a pay month: a plain list for people, not a bank upload format.
class TransferExport {
public:
    TransferExport() = delete;

    // Sheet "이체목록"; `monthLabel` is "YYYY.MM". The pay date comes before the month label,
    // the one order of every caller.
    static QByteArray buildExcel(const QString &companyName, const QString &payDate,
                                 const QString &monthLabel, const QList<TransferRow> &rows);
};
