#pragma once

// One employee's annual-leave figures of one year, all 0 without a balance row.
struct AnnualLeaveSnapshot {
    double carried = 0.0;
    double expired = 0.0;
    double granted = 0.0;
    double used = 0.0;
};
