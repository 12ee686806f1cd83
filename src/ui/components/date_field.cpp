#include "ui/components/date_field.h"

#include "ui/components/component_icons.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QRegularExpression>

DateField::DateField(const QString &label, const QString &text,
                     std::function<void(const QString &)> onChanged, bool allowClear, bool required,
                     QWidget *parent)
    : PickerField(label, text, allowClear, ComponentIcons::calendar(), QStringLiteral("달력"),
                  parent),
      onChanged_(std::move(onChanged)), required_(required) {}

void DateField::clear() {
    PickerField::clear();
    if (onChanged_) {
        onChanged_(QString());
    }
}

void DateField::pick(const QDate &date) {
    const QString formatted = format(date);
    setText(formatted);
    if (onChanged_) {
        onChanged_(formatted);
    }
}

void DateField::openPicker() {
    const QDate today = QDate::currentDate();
    auto *calendar = new QCalendarWidget;
    calendar->setDateRange(firstSelectableDate(), lastSelectableDate(today));
    calendar->setSelectedDate(initialPickerDate(text(), today));
    calendar->setGridVisible(false);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // A double-click or Enter on a day picks it at once.
    connect(calendar, &QCalendarWidget::activated, calendar, [calendar] {
        if (auto *dialog = qobject_cast<QDialog *>(calendar->window())) {
            dialog->accept();
        }
    });
    runPicker(calendar, [this, calendar] { pick(calendar->selectedDate()); });
}

QString DateField::validate() {
    const QString message = validationMessage(text(), required_);
    setError(message);
    return message;
}

QString DateField::format(const QDate &date) {
    return QString::number(date.year()) + QLatin1Char('-') +
           QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')) + QLatin1Char('-') +
           QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
}

std::optional<QDate> DateField::parse(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    // ISO-8601 dates, extended or basic, optionally followed by a time of day and a zone.
    static const QRegularExpression iso(
        QStringLiteral("^(\\d{4})(-?)(\\d\\d)\\2(\\d\\d)"
                       "(?:[T "
                       "](\\d\\d)(?::?(\\d\\d)(?::?(\\d\\d)(?:[.,]\\d+)?)?)?\\s?(?:Z|z|[+-]\\d\\d(?"
                       "::?\\d\\d)?)?)?$"));
    const QRegularExpressionMatch match = iso.match(trimmed);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QDate date(match.captured(1).toInt(), match.captured(3).toInt(),
                     match.captured(4).toInt());
    if (!date.isValid()) {
        return std::nullopt;
    }
    if (match.hasCaptured(5)) {
        const int hour = match.captured(5).toInt();
        const int minute = match.hasCaptured(6) ? match.captured(6).toInt() : 0;
        const int second = match.hasCaptured(7) ? match.captured(7).toInt() : 0;
        if (hour > 23 || minute > 59 || second > 59) {
            return std::nullopt;
        }
    }
    return date;
}

QDate DateField::firstSelectableDate() { return QDate(1990, 1, 1); }

QDate DateField::lastSelectableDate(const QDate &today) { return QDate(today.year() + 12, 12, 31); }

QDate DateField::initialPickerDate(const QString &text, const QDate &today) {
    const QDate wanted = parse(text).value_or(today);
    return std::clamp(wanted, firstSelectableDate(), lastSelectableDate(today));
}

QString DateField::validationMessage(const QString &text, bool required) {
    if (required && text.trimmed().isEmpty()) {
        return QStringLiteral("필수");
    }
    return QString();
}
