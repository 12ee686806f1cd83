#pragma once

#include <QIcon>

// The line icons of the dashboard's cards and of the calendar's event kinds, drawn in black;
// tint them with ComponentIcons::tinted.
enum class DashboardIcon {
    chart,
    checkCircle,
    playCircle,
    emptyCircle,
    rocket,
    building,
    personAdd,
    flask,
    people,
    personOff,
    hourglass,
    leave,
    login,
    alarm,
    document,
    star,
    flag,
    calendar,
    banknotes,
    badge,
};

class DashboardIcons {
public:
    DashboardIcons() = delete;

    static QIcon icon(DashboardIcon which);
};
