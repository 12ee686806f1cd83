/*
 * Builds the card for one month in the constructor and leaves all later changes to its owner. The
 * buttons and the grid report through the two callbacks and nothing here redraws for another
 * month. The button handlers test a callback before calling it, so an empty one makes the click do
 * nothing.
 */
#include "ui/calendar/calendar_panel.h"

#include "theme/app_colors.h"
#include "ui/calendar/calendar_legend.h"
#include "ui/calendar/calendar_month_grid.h"
#include "ui/components/plain_label.h"
#include "ui/components/ui_fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CalendarPanel::CalendarPanel(const std::vector<CalendarEvent> &events, const QDate &month,
                             std::function<void(const QDate &)> onMonthChanged,
                             const QDate &selectedDate,
                             std::function<void(const QDate &)> onDaySelected, QWidget *parent)
    : QFrame(parent) {
    const AppColors &colors = AppColors::current();
    // Any day of the month may be passed: 2024-03-31 becomes 2024-03-01, so the previous button
    // reports 2024-02-01 and the next one 2024-04-01.
    const QDate first(month.year(), month.month(), 1);
    setObjectName(QStringLiteral("calendarPanel"));
    setProperty("frameRole", QStringLiteral("card"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);

    auto *header = new QHBoxLayout;
    header->setSpacing(4);
    header->addWidget(plainLabel(QStringLiteral("%1년 %2월").arg(first.year()).arg(first.month()),
                                 UiFonts::mediumTitle(QFont::Bold), colors.text, this),
                      1, Qt::AlignVCenter);
    const auto textButton = [this](const QString &text) {
        auto *button = new QPushButton(text, this);
        button->setProperty("variant", QStringLiteral("text"));
        return button;
    };
    previous_ = textButton(QStringLiteral("이전 달"));
    next_ = textButton(QStringLiteral("다음 달"));
    today_ = textButton(QStringLiteral("오늘"));
    header->addWidget(previous_);
    header->addWidget(today_);
    header->addWidget(next_);
    column->addLayout(header);
    connect(previous_, &QPushButton::clicked, this, [onMonthChanged, first] {
        if (onMonthChanged) onMonthChanged(first.addMonths(-1));
    });
    connect(next_, &QPushButton::clicked, this, [onMonthChanged, first] {
        if (onMonthChanged) onMonthChanged(first.addMonths(1));
    });
    // The date is read on the click, so a panel left open past midnight goes to the new day. The
    // month is reported before the day.
    connect(today_, &QPushButton::clicked, this, [onMonthChanged, onDaySelected] {
        const QDate today = QDate::currentDate();
        if (onMonthChanged) onMonthChanged(QDate(today.year(), today.month(), 1));
        if (onDaySelected) onDaySelected(today);
    });

    // Must come after the handler above has copied onDaySelected: the move may leave the parameter
    // empty, and a copy taken later could then report no day.
    grid_ = new CalendarMonthGrid(events, first, selectedDate, std::move(onDaySelected), this);
    column->addWidget(grid_);
    legend_ = new CalendarLegend(this);
    column->addWidget(legend_);
}
