#pragma once

#include "models/payroll_period.h"

#include <QString>

#include <vector>

// What the clerk is told about read-only pay months whose records changed afterwards: the
// months keep their figures, and the difference goes into a later month by hand.
class LockedMonthNotice {
public:
    LockedMonthNotice() = delete;

    // "2026년 11월 급여는 이미 확정되어 바뀌지 않습니다. 차액은 다음 달 급여에 조정 항목으로
    // 넣으세요.", a paid month saying "지급되어"; months in a row of one word are named as one
    // span. Empty when no month is given.
    static QString text(std::vector<PayrollPeriod> months);
};
