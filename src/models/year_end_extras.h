#pragma once

#include <QString>
#include <QtGlobal>

// An employee's annual inputs to the year-end settlement, in won.
struct YearEndExtras {
    qint64 otherEarned = 0;
    qint64 creditCard = 0;
    qint64 debitCard = 0;
    qint64 cashReceipt = 0;
    qint64 medical = 0;
    qint64 education = 0;
    qint64 donation = 0;
    qint64 housingLoan = 0;
    qint64 pensionSavings = 0;
    QString note;

    bool operator==(const YearEndExtras &) const = default;
};
