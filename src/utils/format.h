#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// Digits grouped by three with ",", no unit ("#,###").
QString wonFormat(qint64 amount);
// "1,234,567원".
QString won(qint64 amount);
// Minutes as hours and minutes, the way pay documents state time: "6시간", "1시간 30분", "45분";
// no time at all is "0시간". A negative count keeps its sign in front.
QString hoursText(qint64 minutes);
// "2026.03".
QString yearMonth(int year, int month);
// A real in its shortest form with at least one decimal digit: 3 reads "3.0", 2.5 reads "2.5",
// 1e-07 stays as it is. A value that is not finite gets no digit added.
QString realText(double value);
// A text that begins with a date becomes "2026년 03월 05일"; other text is returned unchanged.
QString koreanDate(const QString &text);
// A stored timestamp, with or without milliseconds ("2026-12-19T04:05:12.345"); an invalid
// date-time for any other text.
QDateTime storedTimestamp(const QString &text);
// A stored timestamp ("2026-12-19T04:05:12.345") to the minute: "2026-12-19 04:05". A text that
// is no timestamp is returned unchanged.
QString minuteText(const QString &timestamp);
