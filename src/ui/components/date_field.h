#pragma once

#include "ui/components/picker_field.h"

#include <QDate>

#include <functional>
#include <optional>

// A date ("YYYY-MM-DD") picked from a calendar between 1990-01-01 and the end of the year twelve
// years ahead; the text cannot be typed.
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

    // "필수" under a required field whose text is blank; returns the message, empty when valid.
    QString validate();

    static QString format(const QDate &date);
    static std::optional<QDate> parse(const QString &text);
    static QDate firstSelectableDate();
    static QDate lastSelectableDate(const QDate &today);
    static QDate initialPickerDate(const QString &text, const QDate &today);
    static QString validationMessage(const QString &text, bool required);

private:
    std::function<void(const QString &)> onChanged_;
    bool required_;
};
