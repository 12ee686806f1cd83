#pragma once

#include <QString>

// One fact of a payslip: a caption and its value as shown.
struct PayslipKv {
    QString label;
    QString value;
};
