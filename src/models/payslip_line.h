#pragma once

#include <QString>
#include <QtGlobal>

// One money line of a payslip.
struct PayslipLine {
    QString label;
    qint64 amount = 0;
    QString taxClass;  // "과세" or "비과세" for earnings; empty for deductions and employer lines
    QString code;      // the pay line code; "MEAL_TAX" for the taxable rest of the meal allowance
};
