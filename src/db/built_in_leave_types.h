#pragma once

#include "models/stored_codes.h"

// The leave types every operations file holds, in the order they are added.
struct BuiltInLeaveType {
    const char *code;
    const char *name;
    bool paid;
    bool deductsAnnual;
    double defaultDays;
};

inline constexpr BuiltInLeaveType kBuiltInLeaveTypes[] = {
    {LeaveTypeCode::annual, "연차", true, true, 15},
    {LeaveTypeCode::sick, "병가", true, false, 0},
    {LeaveTypeCode::family, "경조사", true, false, 0},
    {LeaveTypeCode::unpaid, "무급", false, false, 0},
    {LeaveTypeCode::comp, "대체휴가", true, false, 0},
    {LeaveTypeCode::maternity, "출산전후휴가", true, false, 90},
    {LeaveTypeCode::parental, "육아휴직", false, false, 0},
    {LeaveTypeCode::menstrual, "생리휴가", false, false, 1},
};

// An emptied catalogue starts again with this many of them, stamped as seeded.
inline constexpr int kBasicLeaveTypeCount = 5;
