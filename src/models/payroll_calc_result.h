#pragma once

#include "models/payroll_line_draft.h"
#include "models/stored_codes.h"

#include <QList>
#include <QtGlobal>

// The pay lines of one employee-month and the day and hour counts they were computed from.
struct PayrollCalcResult {
    double workDays = 0;
    double paidLeaveDays = 0;
    double unpaidLeaveDays = 0;
    double absentDays = 0;
    int overtimeMinutes = 0;
    // The hours of the month as the wage ledger lists them.
    int workMinutes = 0;
    int nightMinutes = 0;
    int holidayWorkMinutes = 0;
    QList<PayrollLineDraft> lines;

    // Employer contributions count in neither sum.
    qint64 grossPay() const { return sumOfKind(QString::fromLatin1(PayLineKind::allowance)); }
    qint64 totalDeduction() const { return sumOfKind(QString::fromLatin1(PayLineKind::deduction)); }
    qint64 netPay() const { return grossPay() - totalDeduction(); }

    bool operator==(const PayrollCalcResult &) const = default;

private:
    qint64 sumOfKind(const QString &kind) const {
        qint64 sum = 0;
        for (const PayrollLineDraft &line : lines) {
            if (line.kind == kind) {
                sum += line.amount;
            }
        }
        return sum;
    }
};
