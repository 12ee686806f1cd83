#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The key figures of the statistics.
struct HrStatsKpis {
    qint64 active = 0;
    qint64 resigned = 0;
    qint64 lastNet = 0;
    qint64 lastGross = 0;
    qint64 lastInsurance = 0;  // the employees' share of the four insurances
    qint64 pendingLeaves = 0;
    qint64 employeeCount = 0;
    qint64 monthCount = 0;

    bool operator==(const HrStatsKpis &) const = default;
};

// One pay month: "YYYY-MM" and its won totals.
struct HrMonthPoint {
    QString month;
    qint64 gross = 0;
    qint64 net = 0;
    qint64 deduction = 0;
    qint64 insurance = 0;
    qint64 headcount = 0;  // payrolls of the month

    bool operator==(const HrMonthPoint &) const = default;
};

// A bucket of people or rows (count) or of pay (amount).
struct HrNamedValue {
    QString name;
    qint64 count = 0;
    qint64 amount = 0;

    bool operator==(const HrNamedValue &) const = default;
};

// The statistics of the company at one moment, real or the sample company.
struct HrStatsSnapshot {
    HrStatsKpis kpis;
    QList<HrMonthPoint> months;  // oldest first
    QList<HrNamedValue> departments;
    QList<HrNamedValue> types;
    QList<HrNamedValue> attendance;
    // Gross pay (amount) and payrolls (count) of the latest pay month by department, largest
    // pay first.
    QList<HrNamedValue> departmentPay;

    bool operator==(const HrStatsSnapshot &) const = default;
};

// The colours of the current theme for the report page, "#RRGGBB" texts.
struct HrStatsPalette {
    QString background;
    QString surface;
    QString surfaceElevated;
    QString border;
    QString primary;
    QString primaryDim;
    QString success;
    QString warning;
    QString danger;
    QString text;
    QString textSecondary;
    QString textMuted;
    bool isDark = false;
    QString themeId;
    QString themeLabel;
};
