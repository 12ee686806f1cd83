/*
 * Reads typed won amounts and writes amounts and ratios with explicit signs, leaving digit
 * grouping to won().
 */
#include "utils/money_text.h"

#include "utils/format.h"

#include <QRegularExpression>

#include <cmath>

std::optional<qint64> parseWonText(const QString &text) {
    static const QRegularExpression signedDigits(QStringLiteral(R"(^[+-]?[0-9]+$)"));
    QString cleaned = text;
    cleaned.remove(QLatin1Char(','));
    cleaned = cleaned.trimmed();
    // The pattern decides the form before conversion, so an empty text or a decimal such as "1.5"
    // ends here.
    if (!signedDigits.match(cleaned).hasMatch()) return std::nullopt;
    bool ok = false;
    const qint64 amount = cleaned.toLongLong(&ok);
    // Digits alone can still exceed 64 bits: "9223372036854775808" passes the pattern and fails
    // here.
    if (!ok) return std::nullopt;
    return amount;
}

QString wonInputText(qint64 amount) { return QString::number(amount); }

QString signedWon(qint64 amount) {
    return amount < 0 ? QStringLiteral("-") + won(-amount) : QStringLiteral("+") + won(amount);
}

QString signedPercent(double ratio) {
    const double percent = std::abs(ratio) * 100.0;
    return (ratio >= 0 ? QStringLiteral("+") : QStringLiteral("-")) +
           QString::number(percent, 'f', 1) + QStringLiteral("%");
}
