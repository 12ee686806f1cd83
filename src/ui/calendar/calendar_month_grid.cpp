#include "ui/calendar/calendar_month_grid.h"

#include "theme/app_colors.h"
#include "ui/calendar/calendar_event_style.h"
#include "ui/components/color_opacity.h"
#include "ui/components/ui_fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int kHeadHeight = 28;
constexpr int kRowHeight = 52;
constexpr int kMinCell = 36;
constexpr int kDotsShown = 4;

}  // namespace

CalendarMonthGrid::CalendarMonthGrid(const std::vector<CalendarEvent> &events, const QDate &month,
                                     const QDate &selectedDate, std::function<void(const QDate &)> onDaySelected,
                                     QWidget *parent)
    : QWidget(parent),
      month_(QDate(month.year(), month.month(), 1)),
      selected_(selectedDate),
      onDaySelected_(std::move(onDaySelected)) {
    for (const CalendarEvent &event : events) {
        const QDate day = QDate::fromString(event.date.left(10), QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid() || day.year() != month_.year() || day.month() != month_.month()) {
            continue;
        }
        std::vector<CalendarEventKind> &kinds = kindsByDay_[day.day()];
        if (std::find(kinds.begin(), kinds.end(), event.kind) == kinds.end()) {
            kinds.push_back(event.kind);
        }
    }
    for (auto &entry : kindsByDay_) {
        std::sort(entry.second.begin(), entry.second.end());
    }
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int CalendarMonthGrid::leadingBlanks() const { return month_.dayOfWeek() % 7; }

int CalendarMonthGrid::weekCount() const { return (leadingBlanks() + month_.daysInMonth() + 6) / 7; }

double CalendarMonthGrid::cellWidth() const { return width() / 7.0; }

int CalendarMonthGrid::heightForWidth(int) const { return kHeadHeight + weekCount() * kRowHeight; }

QSize CalendarMonthGrid::sizeHint() const { return {7 * 56, heightForWidth(0)}; }

QSize CalendarMonthGrid::minimumSizeHint() const { return {7 * kMinCell, heightForWidth(0)}; }

QRect CalendarMonthGrid::dayRect(const QDate &day) const {
    if (!day.isValid() || day.year() != month_.year() || day.month() != month_.month()) {
        return {};
    }
    const int index = leadingBlanks() + day.day() - 1;
    const double cell = cellWidth();
    const int left = static_cast<int>(std::lround(cell * (index % 7)));
    const int right = static_cast<int>(std::lround(cell * (index % 7 + 1)));
    return {left, kHeadHeight + (index / 7) * kRowHeight, right - left, kRowHeight};
}

QDate CalendarMonthGrid::dayAt(const QPoint &point) const {
    if (point.y() < kHeadHeight || width() <= 0) {
        return {};
    }
    const int column = std::clamp(static_cast<int>(point.x() / cellWidth()), 0, 6);
    const int row = (point.y() - kHeadHeight) / kRowHeight;
    const int day = row * 7 + column - leadingBlanks() + 1;
    return day >= 1 && day <= month_.daysInMonth() ? month_.addDays(day - 1) : QDate();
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
    for (int i = 0; i < 7; ++i) {
        painter.setPen(i == 0 ? colors.danger : colors.textMuted);
        painter.drawText(QRectF(cell * i, 0, cell, kHeadHeight), Qt::AlignCenter, weekdays[i]);
    }
    const QDate today = QDate::currentDate();
    for (int day = 1; day <= month_.daysInMonth(); ++day) {
        const QDate date = month_.addDays(day - 1);
        const QRectF box = QRectF(dayRect(date)).adjusted(2, 2, -2, -2);
        const auto kinds = kindsByDay_.find(day);
        const bool holiday = kinds != kindsByDay_.end() &&
                             std::find(kinds->second.begin(), kinds->second.end(), CalendarEventKind::holiday) !=
                                 kinds->second.end();
        QPainterPath shape;
        shape.addRoundedRect(box, 8, 8);
        painter.setBrush(Qt::NoBrush);
        if (date == selected_) {
            painter.fillPath(shape, withOpacity(colors.accent, 0.16));
            painter.setPen(QPen(colors.accent, 1.5));
            painter.drawPath(shape);
        } else if (date == today) {
            painter.setPen(QPen(withOpacity(colors.accent, 0.6), 1));
            painter.drawPath(shape);
        }
        const bool sunday = date.dayOfWeek() == 7;
        painter.setPen(sunday || holiday ? colors.danger : colors.text);
        painter.setFont(UiFonts::sized(13, date == today ? QFont::ExtraBold : QFont::Normal));
        painter.drawText(box.adjusted(0, 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QString::number(day));
        if (kinds == kindsByDay_.end()) {
            continue;
        }
        const int shown = std::min<int>(kDotsShown, static_cast<int>(kinds->second.size()));
        const double dot = 6;
        const double gap = 3;
        double x = box.center().x() - (shown * dot + (shown - 1) * gap) / 2;
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < shown; ++i) {
            painter.setBrush(CalendarEventStyle::color(kinds->second[i]));
            painter.drawEllipse(QRectF(x, box.bottom() - 12, dot, dot));
            x += dot + gap;
        }
    }
}

void CalendarMonthGrid::mouseReleaseEvent(QMouseEvent *event) {
    const QDate day = event->button() == Qt::LeftButton ? dayAt(event->position().toPoint()) : QDate();
    if (day.isValid() && onDaySelected_) {
        onDaySelected_(day);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
