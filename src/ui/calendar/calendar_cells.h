#pragma once

#include "models/calendar_event.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// One chip of a day cell: an event's label in its kind's colour, or the overflow chip "+N".
struct CalendarChip {
    QString label;
    std::optional<CalendarEventKind> kind;  // none for the overflow chip
    bool isMore = false;

    bool operator==(const CalendarChip &) const = default;
};

// The arithmetic of the month grid, apart from any painting.
class CalendarCells {
public:
    CalendarCells() = delete;

    static constexpr double kMinCellHeight = 76;

    // Empty cells before the 1st, Sunday = 0 .. Saturday = 6.
    static int leadingCells(const QDate &month);
    // 4, 5 or 6.
    static int weekCount(const QDate &month);
    // The cell width when it is at least 76, else 76.
    static double cellHeight(double cellWidth);
    static double numberSize(double cellWidth);
    static double chipTextSize(double cellWidth);
    // How many chips fit in the chip area, 0 to 3.
    static int chipSlots(double chipAreaHeight, double chipTextSize);
    // The chips of a day's events in their order, the last slot turned into "+N" when they do not
    // fit.
    static std::vector<CalendarChip> chips(const std::vector<CalendarEvent> &dayEvents, int slots);
};

// The chip text of an event: "급여" and "마감" for pay days and month ends, the titles of
// contract and probation ends shortened, otherwise the title.
QString calendarChipLabel(const CalendarEvent &event);
// The detail and the status label, joined by "  ·  " (either alone; empty when both are).
QString calendarEventNote(const CalendarEvent &event);
