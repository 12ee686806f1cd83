/*
 * Passes each list of settlements, with the company name, to the export service for its kind and
 * returns the bytes that service builds. Nothing is filtered, sorted or checked on the way, so
 * callers hand over exactly the rows they want exported.
 */
#include "ui/settlement/settlement_workbooks.h"

#include "services/documents/leave_allowance_export.h"
#include "services/documents/severance_export.h"
#include "services/documents/year_end_export.h"

namespace SettlementWorkbooks {

QByteArray severance(const QString &companyName, const QList<SeveranceSettlement> &settlements) {
    return SeveranceExport::buildExcel(companyName, settlements);
}

QByteArray leaveAllowance(const QString &companyName,
                          const QList<LeaveAllowanceSettlement> &settlements) {
    return LeaveAllowanceExport::buildExcel(companyName, settlements);
}

QByteArray yearEnd(const QString &companyName, int year,
                   const QList<YearEndSettlement> &settlements) {
    return YearEndExport::buildExcel(companyName, year, settlements);
}

}  // namespace SettlementWorkbooks
