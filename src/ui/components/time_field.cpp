/*
 * Keeps a clock time as the field's text and converts it at the borders: parse reads it to open
 * the picker, and format writes the picked time back.
 */
#include "ui/components/time_field.h"

#include "ui/components/component_icons.h"

#include <QStringList>
#include <QTimeEdit>

TimeField::TimeField(const QString &label, const QString &text, bool allowClear, QWidget *parent)
    : PickerField(label, text, allowClear, ComponentIcons::clock(), QStringLiteral("시각"),
                  parent) {}

void TimeField::pick(const QTime &time) { setText(format(time)); }

void TimeField::setPickerStart(const QString &hm) {
    // Text that does not parse leaves the earlier start in place.
    if (const auto time = parse(hm)) pickerStart_ = *time;
}

void TimeField::openPicker() {
    auto *clock = new QTimeEdit;
    clock->setDisplayFormat(QStringLiteral("HH:mm"));
    clock->setTime(initialPickerTime(text(), pickerStart_));
    runPicker(clock, [this, clock] { pick(clock->time()); });
}

std::optional<QTime> TimeField::parse(const QString &text) {
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    // Parts after the minutes are ignored, so "9:05:30" gives 9:05, while "9" alone gives no time.
    if (parts.size() < 2) {
        return std::nullopt;
    }
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts.at(0).toInt(&hourOk);
    const int minute = parts.at(1).toInt(&minuteOk);
    // The hour stops at 23, so "24:00" is rejected.
    if (!hourOk || !minuteOk || hour < 0 || hour > 23 || minute < 0 || minute > 59) {
        return std::nullopt;
    }
    return QTime(hour, minute);
}

QTime TimeField::initialPickerTime(const QString &text, const QTime &start) {
    return parse(text).value_or(start);
}

QString TimeField::format(const QTime &time) {
    return QStringLiteral("%1:%2")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}
