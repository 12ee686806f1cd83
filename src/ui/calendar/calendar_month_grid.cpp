/*
 * Paints one month as a grid of day cells with event chips and reports clicks on days. The
 * constructor sorts the month's events by day number; painting, hit testing and size requests then
 * derive their geometry from the current width through CalendarCells. Width drives everything: it
 * sets cell size, text size, number of chips and finally the widget's own height. dayRect and
 * dayAt are each other's counterparts and must share the same origin and cell size.
 */
#include "ui/calendar/calendar_month_grid.h"

#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "ui/calendar/calendar_event_style.h"
#include "ui/components/color_opacity.h"
#include "ui/components/ui_fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Height of the weekday row. dayRect, dayAt, heightForWidth and paintEvent all start the day cells
// below it.
constexpr int kHeadHeight = 28;
constexpr double kPadX = 4;
constexpr double kPadTop = 5;
constexpr double kPadBottom = 4;
constexpr double kNumberGap = 3;
constexpr double kChipGap = 2;
constexpr int kMinCell = 36;

QString dateKey(const QDate &date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

// What is left for the chips below the day number.
double chipArea(double cellWidth) {
    // Subtracts exactly what paintEvent puts above the chips, so a change to the number disc or
    // the paddings there belongs here too. A cell 80 wide has a 12 pixel number and leaves 80 - 5
    // - 4 - 22 - 3 = 46.
    const double number = CalendarCells::numberSize(cellWidth);
    return CalendarCells::cellHeight(cellWidth) - kPadTop - kPadBottom - (10 + number) - kNumberGap;
}

}  // namespace

CalendarMonthGrid::CalendarMonthGrid(const std::vector<CalendarEvent> &events, const QDate &month,
                                     const QDate &selectedDate,
                                     std::function<void(const QDate &)> onDaySelected,
                                     QWidget *parent)
    : QWidget(parent), month_(QDate(month.year(), month.month(), 1)), selected_(selectedDate),
      onDaySelected_(std::move(onDaySelected)) {
    const QString prefix = month_.toString(QStringLiteral("yyyy-MM-"));
    for (const CalendarEvent &event : events) {
        // Only the first ten characters count, so a time after the date does not matter. Text that
        // isn't a real date, or lies in another month, is dropped without notice.
        const QString key = event.date.left(10);
        const QDate day = QDate::fromString(key, QStringLiteral("yyyy-MM-dd"));
        // Events keep their incoming order within a day, which decides the ones that get a chip
        // when space is short.
        if (day.isValid() && key.startsWith(prefix)) eventsByDay_[day.day()].push_back(event);
    }
    setCursor(Qt::PointingHandCursor);
    // The height is fixed by the width, so layouts that support it are told to ask heightForWidth.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int CalendarMonthGrid::leadingBlanks() const { return CalendarCells::leadingCells(month_); }

int CalendarMonthGrid::weekCount() const { return CalendarCells::weekCount(month_); }

double CalendarMonthGrid::cellWidth() const { return width() / 7.0; }

double CalendarMonthGrid::cellHeight() const { return CalendarCells::cellHeight(cellWidth()); }

int CalendarMonthGrid::slotsAt(double width) const {
    return CalendarCells::chipSlots(chipArea(width), CalendarCells::chipTextSize(width));
}

int CalendarMonthGrid::heightForWidth(int width) const {
    // Rounded up so the last row isn't cut, with one pixel to spare. At width 560 with 5 weeks
    // this is 28 + 400 + 1 = 429.
    return kHeadHeight +
           static_cast<int>(std::ceil(weekCount() * CalendarCells::cellHeight(width / 7.0))) + 1;
}

QSize CalendarMonthGrid::sizeHint() const { return {7 * 80, heightForWidth(7 * 80)}; }

QSize CalendarMonthGrid::minimumSizeHint() const {
    // Narrow cells are still 76 high, so the minimum for 5 weeks is 252 by 409.
    return {7 * kMinCell, heightForWidth(7 * kMinCell)};
}

QRect CalendarMonthGrid::dayRect(const QDate &day) const {
    // Days of other months get an empty rectangle, which chipsOf relies on as its check.
    if (!day.isValid() || day.year() != month_.year() || day.month() != month_.month()) {
        return {};
    }
    const int index = leadingBlanks() + day.day() - 1;
    const double cell = cellWidth();
    const double height = cellHeight();
    // Both edges are rounded from the exact position instead of adding a rounded width, so
    // neighbours meet without gaps or drift. At width 500 the first two columns run 0 to 71 and 71
    // to 143.
    const int left = static_cast<int>(std::lround(cell * (index % 7)));
    const int right = static_cast<int>(std::lround(cell * (index % 7 + 1)));
    const int top = kHeadHeight + static_cast<int>(std::lround(height * (index / 7)));
    const int bottom = kHeadHeight + static_cast<int>(std::lround(height * (index / 7 + 1)));
    return {left, top, right - left, bottom - top};
}

QDate CalendarMonthGrid::dayAt(const QPoint &point) const {
    if (point.y() < kHeadHeight || width() <= 0) {
        return {};
    }
    // Clamped so a point at or beyond the side edges still counts for the outer column.
    const int column = std::clamp(static_cast<int>(point.x() / cellWidth()), 0, 6);
    const int row = static_cast<int>((point.y() - kHeadHeight) / cellHeight());
    // Blank cells fall outside 1 to the month's length and yield an invalid date. With 3 leading
    // blanks, column 3 of the first row is day 1 and column 2 gives 0.
    const int day = row * 7 + column - leadingBlanks() + 1;
    return day >= 1 && day <= month_.daysInMonth() ? month_.addDays(day - 1) : QDate();
}

std::vector<CalendarChip> CalendarMonthGrid::chipsOf(const QDate &day) const {
    // The map is keyed by day number alone; without this check the 5th of another month would
    // return this month's chips.
    if (!dayRect(day).isValid()) return {};
    const auto found = eventsByDay_.find(day.day());
    return found == eventsByDay_.end() ? std::vector<CalendarChip>()
                                       : CalendarCells::chips(found->second, slotsAt(cellWidth()));
}

void CalendarMonthGrid::paintEvent(QPaintEvent *) {
    const AppColors &colors = AppColors::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString weekdays[] = {QStringLiteral("일"), QStringLiteral("월"), QStringLiteral("화"),
                                QStringLiteral("수"), QStringLiteral("목"), QStringLiteral("금"),
                                QStringLiteral("토")};
    painter.setFont(UiFonts::sized(12, QFont::DemiBold));
    const double cell = cellWidth();
    const double height = cellHeight();
    for (int i = 0; i < 7; ++i) {
        painter.setPen(i == 0 ? colors.danger : i == 6 ? colors.accent : colors.textMuted);
        painter.drawText(QRectF(cell * i, 0, cell, kHeadHeight), Qt::AlignCenter, weekdays[i]);
    }

    const QRectF gridRect(0.5, kHeadHeight + 0.5, width() - 1.0, weekCount() * height - 1.0);
    QPainterPath outline;
    outline.addRoundedRect(gridRect, 10, 10);
    // The clip keeps the cell tints inside the rounded corners. It is undone by restore() before
    // the border is drawn, which would otherwise lose its outer half.
    painter.save();
    painter.setClipPath(outline);

    const QString todayKey = dateKey(QDate::currentDate());
    const QString selectedKey = selected_.isValid() ? dateKey(selected_) : QString();
    const double numberSize = CalendarCells::numberSize(cell);
    const double chipSize = CalendarCells::chipTextSize(cell);
    const QFont chipFont = UiFonts::sized(chipSize, QFont::Bold);
    for (int day = 1; day <= month_.daysInMonth(); ++day) {
        const QDate date = month_.addDays(day - 1);
        const QRectF box = dayRect(date);
        const QString key = dateKey(date);
        const bool selected = key == selectedKey;
        // Today and the selected day both get the accent disc, but only the selected one is tinted
        // as a whole cell.
        const bool marked = selected || key == todayKey;
        const int weekday = date.dayOfWeek();
        const auto events = eventsByDay_.find(day);
        const bool holiday =
            events != eventsByDay_.end() &&
            std::any_of(events->second.begin(), events->second.end(), [](const CalendarEvent &e) {
                return e.kind == CalendarEventKind::holiday;
            });
        // The selection wins over the weekend tints. A holiday changes just the number's colour,
        // not the cell.
        if (selected) {
            painter.fillRect(box, withOpacity(colors.accent, 0.16));
        } else if (weekday == 7) {
            painter.fillRect(box, withOpacity(colors.danger, 0.04));
        } else if (weekday == 6) {
            painter.fillRect(box, withOpacity(colors.accent, 0.04));
        }

        const double disc = 10 + numberSize;
        const QRectF numberBox(box.center().x() - disc / 2, box.top() + kPadTop, disc, disc);
        if (marked) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colors.accent);
            painter.drawEllipse(numberBox);
            painter.setPen(AppTheme::foregroundFor(colors.accent));
        } else {
            painter.setPen(holiday || weekday == 7 ? colors.danger
                           : weekday == 6          ? colors.accent
                                                   : colors.text);
        }
        painter.setFont(UiFonts::sized(numberSize, marked ? QFont::ExtraBold : QFont::Medium));
        painter.drawText(numberBox, Qt::AlignCenter, QString::number(day));

        double y = numberBox.bottom() + kNumberGap;
        painter.setFont(chipFont);
        const QFontMetricsF metrics(chipFont);
        for (const CalendarChip &chip : chipsOf(date)) {
            // Each chip takes 2 + text size + 8 pixels, the same step chipSlots divides by.
            // Changing one without the other makes chips run out of the cell or leaves room
            // unused.
            y += kChipGap;
            const QRectF chipBox(box.left() + kPadX, y, box.width() - 2 * kPadX, chipSize + 8);
            const QColor tone =
                chip.kind ? CalendarEventStyle::color(*chip.kind) : colors.textFaint;
            QPainterPath pill;
            pill.addRoundedRect(chipBox, 5, 5);
            painter.fillPath(pill, withOpacity(tone, chip.isMore ? 0.08 : 0.16));
            painter.setPen(tone);
            // The 3 pixel inset on both sides equals the 6 taken from the width for eliding, so
            // shortened text fits its box.
            painter.drawText(chipBox.adjusted(3, 0, -3, 0), Qt::AlignCenter,
                             metrics.elidedText(chip.label, Qt::ElideRight, chipBox.width() - 6));
            y = chipBox.bottom();
        }
    }

    // The inner lines over the tints, then the outer border.
    painter.setPen(QPen(colors.borderStrong, 0.7));
    for (int c = 1; c < 7; ++c)
        painter.drawLine(QPointF(cell * c, gridRect.top()), QPointF(cell * c, gridRect.bottom()));
    for (int r = 1; r < weekCount(); ++r) {
        const double y = kHeadHeight + height * r;
        painter.drawLine(QPointF(0, y), QPointF(width(), y));
    }
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colors.border, 1));
    painter.drawPath(outline);
}

void CalendarMonthGrid::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Cells are as high as they are wide, so the height follows every change of width; not every
    // layout the panel stands in asks for the height for its width.
    const int wanted = heightForWidth(width());
    // Setting the height triggers another resize. The width is the same then, so the wanted height
    // matches and the recursion ends.
    if (minimumHeight() != wanted) setFixedHeight(wanted);
}

void CalendarMonthGrid::mouseReleaseEvent(QMouseEvent *event) {
    // Other buttons count as no day and go on to the base class, as do clicks on the weekday row,
    // on blank cells or without a callback.
    const QDate day =
        event->button() == Qt::LeftButton ? dayAt(event->position().toPoint()) : QDate();
    if (day.isValid() && onDaySelected_) {
        onDaySelected_(day);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
