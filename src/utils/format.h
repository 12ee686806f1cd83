#pragma once

#include <QString>
#include <QtGlobal>

// Digits grouped by three with ",", no unit ("#,###").
QString wonFormat(qint64 amount);
// "1,234,567원".
QString won(qint64 amount);
// "2026.03".
QString yearMonth(int year, int month);
// A text that begins with a date becomes "2026년 03월 05일"; other text is returned unchanged.
QString koreanDate(const QString &text);
