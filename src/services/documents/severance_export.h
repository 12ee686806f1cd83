/*
 * Declares the one static call that turns severance settlements into workbook bytes; the class
 * cannot be instantiated.
 */
#pragma once

#include "models/severance_settlement.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The in-house severance list, sheet "퇴직금".
class SeveranceExport {
public:
    SeveranceExport() = delete;

    static QByteArray buildExcel(const QString &companyName,
                                 const QList<SeveranceSettlement> &settlements);
};
