#pragma once

#include "models/leave_allowance_settlement.h"
#include "models/severance_settlement.h"
#include "models/year_end_settlement.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The settlement list workbooks the tabs save, built by the documents level.
namespace SettlementWorkbooks {

QByteArray severance(const QString &companyName, const QList<SeveranceSettlement> &settlements);
QByteArray leaveAllowance(const QString &companyName, const QList<LeaveAllowanceSettlement> &settlements);
QByteArray yearEnd(const QString &companyName, int year, const QList<YearEndSettlement> &settlements);

}  // namespace SettlementWorkbooks
