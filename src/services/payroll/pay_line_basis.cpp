#include "services/payroll/pay_line_basis.h"

#include "utils/format.h"

#include <QLocale>
#include <QStringList>

namespace {

const QString kTimes = QStringLiteral(" × ");

QString wageText(const ExactFraction &wage) { return won(wage.rounded()); }

// A day or week count in its shortest form: 21, 20.5.
QString count(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

QString hourTerm(qint64 minutes, const ExactFraction &wage, const QString &factor) {
    return hoursText(minutes) + kTimes + wageText(wage) + kTimes + factor;
}

}  // namespace

QString PayLineBasis::premium(const QString &kind, qint64 minutes, const ExactFraction &wage,
                              const QString &factor) {
    if (minutes <= 0) return QString();
    return kind + QLatin1Char(' ') + hourTerm(minutes, wage, factor);
}

QString PayLineBasis::holidayWork(qint64 upToEightMinutes, qint64 beyondEightMinutes,
                                  const ExactFraction &wage) {
    QStringList terms;
    if (upToEightMinutes > 0) terms << hourTerm(upToEightMinutes, wage, QStringLiteral("1.5"));
    if (beyondEightMinutes > 0) terms << hourTerm(beyondEightMinutes, wage, QStringLiteral("2"));
    if (terms.isEmpty()) return QString();
    return QStringLiteral("휴일 ") + terms.join(QStringLiteral(" + "));
}

QString PayLineBasis::weeklyHoliday(qint64 minutesPerWeek, double weeks,
                                    const ExactFraction &wage) {
    return QStringLiteral("주휴 ") + hoursText(minutesPerWeek) + kTimes + count(weeks) +
           QStringLiteral("주") + kTimes + wageText(wage);
}

QString PayLineBasis::hoursWorked(qint64 minutes, const ExactFraction &wage) {
    return QStringLiteral("근로 ") + hoursText(minutes) + kTimes + wageText(wage);
}

QString PayLineBasis::daysWorked(qint64 minutesPerDay, double days, const ExactFraction &wage) {
    return hoursText(minutesPerDay) + kTimes + count(days) + QStringLiteral("일") + kTimes +
           wageText(wage);
}

QString PayLineBasis::prorated(qint64 monthlyAmount, bool byCalendar, int employedDays,
                               int calendarDays, bool byWorkDays, double workDays,
                               double scheduledDays) {
    if (!byCalendar && !byWorkDays) return QString();
    QString text = QStringLiteral("월 ") + won(monthlyAmount);
    if (byCalendar) {
        text += kTimes + QStringLiteral("재직 ") + QString::number(employedDays) +
                QStringLiteral("일 ÷ ") + QString::number(calendarDays) + QStringLiteral("일");
    }
    if (byWorkDays) {
        text += kTimes + QStringLiteral("근무 ") + count(workDays) + QStringLiteral("일 ÷ 소정 ") +
                count(scheduledDays) + QStringLiteral("일");
    }
    return text;
}
