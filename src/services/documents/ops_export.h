#pragma once

#include "models/attendance_record.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Workbooks of the day-to-day records, styled by the bound workbook look.
class OpsExport {
public:
    OpsExport() = delete;

    // One sheet "월근태": a title over the twelve columns, the header row, then a striped row per
    // record in the order given; the status by its label, absent texts empty, minutes as numbers.
    static QByteArray attendanceExcel(const QString &companyName, int year, int month,
                                      const std::vector<AttendanceRecord> &records);
};
