#pragma once

#include "models/payslip_export_data.h"

#include <QString>

// One payslip of a folder batch and the file it is written to.
struct PayslipFile {
    PayslipExportData payslip;
    QString path;
};
