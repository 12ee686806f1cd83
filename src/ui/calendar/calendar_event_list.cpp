/*
 * Builds a card of event rows once, in the constructor. The title comes first, then either an
 * empty state or one row per event, with icon and colour taken from the event's kind and the
 * second line from note(). Colours are read from the current preset while building and are fixed
 * in the labels, so this code does not recolour a card that already exists.
 */
#include "ui/calendar/calendar_event_list.h"

#include "theme/app_colors.h"
#include "ui/calendar/calendar_cells.h"
#include "ui/calendar/calendar_event_style.h"
#include "ui/components/color_opacity.h"
#include "ui/components/component_icons.h"
#include "ui/components/empty_state.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/plain_label.h"
#include "utils/format.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// The events are moved into events_, so the body has to read the member; the parameter is no
// longer usable there.
CalendarEventList::CalendarEventList(const QString &title, std::vector<CalendarEvent> events,
                                     const QString &emptyText, bool showDate, QWidget *parent)
    : QFrame(parent), title_(title), events_(std::move(events)) {
    const AppColors &colors = AppColors::current();
    setProperty("frameRole", QStringLiteral("card"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);
    column->addWidget(plainLabel(title_, UiFonts::body(QFont::Bold), colors.text, this));
    if (events_.empty()) {
        column->addWidget(new EmptyState(ComponentIcons::calendar(), emptyText, std::nullopt,
                                         nullptr, true, this));
        return;
    }
    for (const CalendarEvent &event : events_) {
        // Created without a parent; addLayout below hands it to the column. The labels belong to
        // the card itself.
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        const QColor tone = CalendarEventStyle::color(event.kind);
        auto *icon = new QLabel(this);
        icon->setFixedSize(32, 32);
        icon->setAlignment(Qt::AlignCenter);
        // Drawn for the screen's pixel ratio so the 18 pixel icon stays sharp in its 32 pixel
        // tile.
        icon->setPixmap(ComponentIcons::tinted(CalendarEventStyle::icon(event.kind), 18, tone,
                                               devicePixelRatioF()));
        // The HexArgb form keeps the 14% opacity; the plain colour name would drop the alpha and
        // paint a solid tile.
        icon->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 9px; }")
                                .arg(withOpacity(tone, 0.14).name(QColor::HexArgb)));
        row->addWidget(icon, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(
            plainLabel(event.title, UiFonts::sized(13.5, QFont::DemiBold), colors.text, this));
        const QString line = note(event, showDate);
        // An event without a note gets no second label, so no blank line is left under its title.
        if (!line.isEmpty()) {
            texts->addWidget(plainLabel(line, UiFonts::sized(12), colors.textMuted, this));
        }
        row->addLayout(texts, 1);
        column->addLayout(row);
    }
}

// Collects only non-empty parts, so the separator never stands at either end. It is the one
// calendarEventNote uses, so a date, a detail and a status read as one evenly divided line.
QString CalendarEventList::note(const CalendarEvent &event, bool showDate) {
    QStringList parts;
    if (showDate) parts << koreanDate(event.date);
    const QString eventNote = calendarEventNote(event);
    if (!eventNote.isEmpty()) parts << eventNote;
    return parts.join(QStringLiteral("  ·  "));
}
