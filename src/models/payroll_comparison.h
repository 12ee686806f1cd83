#pragma once

#include "models/payroll_change_row.h"

#include <QList>
#include <QtGlobal>

// A pay month's net pay compared with the month before.
struct PayrollComparison {
    qint64 year = 0;
    qint64 month = 0;
    qint64 previousYear = 0;
    qint64 previousMonth = 0;
    bool hasPrevious = false;  // the previous month exists and has a payroll
    double notableRatio = 0.1;
    QList<PayrollChangeRow> rows;

    qint64 currentTotal() const;
    qint64 previousTotal() const;
    qint64 totalDiff() const { return currentTotal() - previousTotal(); }
    QList<PayrollChangeRow> added() const;
    QList<PayrollChangeRow> removed() const;
    // Rows worth a look: new or gone employees, and net pay moved by at least notableRatio.
    QList<PayrollChangeRow> notable() const;
};
