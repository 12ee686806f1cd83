#pragma once

#include "models/payroll_calc_input.h"
#include "models/payroll_calc_result.h"
#include "models/payroll_line_draft.h"
#include "models/payroll_rates.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class ExactFraction;

// Turns one employee-month into its pay lines: the earnings, then the six employee
// deductions and the six employer contributions. Pure; touches no database.
class PayrollCalculator {
public:
    PayrollCalculator() = delete;

    static PayrollCalcResult calculate(const PayrollCalcInput &input,
                                       const PayrollRates &rates = PayrollRates());

    // The twelve statutory lines (NP, HI, LTC, EI, IT, LIT, NP_ER, HI_ER, LTC_ER, EI_ER,
    // EI_STAB, WC) over earnings lines. Of the input only the insurance switches, the
    // tax type and the family facts are read.
    static QList<PayrollLineDraft> statutoryFromAllowances(const QList<PayrollLineDraft> &lines,
                                                           const PayrollCalcInput &input,
                                                           const PayrollRates &rates);

    // Holiday-work pay; an empty per-day list treats the total as one day.
    static qint64 holidayPayOf(int totalMinutes, const QList<int> &minutesByDay, double hourlyWage);

private:
    static ExactFraction _hourlyWage(const PayrollCalcInput &input);
    static qint64 _prorate(qint64 amount, const PayrollCalcInput &input);
    // The lines with their working, the wage written as `wageText`; a weekly holiday line of 0
    // when none is earned.
    static PayrollLineDraft _baseLine(const PayrollCalcInput &input, const ExactFraction &wage,
                                      const QString &wageText);
    static PayrollLineDraft _weeklyHolidayLine(const PayrollCalcInput &input,
                                               const ExactFraction &wage, const QString &wageText);
    static qint64 _holidayPay(int totalMinutes, const QList<int> &minutesByDay,
                              const ExactFraction &wage);
    static qint64 _holidayDayPay(int minutes, const ExactFraction &wage);
};
