/*
 * Works out the sizes of a month grid from the cell width alone and turns a day's events into
 * short chip texts. The grid widget asks for cell and text sizes first, derives the number of chip
 * slots from them, and then has chips() fill those slots. Nothing here keeps state, so the same
 * input gives the same layout for measuring and for painting.
 */
#include "ui/calendar/calendar_cells.h"

#include "models/code_labels.h"

#include <algorithm>
#include <cmath>

int CalendarCells::leadingCells(const QDate &month) {
    // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0 and leaves the others.
    return QDate(month.year(), month.month(), 1).dayOfWeek() % 7;
}

int CalendarCells::weekCount(const QDate &month) {
    // Adding 6 rounds up to whole weeks: 31 days after 6 blanks give 43 / 7 = 6, and 28 days
    // without blanks give 34 / 7 = 4.
    return (leadingCells(month) + month.daysInMonth() + 6) / 7;
}

double CalendarCells::cellHeight(double cellWidth) { return std::max(cellWidth, kMinCellHeight); }

double CalendarCells::numberSize(double cellWidth) {
    return std::clamp(cellWidth * 0.15, 12.0, 15.0);
}

double CalendarCells::chipTextSize(double cellWidth) {
    return std::clamp(cellWidth * 0.11, 9.0, 11.5);
}

int CalendarCells::chipSlots(double chipAreaHeight, double chipTextSize) {
    // The 10 must match what the grid paints around the text, a 2 pixel gap and 8 pixels of chip
    // padding. An area of 46 with text size 9 gives 46 / 19, so 2 chips.
    const double per = chipTextSize + 10;
    if (per <= 0) return 0;
    return std::clamp(static_cast<int>(std::floor(chipAreaHeight / per)), 0, 3);
}

std::vector<CalendarChip> CalendarCells::chips(const std::vector<CalendarEvent> &dayEvents,
                                               int slots) {
    std::vector<CalendarChip> out;
    if (slots <= 0 || dayEvents.empty()) return out;
    const int count = static_cast<int>(dayEvents.size());
    // On overflow one slot is given up for the counter: 5 events in 3 slots show 2 chips and "+3",
    // and 2 events in 1 slot show just "+2".
    const int shown = count <= slots ? count : slots - 1;
    for (int i = 0; i < shown; ++i) {
        out.push_back({calendarChipLabel(dayEvents[i]), dayEvents[i].kind, false});
    }
    if (count > slots)
        out.push_back({QStringLiteral("+%1").arg(count - shown), std::nullopt, true});
    return out;
}

QString calendarChipLabel(const CalendarEvent &event) {
    const auto replacedOnce = [&](const QString &from, const QString &to) {
        QString title = event.title;
        const qsizetype at = title.indexOf(from);
        // Replaces the first match only; a title without the phrase stays as it is.
        if (at >= 0) title.replace(at, from.size(), to);
        return title;
    };
    switch (event.kind) {
    case CalendarEventKind::payday:
        return QStringLiteral("급여");
    case CalendarEventKind::periodEnd:
        return QStringLiteral("마감");
    case CalendarEventKind::contractEnd:
        return replacedOnce(QStringLiteral(" 계약 만료"), QStringLiteral(" 만료"));
    case CalendarEventKind::probationEnd:
        return replacedOnce(QStringLiteral(" 수습 종료"), QStringLiteral(" 수습"));
    default:
        return event.title;
    }
}

QString calendarEventNote(const CalendarEvent &event) {
    const QString detail = event.detail.value_or(QString());
    const QString status = event.status.value_or(QString());
    QString statusText;
    if (!status.isEmpty()) {
        // The meaning of the status code depends on the kind, so each group has its own label
        // lookup. Other kinds show the status unchanged.
        switch (event.kind) {
        case CalendarEventKind::payday:
        case CalendarEventKind::periodEnd:
            statusText = periodStatusLabel(status);
            break;
        case CalendarEventKind::contractEnd:
            statusText = contractTypeLabel(status);
            break;
        default:
            statusText = status;
        }
    }
    if (detail.isEmpty()) return statusText;
    if (statusText.isEmpty()) return detail;
    return detail + QStringLiteral("  ·  ") + statusText;
}
