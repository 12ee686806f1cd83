#pragma once

#include "models/attendance_record.h"
#include "models/audit_log.h"
#include "models/company_profile.h"
#include "models/labor_cost_employee_row.h"
#include "models/labor_cost_period.h"
#include "models/roster_row.h"
#include "services/documents/excel_chart_plan.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The list workbooks of the work and people screens. Builders read no database and write no
// file; rows are written in the order given.
class OpsExport {
public:
    OpsExport() = delete;

    // Sheet "월근태".
    static QByteArray attendanceExcel(const QString &companyName, int year, int month,
                                      const QList<AttendanceRecord> &records);
    // Sheet "감사로그"; no sensitive values are part of an entry.
    static QByteArray auditExcel(const QList<AuditLog> &entries);
    // Sheets "인건비" with its total row and "월별합계" with the line chart of gross and net pay
    // under the table (none without month totals).
    static QByteArray laborCostExcel(const QString &companyName, int year, int month,
                                     const QList<LaborCostEmployeeRow> &rows,
                                     const QList<LaborCostPeriod> &months,
                                     const ExcelChartColours &colours, const QColor &grossColour,
                                     const QColor &netColour);
    // Sheet "근로자명부": 10 columns, 13 with personal data.
    static QByteArray rosterExcel(const CompanyProfile &company, bool personalData,
                                  const QList<RosterRow> &rows);
};
