/*
 * Decides by event kind which icon, colour and name the calendar shows, so that grid, list and
 * legend agree. Each lookup is a switch over the kind with a fallback after it, and kinds() sets
 * the order in which the legend lists them. A new kind has to be added to each switch and to
 * kinds().
 */
#include "ui/calendar/calendar_event_style.h"

#include "theme/app_colors.h"
#include "ui/components/dashboard_icons.h"

QIcon CalendarEventStyle::icon(CalendarEventKind kind) {
    // The switch has no default branch, so a compiler that warns about unhandled enum values can
    // point out a missing kind. The return after it serves values outside the listed ones.
    switch (kind) {
    case CalendarEventKind::payday:
        return DashboardIcons::icon(DashboardIcon::banknotes);
    case CalendarEventKind::periodEnd:
        return DashboardIcons::icon(DashboardIcon::calendar);
    case CalendarEventKind::holiday:
        return DashboardIcons::icon(DashboardIcon::flag);
    case CalendarEventKind::leave:
        return DashboardIcons::icon(DashboardIcon::leave);
    case CalendarEventKind::contractEnd:
        return DashboardIcons::icon(DashboardIcon::document);
    case CalendarEventKind::hire:
        return DashboardIcons::icon(DashboardIcon::personAdd);
    case CalendarEventKind::probationEnd:
        return DashboardIcons::icon(DashboardIcon::badge);
    }
    return DashboardIcons::icon(DashboardIcon::calendar);
}

// Reads the preset at the time of the call. A caller that stores the result, for example in a
// style sheet, keeps the old colour after a preset change until it asks again.
QColor CalendarEventStyle::color(CalendarEventKind kind) {
    const AppColors &colors = AppColors::current();
    // The last three stay the same under every preset.
    switch (kind) {
    case CalendarEventKind::payday:
        return colors.success;
    case CalendarEventKind::periodEnd:
        return colors.accent;
    case CalendarEventKind::holiday:
        return colors.danger;
    case CalendarEventKind::leave:
        return colors.warning;
    case CalendarEventKind::contractEnd:
        return QColor(0x9B, 0x6B, 0xEA);
    case CalendarEventKind::hire:
        return QColor(0x3A, 0xA7, 0xC7);
    case CalendarEventKind::probationEnd:
        return QColor(0xB0, 0x8A, 0x3A);
    }
    // Same as for a period end, and icon() falls back to that kind's calendar icon too, so an
    // unlisted kind looks like one.
    return colors.accent;
}

QString CalendarEventStyle::label(CalendarEventKind kind) {
    switch (kind) {
    case CalendarEventKind::payday:
        return QStringLiteral("급여 지급일");
    case CalendarEventKind::periodEnd:
        return QStringLiteral("급여 마감");
    case CalendarEventKind::holiday:
        return QStringLiteral("공휴일");
    case CalendarEventKind::leave:
        return QStringLiteral("휴가");
    case CalendarEventKind::contractEnd:
        return QStringLiteral("계약 만료");
    case CalendarEventKind::hire:
        return QStringLiteral("입사");
    case CalendarEventKind::probationEnd:
        return QStringLiteral("수습 종료");
    }
    // An unlisted kind has an empty name here, although it still gets an icon and a colour.
    return {};
}

// Written by hand and not derived from the enum: a kind left out here is missing from the legend
// even when the switches above handle it. The list is built once, so the reference stays valid.
const std::vector<CalendarEventKind> &CalendarEventStyle::kinds() {
    static const std::vector<CalendarEventKind> all{
        CalendarEventKind::payday,      CalendarEventKind::periodEnd,   CalendarEventKind::holiday,
        CalendarEventKind::leave,       CalendarEventKind::contractEnd, CalendarEventKind::hire,
        CalendarEventKind::probationEnd};
    return all;
}
