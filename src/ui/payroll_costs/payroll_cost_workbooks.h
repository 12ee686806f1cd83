#pragma once

#include "models/insurance_roster_row.h"
#include "models/labor_cost_employee_row.h"
#include "models/labor_cost_period.h"
#include "theme/app_colors.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The three workbooks of the labour cost and roster tabs, in the form the tabs hand them over.
class PayrollCostWorkbooks {
public:
    PayrollCostWorkbooks() = delete;

    // The labour cost with the chart of gross and net pay in the accent and success of the
    // preset's document colours.
    static QByteArray laborCost(const QString &companyName, int year, int month,
                                const QList<LaborCostEmployeeRow> &rows,
                                const QList<LaborCostPeriod> &months, const AppColors &preset);
    // `status` is the pay month's status code, or "없음".
    static QByteArray withholding(const QString &companyName, int year, int month,
                                  const QString &status, const QList<LaborCostEmployeeRow> &rows);
    static QByteArray insurance(const QString &companyName, const QString &firstDay,
                                const QString &lastDay, const QList<InsuranceRosterRow> &rows);
};
