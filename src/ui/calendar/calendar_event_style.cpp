#include "ui/calendar/calendar_event_style.h"

#include "theme/app_colors.h"
#include "ui/dashboard/dashboard_icons.h"

QIcon CalendarEventStyle::icon(CalendarEventKind kind) {
    switch (kind) {
    case CalendarEventKind::payday: return DashboardIcons::icon(DashboardIcon::banknotes);
    case CalendarEventKind::periodEnd: return DashboardIcons::icon(DashboardIcon::calendar);
    case CalendarEventKind::holiday: return DashboardIcons::icon(DashboardIcon::flag);
    case CalendarEventKind::leave: return DashboardIcons::icon(DashboardIcon::leave);
    case CalendarEventKind::contractEnd: return DashboardIcons::icon(DashboardIcon::document);
    case CalendarEventKind::hire: return DashboardIcons::icon(DashboardIcon::personAdd);
    case CalendarEventKind::probationEnd: return DashboardIcons::icon(DashboardIcon::badge);
    }
    return DashboardIcons::icon(DashboardIcon::calendar);
}

QColor CalendarEventStyle::color(CalendarEventKind kind) {
    const AppColors &colors = AppColors::current();
    switch (kind) {
    case CalendarEventKind::payday: return colors.success;
    case CalendarEventKind::periodEnd: return colors.textMuted;
    case CalendarEventKind::holiday: return colors.danger;
    case CalendarEventKind::leave: return colors.warning;
    case CalendarEventKind::contractEnd: return colors.accent;
    case CalendarEventKind::hire: return colors.accent;
    case CalendarEventKind::probationEnd: return colors.warning;
    }
    return colors.accent;
}
