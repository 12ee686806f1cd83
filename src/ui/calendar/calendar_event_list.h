#pragma once

#include "models/calendar_event.h"

#include <QFrame>
#include <QString>

#include <vector>

// A card with a title and one line per event (an icon by kind, the title and the note), or the
// empty text when there is none. With `showDate` each note starts with the event's date.
class CalendarEventList : public QFrame {
    Q_OBJECT

public:
    CalendarEventList(const QString &title, std::vector<CalendarEvent> events,
                      const QString &emptyText, bool showDate, QWidget *parent = nullptr);

    QString title() const { return title_; }
    const std::vector<CalendarEvent> &events() const { return events_; }

    // The line under an event's title: the detail, after the date with `showDate`.
    static QString note(const CalendarEvent &event, bool showDate);

private:
    QString title_;
    std::vector<CalendarEvent> events_;
};
