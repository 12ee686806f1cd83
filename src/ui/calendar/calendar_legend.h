#pragma once

#include <QWidget>

// The key of the calendar: a dot in each event kind's colour and its label, in kind order.
class CalendarLegend : public QWidget {
    Q_OBJECT

public:
    explicit CalendarLegend(QWidget *parent = nullptr);

    QStringList labels() const;
};
