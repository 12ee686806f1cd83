#pragma once

#include "models/calendar_event.h"

#include <QColor>
#include <QIcon>

// How a calendar event kind is shown: its icon and its colour in the current preset.
class CalendarEventStyle {
public:
    CalendarEventStyle() = delete;

    static QIcon icon(CalendarEventKind kind);
    static QColor color(CalendarEventKind kind);
};
