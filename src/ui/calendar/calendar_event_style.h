#pragma once

#include "models/calendar_event.h"

#include <QColor>
#include <QIcon>
#include <QString>

#include <vector>

// How a calendar event kind is shown: its label, icon and colour in the current preset.
class CalendarEventStyle {
public:
    CalendarEventStyle() = delete;

    static QIcon icon(CalendarEventKind kind);
    static QColor color(CalendarEventKind kind);
    static QString label(CalendarEventKind kind);
    // Every kind in legend order.
    static const std::vector<CalendarEventKind> &kinds();
};
