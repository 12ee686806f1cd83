/*
 * Builds the pay lines of a month in a fixed order: base pay, weekly holiday, meal and transport,
 * fixed allowances, overtime, night and holiday work, then the statutory lines. The hourly wage is
 * worked out once as an exact fraction and handed to the lines that need it, so won are rounded
 * only at the end of a line or of a holiday worked. Monthly amounts pass through one proration
 * test, which also drives their printed working. The statutory step reads the finished earnings,
 * so it has to come last.
 */
#include "services/payroll/payroll_calculator.h"

#include "models/stored_codes.h"
#include "services/payroll/exact_fraction.h"
#include "services/payroll/income_tax.h"
#include "services/payroll/ordinary_wage.h"
#include "services/payroll/pay_line_basis.h"

#include <QSet>

#include <algorithm>

namespace {

// These must stay above the labels further down: constants of one file are initialised in the
// order they are written, and the labels copy these texts.
const QString kAllowance = QString::fromLatin1(PayLineKind::allowance);
const QString kDeduction = QString::fromLatin1(PayLineKind::deduction);
const QString kEmployer = QString::fromLatin1(PayLineKind::employer);
const QString kMeal = QString::fromLatin1(PayLineCode::meal);

// Codes the calculator makes itself; a fixed allowance may not take them over.
const QSet<QString> &reservedCodes() {
    static const QSet<QString> codes = [] {
        QSet<QString> set;
        for (const char *code : PayLineCode::reserved) set.insert(QString::fromLatin1(code));
        return set;
    }();
    return codes;
}

// The fixed part of a pay line; amount and working are added by line().
struct LineLabel {
    QString kind;
    QString code;
    QString name;
};

LineLabel label(const QString &kind, const char *code, const char *name) {
    return LineLabel{kind, QString::fromLatin1(code), QString::fromUtf8(name)};
}

// Built once: the texts are shared by every line instead of being converted per line.
const LineLabel kBase = label(kAllowance, PayLineCode::base, PayLineName::base);
const LineLabel kWeeklyHoliday = label(kAllowance, PayLineCode::wh, PayLineName::wh);
const LineLabel kMealLine = label(kAllowance, PayLineCode::meal, PayLineName::meal);
const LineLabel kTransport = label(kAllowance, PayLineCode::transport, PayLineName::transport);
const LineLabel kOvertime = label(kAllowance, PayLineCode::ot, PayLineName::ot);
const LineLabel kNight = label(kAllowance, PayLineCode::night, PayLineName::night);
const LineLabel kHoliday = label(kAllowance, PayLineCode::holiday, PayLineName::holiday);
const LineLabel kNp = label(kDeduction, PayLineCode::np, PayLineName::np);
const LineLabel kHi = label(kDeduction, PayLineCode::hi, PayLineName::hi);
const LineLabel kLtc = label(kDeduction, PayLineCode::ltc, PayLineName::ltc);
const LineLabel kEi = label(kDeduction, PayLineCode::ei, PayLineName::ei);
const LineLabel kIt = label(kDeduction, PayLineCode::it, PayLineName::it);
const LineLabel kLit = label(kDeduction, PayLineCode::lit, PayLineName::lit);
const LineLabel kNpEr = label(kEmployer, PayLineCode::npEr, PayLineName::npEr);
const LineLabel kHiEr = label(kEmployer, PayLineCode::hiEr, PayLineName::hiEr);
const LineLabel kLtcEr = label(kEmployer, PayLineCode::ltcEr, PayLineName::ltcEr);
const LineLabel kEiEr = label(kEmployer, PayLineCode::eiEr, PayLineName::eiEr);
const LineLabel kEiStab = label(kEmployer, PayLineCode::eiStab, PayLineName::eiStab);
const LineLabel kWc = label(kEmployer, PayLineCode::wc, PayLineName::wc);

// Marks the line taxable. Fixed allowances are built without this helper because they carry their
// own flag.
PayrollLineDraft line(const LineLabel &label, qint64 amount, QString basis = QString()) {
    return PayrollLineDraft{label.kind, label.code, label.name, amount, true, std::move(basis)};
}

// Which of the two cuts a monthly amount takes this month.
struct Proration {
    bool byCalendar = false;  // employed for only part of the calendar month
    bool byWorkDays = false;  // fewer days worked than scheduled (absence, unpaid leave)
};

// Used for both the amount and its printed working, so the two cannot disagree on which cuts
// apply. A cut is only reported when its divisor is above zero, which _prorate relies on when it
// divides. Hourly pay takes no work-day cut.
Proration prorationOf(const PayrollCalcInput &input) {
    Proration cut;
    cut.byCalendar =
        input.calendarDaysInMonth >= 1 && input.employedCalendarDays < input.calendarDaysInMonth;
    cut.byWorkDays =
        !input.isHourly() && input.scheduledDays > 0 && input.workDays < input.scheduledDays;
    return cut;
}

QString prorationBasis(qint64 monthlyAmount, const PayrollCalcInput &input) {
    const Proration cut = prorationOf(input);
    return PayLineBasis::prorated(monthlyAmount, cut.byCalendar, input.employedCalendarDays,
                                  input.calendarDaysInMonth, cut.byWorkDays, input.workDays,
                                  input.scheduledDays, input.absentDays, input.unpaidLeaveDays);
}

// One holiday's minutes up to eight hours and beyond them; nothing for a day not worked.
std::pair<qint64, qint64> splitAtEightHours(int minutes) {
    // 600 minutes give {480, 120}.
    if (minutes <= 0) return {0, 0};
    return {std::min(minutes, 8 * 60), std::max(minutes - 8 * 60, 0)};
}

// The same, summed over the holiday days worked.
std::pair<qint64, qint64> holidayMinuteSplit(int totalMinutes, const QList<int> &minutesByDay) {
    // The eight-hour limit holds per day, so the days must be split before they are summed: 600
    // and 300 minutes give {780, 120}, while 900 taken as one day would give {480, 420}.
    const QList<int> days = minutesByDay.isEmpty() ? QList<int>{totalMinutes} : minutesByDay;
    qint64 upToEight = 0;
    qint64 beyondEight = 0;
    for (int minutes : days) {
        const auto [up, beyond] = splitAtEightHours(minutes);
        upToEight += up;
        beyondEight += beyond;
    }
    return {upToEight, beyondEight};
}

// The insurers compute every premium to the won and cut it below 10 won, never rounding.
qint64 premium(qint64 amount, double rate) {
    // For example, 1,234,567 at a rate of 0.01 is 12,345.67 and becomes 12,340.
    return (ExactFraction(amount) * ExactFraction::fromReal(rate)).cutBelow(10);
}

}  // namespace

PayrollCalcResult PayrollCalculator::calculate(const PayrollCalcInput &input,
                                               const PayrollRates &rates) {
    const ExactFraction wage = _hourlyWage(input);
    const QString wageText =
        PayLineBasis::hourlyWage(input.baseSalary, input.hourlyRate, input.weeklyHours);
    const bool hourly = input.isHourly();

    PayrollCalcResult result;
    result.workDays = input.workDays;
    result.paidLeaveDays = input.paidLeaveDays;
    result.unpaidLeaveDays = input.unpaidLeaveDays;
    result.absentDays = input.absentDays;
    result.overtimeMinutes = input.overtimeMinutes;
    result.workMinutes = input.workMinutes;
    result.nightMinutes = input.nightMinutes;
    result.holidayWorkMinutes = input.holidayWorkMinutes;

    QList<PayrollLineDraft> &lines = result.lines;
    // Only saves regrowth while appending; the 12 is the number of statutory lines.
    lines.reserve(8 + input.fixedAllowances.size() + 12);
    lines.append(_baseLine(input, wage, wageText));

    const PayrollLineDraft weeklyHoliday = _weeklyHolidayLine(input, wage, wageText);
    // Left out when nothing is earned, unlike the base, overtime, night and holiday work lines,
    // which are appended even at 0.
    if (weeklyHoliday.amount >= 1) {
        lines.append(weeklyHoliday);
    }

    // Meal and transport go only to monthly-paid staff with at least 30 contractual hours a week,
    // and are cut for a partial month just like the base salary.
    if (!hourly && input.weeklyHours >= 30) {
        const qint64 meal = _prorate(rates.mealAllowance, input);
        if (meal >= 1) {
            lines.append(line(kMealLine, meal, prorationBasis(rates.mealAllowance, input)));
        }
        const qint64 transport = _prorate(rates.transportAllowance, input);
        if (transport > 0) {
            lines.append(
                line(kTransport, transport, prorationBasis(rates.transportAllowance, input)));
        }
    }

    for (const FixedAllowanceInput &fixed : input.fixedAllowances) {
        // A reserved code could give two lines with the same code, and the statutory step finds
        // the meal allowance by code alone.
        if (fixed.monthlyAmount < 1 || reservedCodes().contains(fixed.code)) {
            continue;
        }
        // For an hourly employee only the calendar cut can apply here.
        const qint64 amount = _prorate(fixed.monthlyAmount, input);
        if (amount != 0) {
            lines.append(PayrollLineDraft{kAllowance, fixed.code, fixed.name, amount, fixed.taxable,
                                          prorationBasis(fixed.monthlyAmount, input)});
        }
    }

    // Minutes × 3 ÷ 120 is hours × 1.5, kept in whole numbers: 360 minutes are 9 hours' wage,
    // 92,880 at 10,320 an hour. 3LL makes the product 64-bit before it can overflow an int. Night
    // work adds half: 120 minutes are one hour's wage.
    const qint64 overtime = (wage * ExactFraction(3LL * input.overtimeMinutes, 2 * 60)).rounded();
    const qint64 night = (wage * ExactFraction(input.nightMinutes, 2 * 60)).rounded();
    lines.append(
        line(kOvertime, overtime,
             PayLineBasis::premium(input.overtimeMinutes, wageText, QStringLiteral("1.5"))));
    lines.append(line(kNight, night,
                      PayLineBasis::premium(input.nightMinutes, wageText, QStringLiteral("0.5"))));
    // This split serves the printed working and the check below; the pay itself is worked out day
    // by day.
    const auto [upToEight, beyondEight] =
        holidayMinuteSplit(input.holidayWorkMinutes, input.holidayWorkMinutesByDay);
    const qint64 holiday =
        _holidayPay(input.holidayWorkMinutes, input.holidayWorkMinutesByDay, wage);
    // Each day is rounded on its own; say so where the sum differs from the product printed.
    const bool byDay =
        holiday != (wage * ExactFraction(3 * upToEight + 4 * beyondEight, 2 * 60)).rounded();
    lines.append(line(kHoliday, holiday,
                      PayLineBasis::holidayWork(upToEight, beyondEight, wageText, byDay)));

    lines.append(statutoryFromAllowances(lines, input, rates));
    return result;
}

// Returns all twelve lines even when a switch is off or there is no pay; those amounts are then 0.
// Deduction and employer lines in the list do not add to the taxable pay.
QList<PayrollLineDraft>
PayrollCalculator::statutoryFromAllowances(const QList<PayrollLineDraft> &lines,
                                           const PayrollCalcInput &input,
                                           const PayrollRates &rates) {
    qint64 meal = 0;
    qint64 taxable = 0;
    for (const PayrollLineDraft &l : lines) {
        // Tested before kind and flag, so a meal line marked taxable is not added in full to the
        // taxable pay.
        if (l.code == kMeal) {
            meal += l.amount;
        } else if (l.kind == kAllowance && l.taxable) {
            taxable += l.amount;
        }
    }
    // The meal allowance counts only above its tax-free cap.
    const qint64 base = taxable + meal - std::min(rates.mealTaxFreeCap, meal);

    // The pension base is the pay cut below 1,000 won, then held inside the band.
    qint64 pensionBase = 0;
    // Without pay the pension base stays 0; otherwise the lower bound would charge a pension on an
    // unpaid month. Pay of 3,050,700 is cut to 3,050,000 before the bounds are applied.
    if (base > 0) {
        const qint64 cut = base - base % 1000;
        pensionBase = cut < rates.pensionMin ? rates.pensionMin : std::min(cut, rates.pensionMax);
    }

    // Long-term care is a share of the health premium as cut, not of the pay.
    const bool ltc = input.deductLtc && input.deductHi;
    const qint64 np = input.deductNp ? premium(pensionBase, rates.pensionRate) : 0;
    const qint64 hi = input.deductHi ? premium(base, rates.healthRate) : 0;
    const qint64 ltcAmount = ltc ? premium(hi, rates.ltcOfHealth) : 0;
    const qint64 ei = input.deductEi ? premium(base, rates.employmentRate) : 0;
    const qint64 it = IncomeTax::incomeTax(base, input, rates);
    // A tenth of the income tax, cut the same way: 84,850 gives 8,485 and then 8,480.
    const qint64 lit = ExactFraction(it, 10).cutBelow(10);

    const qint64 npEr = input.deductNp ? premium(pensionBase, rates.pensionEmployerRate) : 0;
    const qint64 hiEr = input.deductHi ? premium(base, rates.healthEmployerRate) : 0;
    // Taken from the employer's own health premium, already cut, so it can differ from the
    // employee's share when the health rates differ.
    const qint64 ltcEr = ltc ? premium(hiEr, rates.ltcOfHealth) : 0;
    const qint64 eiEr = input.deductEi ? premium(base, rates.employmentEmployerRate) : 0;
    const qint64 eiStab = input.deductEi ? premium(base, rates.employmentStabilityRate) : 0;
    // Industrial accident insurance is owed for every paid employee.
    const qint64 wc = base > 0 ? premium(base, rates.accidentRate) : 0;

    return {
        line(kNp, np),       line(kHi, hi),     line(kLtc, ltcAmount), line(kEi, ei),
        line(kIt, it),       line(kLit, lit),   line(kNpEr, npEr),     line(kHiEr, hiEr),
        line(kLtcEr, ltcEr), line(kEiEr, eiEr), line(kEiStab, eiStab), line(kWc, wc),
    };
}

qint64 PayrollCalculator::holidayPayOf(int totalMinutes, const QList<int> &minutesByDay,
                                       double hourlyWage) {
    // A wage such as 3,000,000 ÷ 209 has no exact double, so what arrives here is slightly off the
    // fraction calculate works with.
    return _holidayPay(totalMinutes, minutesByDay, ExactFraction::fromReal(hourlyWage));
}

ExactFraction PayrollCalculator::_hourlyWage(const PayrollCalcInput &input) {
    // Kept as the exact fraction; rounding the wage first would shift every line built on it.
    return OrdinaryWage::hourly(input.baseSalary, input.hourlyRate, input.weeklyHours);
}

// Both cuts can apply in one month and are multiplied before the single rounding: 3,000,000 × 17 ÷
// 31 × 10 ÷ 12 gives 1,370,968.
qint64 PayrollCalculator::_prorate(qint64 amount, const PayrollCalcInput &input) {
    if (amount == 0) {
        return 0;
    }
    const Proration cut = prorationOf(input);
    ExactFraction value(amount);
    if (cut.byCalendar) {
        if (input.employedCalendarDays < 1) {
            return 0;
        }
        value = value * ExactFraction(input.employedCalendarDays, input.calendarDaysInMonth);
    }
    if (cut.byWorkDays) {
        value = input.workDays <= 0 ? ExactFraction()
                                    : value * (ExactFraction::fromReal(input.workDays) /
                                               ExactFraction::fromReal(input.scheduledDays));
    }
    return value.rounded();
}

PayrollLineDraft PayrollCalculator::_baseLine(const PayrollCalcInput &input,
                                              const ExactFraction &wage, const QString &wageText) {
    // Monthly pay is the prorated salary. Hourly pay follows the recorded minutes, or the days
    // worked when there are none.
    if (!input.isHourly()) {
        return line(kBase, _prorate(input.baseSalary, input),
                    prorationBasis(input.baseSalary, input));
    }
    if (input.workMinutes > 0) {
        // Overtime minutes are taken out because the overtime line pays them in full at 1.5. 9,600
        // minutes with 360 of overtime leave 9,240, or 154 hours. Overtime beyond the recorded
        // minutes leaves 0, not a negative base.
        const qint64 paidMinutes =
            std::max<qint64>(0, qint64(input.workMinutes) - input.overtimeMinutes);
        return line(kBase, (wage * ExactFraction(paidMinutes, 60)).rounded(),
                    PayLineBasis::hoursWorked(paidMinutes, wageText));
    }
    // The weekly days divide below, so zero has to end here, with a line of 0 and no working.
    if (input.weeklyDays <= 0) {
        return line(kBase, 0);
    }
    // 40 hours over 5 days are 8 a day; with 21 days at 10,030 that makes 1,685,040. Rounding to
    // minutes is for the printed text only.
    const ExactFraction dailyHours =
        ExactFraction::fromReal(input.weeklyHours) / ExactFraction::fromReal(input.weeklyDays);
    return line(kBase, (wage * dailyHours * ExactFraction::fromReal(input.workDays)).rounded(),
                PayLineBasis::daysWorked((dailyHours * ExactFraction(60)).rounded(), input.workDays,
                                         wageText));
}

PayrollLineDraft PayrollCalculator::_weeklyHolidayLine(const PayrollCalcInput &input,
                                                       const ExactFraction &wage,
                                                       const QString &wageText) {
    // A monthly salary already pays the weekly holiday, part-time as well as full-time: its hourly
    // wage is taken over the contractual hours with the holiday hours in them, so a line of its
    // own would pay those hours twice. Only pay by the hour earns the line.
    if (!wage.isPositive() || input.weeklyHours < OrdinaryWage::kShortWeekHours ||
        input.weeklyDays <= 0 || !input.isHourly()) {
        return line(kWeeklyHoliday, 0);
    }
    const ExactFraction weeklyDays = ExactFraction::fromReal(input.weeklyDays);
    // A count of 0 perfect weeks is a result and earns nothing; only a missing count falls back to
    // days worked over weekly days, 21 ÷ 5 = 4.2 weeks.
    const ExactFraction weeks = input.perfectWeeks
                                    ? ExactFraction(*input.perfectWeeks)
                                    : ExactFraction::fromReal(input.workDays) / weeklyDays;
    if (!weeks.isPositive()) {
        return line(kWeeklyHoliday, 0);
    }
    // One day's hours are a fifth of the week, however many days it is worked on.
    const ExactFraction hours = OrdinaryWage::weeklyHolidayHours(input.weeklyHours);
    // The same number of weeks as a double, for the text only; the amount uses the fraction.
    const double weekCount =
        input.perfectWeeks ? double(*input.perfectWeeks) : input.workDays / input.weeklyDays;
    return line(
        kWeeklyHoliday, (wage * hours * weeks).rounded(),
        PayLineBasis::weeklyHoliday((hours * ExactFraction(60)).rounded(), weekCount, wageText));
}

qint64 PayrollCalculator::_holidayPay(int totalMinutes, const QList<int> &minutesByDay,
                                      const ExactFraction &wage) {
    if (minutesByDay.isEmpty()) {
        return _holidayDayPay(totalMinutes, wage);
    }
    qint64 sum = 0;
    for (int minutes : minutesByDay) {
        // Each day is rounded before it is added, so the sum can differ by some won from one
        // rounding of the total. A day of zero or negative minutes adds 0.
        sum += _holidayDayPay(minutes, wage);
    }
    return sum;
}

qint64 PayrollCalculator::_holidayDayPay(int minutes, const ExactFraction &wage) {
    // 150 % for the first eight hours of the day, 200 % beyond them.
    const auto [upToEight, beyondEight] = splitAtEightHours(minutes);
    // Thirds and quarters of the sum stand for 1.5 and 2 over a common half: 600 minutes give (3 ×
    // 480 + 4 × 120) ÷ 120 = 16 hours' wage.
    return (wage * ExactFraction(3 * upToEight + 4 * beyondEight, 2 * 60)).rounded();
}
