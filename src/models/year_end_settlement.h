#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The year-end tax settlement of one employee and year, amounts in won.
struct YearEndSettlement {
    qint64 id = 0;
    qint64 year = 0;
    qint64 employeeId = 0;
    QString status;
    qint64 payrollMonths = 0;
    bool usedDraftPayrolls = false;  // the year had no confirmed payrolls
    qint64 grossPay = 0;
    qint64 meal = 0;
    qint64 mealTaxFree = 0;
    qint64 nationalPension = 0;
    qint64 health = 0;
    qint64 longTermCare = 0;
    qint64 employment = 0;
    qint64 withheldIncomeTax = 0;
    qint64 withheldLocalTax = 0;
    qint64 otherEarned = 0;
    qint64 creditCard = 0;
    qint64 debitCard = 0;
    qint64 cashReceipt = 0;
    qint64 medical = 0;
    qint64 education = 0;
    qint64 donation = 0;
    qint64 housingLoan = 0;
    qint64 pensionSavings = 0;
    qint64 earnedDeduction = 0;
    qint64 incomeDeduction = 0;
    qint64 earnedIncome = 0;
    qint64 taxBase = 0;
    qint64 calculatedTax = 0;
    qint64 taxCredit = 0;
    qint64 determinedTax = 0;
    qint64 determinedLocalTax = 0;
    qint64 incomeTaxDiff = 0;  // positive to collect, negative to refund
    qint64 localTaxDiff = 0;
    std::optional<QString> note;
    std::optional<QString> calculatedAt;
    std::optional<QString> confirmedAt;
    std::optional<QString> employeeNo;      // joined
    std::optional<QString> employeeName;    // joined
    std::optional<QString> departmentName;  // joined
};
