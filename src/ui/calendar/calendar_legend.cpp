/*
 * Lays out one row of coloured dots and names, one pair per entry of CalendarEventStyle::kinds().
 * Colours are fixed when the row is built.
 */
#include "ui/calendar/calendar_legend.h"

#include "theme/app_colors.h"
#include "ui/calendar/calendar_event_style.h"
#include "ui/components/plain_label.h"
#include "ui/components/ui_fonts.h"

#include <QHBoxLayout>
#include <QLabel>

CalendarLegend::CalendarLegend(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("calendarLegend"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 0);
    row->setSpacing(6);
    for (const CalendarEventKind kind : CalendarEventStyle::kinds()) {
        auto *dot = new QLabel(this);
        dot->setFixedSize(8, 8);
        // A radius of half the 8 pixel side turns the square label into a circle.
        dot->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 4px; }")
                               .arg(CalendarEventStyle::color(kind).name(QColor::HexArgb)));
        row->addWidget(dot, 0, Qt::AlignVCenter);
        QLabel *label = plainLabel(CalendarEventStyle::label(kind), UiFonts::sized(11.5),
                                   AppColors::current().textMuted, this);
        label->setWordWrap(false);
        // labels() finds the texts by this name. The dots are QLabels too and would otherwise show
        // up there as empty entries.
        label->setObjectName(QStringLiteral("legendLabel"));
        row->addWidget(label);
        row->addSpacing(6);
    }
    // Takes up the spare width so the pairs stay together on the left.
    row->addStretch(1);
}

QStringList CalendarLegend::labels() const {
    QStringList out;
    for (const QLabel *label : findChildren<QLabel *>(QStringLiteral("legendLabel")))
        out << label->text();
    return out;
}
