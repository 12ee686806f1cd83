#pragma once

#include "ui/components/picker_field.h"

#include <QTime>

#include <optional>

// A clock time ("HH:mm") picked from a clock; there is no change callback, the screen reads the
// text.
class TimeField : public PickerField {
    Q_OBJECT

public:
    explicit TimeField(const QString &label, const QString &text = QString(),
                       bool allowClear = false, QWidget *parent = nullptr);

    void openPicker() override;
    void pick(const QTime &time);
    // Where the clock starts while the field is empty ("HH:mm"; 09:00 until set).
    void setPickerStart(const QString &hm);
    QTime pickerStart() const { return pickerStart_; }

    static std::optional<QTime> parse(const QString &text);
    // Where the clock opens: the field's time, else `start`.
    static QTime initialPickerTime(const QString &text, const QTime &start = QTime(9, 0));
    static QString format(const QTime &time);

private:
    QTime pickerStart_{9, 0};
};
