/*
 * Turns amounts, durations, dates and stored timestamps into display text. The functions keep no
 * changing state; minuteText() parses through storedTimestamp(), and won() adds its unit to
 * wonFormat().
 */
#include "utils/format.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

QString wonFormat(qint64 amount) {
    const bool negative = amount < 0;
    // Through unsigned so the most negative value does not overflow.
    quint64 magnitude = negative ? 0 - static_cast<quint64>(amount) : static_cast<quint64>(amount);
    QString digits = QString::number(magnitude);
    // Working from the right keeps the earlier positions valid after an insertion: "1234567" gets
    // commas at 4, then 1, and position 0 never gets one.
    for (int pos = digits.size() - 3; pos > 0; pos -= 3) {
        digits.insert(pos, QLatin1Char(','));
    }
    return negative ? QLatin1Char('-') + digits : digits;
}

QString won(qint64 amount) { return wonFormat(amount) + QStringLiteral("원"); }

QString hoursText(qint64 minutes) {
    // The sign is taken off first because division would leave it on both parts: -90 becomes "-"
    // and "1시간 30분".
    if (minutes < 0) return QLatin1Char('-') + hoursText(0 - minutes);
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    if (rest == 0) return QString::number(hours) + QStringLiteral("시간");
    const QString restText = QString::number(rest) + QStringLiteral("분");
    return hours == 0 ? restText : QString::number(hours) + QStringLiteral("시간 ") + restText;
}

QString yearMonth(int year, int month) {
    return QString::number(year) + QLatin1Char('.') +
           QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

QString realText(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // The exponent check keeps "1e-07" from becoming "1e-07.0"; the finite check does the same for
    // "inf" and "nan".
    if (std::isfinite(value) && !text.contains(QLatin1Char('.')) &&
        !text.contains(QLatin1Char('e'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

QString koreanDate(const QString &text) {
    // Only the start is anchored, so a time after the date is dropped: "2026-3-5 10:00" gives
    // "2026년 03월 05일".
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch()) return text;
    const auto pad = [](const QString &part) { return part.rightJustified(2, QLatin1Char('0')); };
    return match.captured(1) + QStringLiteral("년 ") + pad(match.captured(2)) +
           QStringLiteral("월 ") + pad(match.captured(3)) + QStringLiteral("일");
}

QDateTime storedTimestamp(const QString &text) {
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    return parsed.isValid() ? parsed : QDateTime::fromString(text, Qt::ISODate);
}

QString minuteText(const QString &timestamp) {
    const QDateTime parsed = storedTimestamp(timestamp.trimmed());
    // The fallback returns the text as it came, blanks included, not the trimmed copy.
    if (!parsed.isValid()) return timestamp;
    return parsed.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}
