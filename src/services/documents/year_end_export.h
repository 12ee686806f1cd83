#pragma once

#include "models/year_end_settlement.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The in-house year-end settlement list, sheet "연말정산".
class YearEndExport {
public:
    YearEndExport() = delete;

    static QByteArray buildExcel(const QString &companyName, int year,
                                 const QList<YearEndSettlement> &settlements);
};
