#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// A typed amount of won: "," anywhere and blanks around it are ignored, then an optional sign
// and digits only ("1,500,000", " -20000 "). None for anything else, or beyond the range.
std::optional<qint64> parseWonText(const QString &text);
// Plain digits with a leading "-" for a negative amount: the form an amount field starts with.
QString wonInputText(qint64 amount);
// "+" or "-" and the amount in won: "+0원" for nothing, "-5,000원".
QString signedWon(qint64 amount);
// A ratio as a signed percentage with one decimal: 0.1234 "+12.3%", -0.05 "-5.0%", 0 "+0.0%".
QString signedPercent(double ratio);
