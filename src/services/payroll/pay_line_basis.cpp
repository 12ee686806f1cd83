/*
 * Writes the formulas behind pay lines as Korean text, multiplying out wage, factor, hours and
 * days. The text from hourlyWage has the form the other methods take as their wage, so a whole
 * formula is put together from strings. Apart from the monthly hours, the numbers are shown as
 * they are passed in, and no pay amount is calculated here.
 */
#include "services/payroll/pay_line_basis.h"

#include "services/payroll/ordinary_wage.h"
#include "utils/format.h"

#include <QLocale>
#include <QStringList>

namespace {

const QString kTimes = QStringLiteral(" × ");

// A day or week count in its shortest form: 21, 20.5.
QString count(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

QString factorTimesHours(const QString &factor, qint64 minutes) {
    return factor + kTimes + hoursText(minutes);
}

}  // namespace

// Takes the same branches in the same order as OrdinaryWage::hourly, and the two must change
// together or the text shows another wage than the one calculated. A monthly base at 40 weekly
// hours appears divided by 209. With neither a rate nor a base the text is empty.
QString PayLineBasis::hourlyWage(qint64 monthlyBase, qint64 hourlyRate, double weeklyHours) {
    if (hourlyRate >= 1) return won(hourlyRate);
    if (monthlyBase <= 0) return QString();
    return won(monthlyBase) + QStringLiteral(" ÷ ") +
           QString::number(OrdinaryWage::monthlyHours(weeklyHours));
}

QString PayLineBasis::premium(qint64 minutes, const QString &wage, const QString &factor) {
    if (minutes <= 0) return QString();
    return wage + kTimes + factorTimesHours(factor, minutes);
}

// The wage multiplies every term, so two terms need brackets: 8 hours and 2 hours beyond them read
// as wage × (1.5 × 8 hours + 2 × 2 hours). A single term stands without them.
QString PayLineBasis::holidayWork(qint64 upToEightMinutes, qint64 beyondEightMinutes,
                                  const QString &wage, bool byDay) {
    QStringList terms;
    if (upToEightMinutes > 0) terms << factorTimesHours(QStringLiteral("1.5"), upToEightMinutes);
    if (beyondEightMinutes > 0) terms << factorTimesHours(QStringLiteral("2"), beyondEightMinutes);
    if (terms.isEmpty()) return QString();
    QString text = wage + kTimes +
                   (terms.size() == 1
                        ? terms.front()
                        : QLatin1Char('(') + terms.join(QStringLiteral(" + ")) + QLatin1Char(')'));
    // Rounding each day and then adding can differ by some won from multiplying the total once, so
    // the text says which was done.
    if (byDay) text += QStringLiteral(" (하루씩 반올림해 합산)");
    return text;
}

// Zero minutes or weeks still give a text here, unlike in premium and holidayWork.
QString PayLineBasis::weeklyHoliday(qint64 minutesPerWeek, double weeks, const QString &wage) {
    return QStringLiteral("주휴 ") + hoursText(minutesPerWeek) + kTimes + count(weeks) +
           QStringLiteral("주") + kTimes + wage;
}

QString PayLineBasis::hoursWorked(qint64 minutes, const QString &wage) {
    return QStringLiteral("근로 ") + hoursText(minutes) + kTimes + wage;
}

QString PayLineBasis::daysWorked(qint64 minutesPerDay, double days, const QString &wage) {
    return hoursText(minutesPerDay) + kTimes + count(days) + QStringLiteral("일") + kTimes + wage;
}

// The two ratios are independent and multiply when both apply: 15 of 30 calendar days and 9 of 10
// scheduled days give the monthly amount × 15 ÷ 30 × 9 ÷ 10. With neither, the text is empty.
QString PayLineBasis::prorated(qint64 monthlyAmount, bool byCalendar, int employedDays,
                               int calendarDays, bool byWorkDays, double workDays,
                               double scheduledDays, double absentDays, double unpaidLeaveDays) {
    if (!byCalendar && !byWorkDays) return QString();
    QString text = QStringLiteral("월 ") + won(monthlyAmount);
    if (byCalendar) {
        text += kTimes + QStringLiteral("재직 ") + QString::number(employedDays) +
                QStringLiteral("일 ÷ ") + QString::number(calendarDays) + QStringLiteral("일");
    }
    if (byWorkDays) {
        text += kTimes + QStringLiteral("근무 ") + count(workDays) + QStringLiteral("일 ÷ 소정 ") +
                count(scheduledDays) + QStringLiteral("일");
        // Absence and unpaid leave only explain the ratio in brackets; they are not subtracted
        // from the days worked shown before them.
        QStringList missed;
        if (absentDays > 0)
            missed << QStringLiteral("결근 ") + count(absentDays) + QStringLiteral("일");
        if (unpaidLeaveDays > 0)
            missed << QStringLiteral("무급휴가 ") + count(unpaidLeaveDays) + QStringLiteral("일");
        if (!missed.isEmpty())
            text += QStringLiteral(" (") + missed.join(QStringLiteral(" · ")) + QLatin1Char(')');
    }
    return text;
}
