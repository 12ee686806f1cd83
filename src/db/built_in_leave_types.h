#pragma once

// The leave types every operations file holds, in the order they are added.
struct BuiltInLeaveType {
    const char *code;
    const char *name;
    bool paid;
    bool deductsAnnual;
    double defaultDays;
};

inline constexpr BuiltInLeaveType kBuiltInLeaveTypes[] = {
    {"ANNUAL", "연차", true, true, 15},        {"SICK", "병가", true, false, 0},
    {"FAMILY", "경조사", true, false, 0},      {"UNPAID", "무급", false, false, 0},
    {"COMP", "대체휴가", true, false, 0},      {"MATERNITY", "출산전후휴가", true, false, 90},
    {"PARENTAL", "육아휴직", false, false, 0}, {"MENSTRUAL", "생리휴가", false, false, 1},
};

// An emptied catalogue starts again with this many of them, stamped as seeded.
inline constexpr int kBasicLeaveTypeCount = 5;
