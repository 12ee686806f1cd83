#pragma once

#include "models/insurance_roster_row.h"
#include "models/labor_cost_employee_row.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The in-house insurance and withholding lists of a pay month; neither is a filing format.
class TaxRosterExport {
public:
    TaxRosterExport() = delete;

    // Sheet "취득상실" of the hires and resignations between the two dates.
    static QByteArray insuranceExcel(const QString &companyName, const QString &periodStart,
                                     const QString &periodEnd,
                                     const QList<InsuranceRosterRow> &rows);
    // Sheet "원천징수부"; `status` is the month's stored status code or the caller's text for a
    // month without payrolls.
    static QByteArray withholdingExcel(const QString &companyName, int year, int month,
                                       const QString &status,
                                       const QList<LaborCostEmployeeRow> &rows);
};
