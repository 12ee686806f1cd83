#include "ui/components/date_picker_calendar.h"

#include "services/payroll/korean_holidays.h"
#include "theme/app_colors.h"
#include "ui/components/theme_follower.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QLocale>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QToolButton>

#include <algorithm>
#include <exception>

DatePickerCalendar::DatePickerCalendar(QWidget *parent) : QCalendarWidget(parent) {
    setObjectName(QStringLiteral("datePickerCalendar"));
    setLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
    setFirstDayOfWeek(Qt::Sunday);
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(false);
    // The calendar's own typing reads the locale's short date and sets nonsense; the field takes
    // the keyboard instead.
    setDateEditEnabled(false);

    // The year leads, as a Korean date is read: "2026년 3월".
    auto *year = findChild<QToolButton *>(QStringLiteral("qt_calendar_yearbutton"));
    auto *month = findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
    // The box is left bare: the calendar reads its text back as the year, and a suffix made
    // every typed year 0.
    yearEdit_ = findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit"));
    if (yearEdit_ != nullptr) yearEdit_->installEventFilter(this);
    if (year != nullptr && month != nullptr) {
        if (auto *bar = qobject_cast<QHBoxLayout *>(month->parentWidget()->layout())) {
            bar->removeWidget(year);
            bar->insertWidget(bar->indexOf(month), year);
        }
    }
    yearButton_ = year;
    const auto onPage = [this](int shownYear, int shownMonth) {
        for (int y = shownYear - 1; y <= shownYear + 1; ++y) markHolidays(y);
        nameYear();
        followPage(shownYear, shownMonth);
    };
    connect(this, &QCalendarWidget::currentPageChanged, this, onPage);
    ThemeFollower::attach(this, [this, onPage] {
        restyle();
        markedYears_.clear();
        setDateTextFormat(QDate(), QTextCharFormat());
        onPage(yearShown(), monthShown());
    });
}

void DatePickerCalendar::nameYear() {
    if (yearButton_ != nullptr) {
        yearButton_->setText(QString::number(yearShown()) + QStringLiteral("년"));
    }
}

void DatePickerCalendar::followPage(int shownYear, int shownMonth) {
    const QDate selected = selectedDate();
    if (!selected.isValid() || (selected.year() == shownYear && selected.month() == shownMonth)) {
        return;
    }
    // 확인 takes the selected day: it moves with the page, so what is confirmed is what is shown.
    const QDate first(shownYear, shownMonth, 1);
    const QDate day(shownYear, shownMonth, std::min(selected.day(), first.daysInMonth()));
    setSelectedDate(std::clamp(day, minimumDate(), maximumDate()));
}

bool DatePickerCalendar::eventFilter(QObject *watched, QEvent *event) {
    if (watched == yearEdit_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter takes the typed year, as leaving the box does, and stops here: passed
                // on, it would press the dialog's 확인 with the old page.
                yearEdit_->interpretText();
                Q_EMIT yearEdit_->editingFinished();
                return true;
            }
        } else if (event->type() == QEvent::Hide) {
            // The calendar names the year again after the box; it leaves off the "년".
            QTimer::singleShot(0, this, [this] { nameYear(); });
        }
    }
    return QCalendarWidget::eventFilter(watched, event);
}

void DatePickerCalendar::restyle() {
    const AppColors &colors = AppColors::current();
    // The navigation bar is drawn in the palette's highlight, which the presets do not keep
    // readable under the tool buttons' muted text; it gets the surface and the text colour.
    setStyleSheet(
        QStringLiteral("QWidget#qt_calendar_navigationbar { background-color: %1; }"
                       "QToolButton#qt_calendar_yearbutton, QToolButton#qt_calendar_monthbutton {"
                       " color: %2; font-weight: 700; padding: 6px 4px; }"
                       "QToolButton#qt_calendar_prevmonth, QToolButton#qt_calendar_nextmonth {"
                       " color: %2; }"
                       "QSpinBox#qt_calendar_yearedit { padding: 2px 4px; }"
                       // The days of the neighbouring months are drawn in the disabled text colour.
                       "QAbstractItemView#qt_calendar_calendarview:disabled { color: %3; }")
            .arg(colors.surfaceMuted.name(), colors.text.name(), colors.textFaint.name()));
    QTextCharFormat heading;
    heading.setForeground(colors.textMuted);
    heading.setFontWeight(QFont::DemiBold);
    setHeaderTextFormat(heading);
    // Saturday is an ordinary day on a Korean calendar.
    for (int day = Qt::Monday; day <= Qt::Saturday; ++day) {
        setWeekdayTextFormat(static_cast<Qt::DayOfWeek>(day), QTextCharFormat());
    }
    QTextCharFormat sunday;
    sunday.setForeground(colors.danger);
    setWeekdayTextFormat(Qt::Sunday, sunday);
}

void DatePickerCalendar::markHolidays(int year) {
    if (markedYears_.contains(year) || year < KoreanHolidays::kFirstYear ||
        year > KoreanHolidays::kLastYear) {
        return;
    }
    markedYears_.append(year);
    QList<KoreanHoliday> holidays;
    try {
        holidays = KoreanHolidays::forYear(year);
    } catch (const std::exception &) {
        return;  // a year without a holiday table shows its days plain
    }
    QTextCharFormat holiday;
    holiday.setForeground(AppColors::current().danger);
    holiday.setFontWeight(QFont::Bold);
    for (const KoreanHoliday &day : holidays) {
        holiday.setToolTip(day.name);
        setDateTextFormat(KoreanHolidays::parseYmd(day.date), holiday);
    }
}
