/*
 * Takes a date typed by hand or chosen in a calendar and reports it as YYYY-MM-DD through
 * onChanged_. Typed text must get past typedRefusal before readTyped turns it into a date; both
 * ways then end in pick, which sets the text and calls back. Stored text is read by the looser
 * parse, which also allows a time of day, so validationMessage tries that before the typing rules.
 * A form being saved calls anyRefuses, which checks its visible date fields and commits text still
 * being typed.
 */
#include "ui/components/date_field.h"

#include "ui/components/component_icons.h"
#include "ui/components/date_picker_calendar.h"

#include <QDialog>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// A typed date: YYYY-MM-DD, or its eight digits.
const QRegularExpression &typedShape() {
    // \2 repeats whatever the first separator was, so 2026-03-05 and 20260305 match but 2026-0305
    // does not. The separator is group 2, which is why year, month and day are read from groups 1,
    // 3 and 4.
    static const QRegularExpression shape(QStringLiteral("^(\\d{4})(-?)(\\d\\d)\\2(\\d\\d)$"));
    return shape;
}

}  // namespace

DateField::DateField(const QString &label, const QString &text,
                     std::function<void(const QString &)> onChanged, bool allowClear, bool required,
                     QWidget *parent)
    : PickerField(label, text, allowClear, ComponentIcons::calendar(), QStringLiteral("달력"),
                  parent),
      onChanged_(std::move(onChanged)), required_(required) {
    makeTypeable(QStringLiteral("YYYY-MM-DD"));
}

void DateField::clear() {
    PickerField::clear();
    // An earlier refusal was about a text that is now gone.
    setError(QString());
    // The callback defaults to an empty std::function, and calling one throws.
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

void DateField::commitTyped() {
    const QString typed = text().trimmed();
    // Blank text counts as clearing even in a required field; required_ matters only in validate.
    if (typed.isEmpty()) {
        clear();
        return;
    }
    const QString refusal = typedRefusal(typed, QDate::currentDate());
    if (!refusal.isEmpty()) {
        // The operator corrects the text where it stands.
        setError(refusal);
        return;
    }
    // readTyped has a value here: an empty refusal for non-blank text means the same pattern
    // matched and the date exists. If the two functions drift apart, this dereference is no longer
    // valid.
    pick(*readTyped(typed));
}

void DateField::openPicker() {
    const QDate today = QDate::currentDate();
    auto *calendar = new DatePickerCalendar;
    calendar->setDateRange(firstSelectableDate(), lastSelectableDate(today));
    calendar->setSelectedDate(initialPickerDate(text(), today));
    // A double-click or Enter on a day picks it at once.
    connect(calendar, &QCalendarWidget::activated, calendar, [calendar] {
        // The calendar has no parent when it is created, so its dialog is looked up when a day is
        // activated.
        if (auto *dialog = qobject_cast<QDialog *>(calendar->window())) {
            dialog->accept();
        }
    });
    runPicker(calendar, [this, calendar] { pick(calendar->selectedDate()); });
}

QString DateField::validate() {
    const QString message = validationMessage(text(), required_);
    // Called with an empty message too, so a corrected field loses its old sentence.
    setError(message);
    return message;
}

bool DateField::anyRefuses(QWidget *form) {
    DateField *first = nullptr;
    for (DateField *field : form->findChildren<DateField *>()) {
        // Blank required fields are the form's own check; a hidden field is not part of it.
        if (!field->isVisibleTo(form)) continue;
        const QString refusal = validationMessage(field->text(), false);
        // A save pressed while the text is still being typed takes it as Enter would, so eight
        // digits reach the form as "YYYY-MM-DD".
        if (refusal.isEmpty()) {
            const QString typed = field->text();
            const std::optional<QDate> day = readTyped(typed);
            // Text with a time of day gives no day here and stays as stored. "2026-03-05" equals
            // its own format, so it is not committed again and onChanged is not called needlessly.
            if (day && format(*day) != typed) field->commitTyped();
            continue;
        }
        field->setError(refusal);
        if (first == nullptr) first = field;
    }
    if (first != nullptr) {
        first->lineEdit()->setFocus();
    }
    return first != nullptr;
}

QString DateField::format(const QDate &date) {
    // The year is not padded, so one below 1000 would come out shorter than four digits; the
    // selectable range starts at 1900.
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
    // The zone is matched but not applied: 2026-03-05T23:30Z stays the 5th.
    const QDate date(match.captured(1).toInt(), match.captured(3).toInt(),
                     match.captured(4).toInt());
    if (!date.isValid()) {
        return std::nullopt;
    }
    // The time is checked and then dropped. "14:30" leaves group 7 unset, so the seconds count as
    // 0, while an hour of 24 makes the whole text unreadable.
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

QDate DateField::firstSelectableDate() { return QDate(1900, 1, 1); }

// With today in 2026 the last day is 2038-12-31.
QDate DateField::lastSelectableDate(const QDate &today) { return QDate(today.year() + 12, 12, 31); }

QDate DateField::initialPickerDate(const QString &text, const QDate &today) {
    const QDate wanted = parse(text).value_or(today);
    // Unreadable or blank text opens on today, and a stored 1850-01-01 opens on 1900-01-01.
    return std::clamp(wanted, firstSelectableDate(), lastSelectableDate(today));
}

std::optional<QDate> DateField::readTyped(const QString &text) {
    const QRegularExpressionMatch match = typedShape().match(text.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QDate date(match.captured(1).toInt(), match.captured(3).toInt(),
                     match.captured(4).toInt());
    // The range is not checked here: 1800-01-01 reads as a date, and typedRefusal is what turns it
    // down.
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

QString DateField::typedRefusal(const QString &text, const QDate &today) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return QString();
    }
    const QRegularExpressionMatch match = typedShape().match(trimmed);
    if (!match.hasMatch()) {
        return QStringLiteral("날짜는 2026-03-05 또는 20260305처럼 넣으세요.");
    }
    const int year = match.captured(1).toInt();
    const int month = match.captured(3).toInt();
    const int day = match.captured(4).toInt();
    // Shape, existence and range are tested in that order, so the sentence names the first thing
    // wrong: 20260230 has the right shape but is no real day, and 1899-12-31 is real but too
    // early.
    const QDate date(year, month, day);
    if (!date.isValid()) {
        return QStringLiteral("%1년 %2월 %3일은 없는 날짜입니다.").arg(year).arg(month).arg(day);
    }
    const QDate last = lastSelectableDate(today);
    if (date < firstSelectableDate() || date > last) {
        return QStringLiteral("날짜는 %1부터 %2까지 넣을 수 있습니다.")
            .arg(format(firstSelectableDate()), format(last));
    }
    return QString();
}

QString DateField::validationMessage(const QString &text, bool required) {
    if (text.trimmed().isEmpty()) {
        return required ? QStringLiteral("필수") : QString();
    }
    // A stored text may carry a time of day; only what no date field could hold is refused.
    const QDate today = QDate::currentDate();
    if (const std::optional<QDate> date = parse(text)) {
        if (*date >= firstSelectableDate() && *date <= lastSelectableDate(today)) {
            return QString();
        }
    }
    // parse accepts whatever typedShape does, so a typed date within the range has already
    // returned and this call yields a sentence.
    return typedRefusal(text, today);
}
