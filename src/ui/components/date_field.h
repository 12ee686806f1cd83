#pragma once

#include "ui/components/picker_field.h"

#include <QDate>

#include <functional>
#include <optional>

// A date ("YYYY-MM-DD") between 1900-01-01 and the end of the year twelve years ahead, typed as
// YYYY-MM-DD or eight digits, or picked from a Korean calendar. A typed text that is no such
// date stays in the field with a sentence under it and reaches nobody.
class DateField : public PickerField {
    Q_OBJECT

public:
    explicit DateField(const QString &label, const QString &text = QString(),
                       std::function<void(const QString &)> onChanged = {}, bool allowClear = false,
                       bool required = false, QWidget *parent = nullptr);

    // Empties the text and calls onChanged with the empty text.
    void clear() override;
    void openPicker() override;
    // A pick from the calendar: the text becomes the formatted date and onChanged hears of it.
    void pick(const QDate &date);

    // The refusal of the text, or "필수" under a required field whose text is blank; shows the
    // message under the field and returns it, empty when the text may be saved.
    QString validate();
    // True when a date field inside the form holds a text it refuses; each such field shows its
    // sentence and the first one takes the keyboard focus.
    static bool anyRefuses(QWidget *form);

    static QString format(const QDate &date);
    static std::optional<QDate> parse(const QString &text);
    static QDate firstSelectableDate();
    static QDate lastSelectableDate(const QDate &today);
    static QDate initialPickerDate(const QString &text, const QDate &today);
    // What was typed read as a date: YYYY-MM-DD or eight digits, around them blanks only.
    static std::optional<QDate> readTyped(const QString &text);
    // The sentence refusing a typed text; empty for a blank text and for a date in the range.
    static QString typedRefusal(const QString &text, const QDate &today);
    static QString validationMessage(const QString &text, bool required);

protected:
    void commitTyped() override;

private:
    std::function<void(const QString &)> onChanged_;
    bool required_;
};
