#pragma once

#include <QString>

#include <optional>

// Events of one date are sorted in this order, and the legend lists the kinds so.
enum class CalendarEventKind {
    payday,
    periodEnd,
    holiday,
    leave,
    contractEnd,
    hire,
    probationEnd,
};

// One entry of the calendar.
struct CalendarEvent {
    QString date;
    CalendarEventKind kind = CalendarEventKind::payday;
    QString title;
    std::optional<QString> detail;
    std::optional<QString> status;  // pay month status, or the contract type of a contract end
};
