#pragma once

#include "models/leave_allowance_calc_result.h"
#include "models/leave_allowance_settlement.h"
#include "models/severance_calc_result.h"
#include "models/severance_settlement.h"
#include "models/year_end_settlement.h"

#include <QString>
#include <QStringList>

// The texts the severance, leave-allowance and year-end screens show for a stored settlement or
// a calculation result: one place for each line, so the tiles, cards and detail screens agree.
namespace SettlementTexts {

// "확정 · 읽기 전용" for a confirmed settlement, "계산됨" for every other status.
QString statusChip(const QString &status);
// Service years with a fixed number of decimals: 1.0959 reads "1.10" with 2, "1.0959" with 4.
QString years(double value, int decimals);

QString severanceTileTitle(const SeveranceSettlement &s);
QString severanceTileSubtitle(const SeveranceSettlement &s);
// The lines of the severance figure card, top to bottom.
QStringList severancePreviewLines(const SeveranceCalcResult &r);

QString leaveTileTitle(const LeaveAllowanceSettlement &s);
QString leaveTileSubtitle(const LeaveAllowanceSettlement &s);
QStringList leavePreviewLines(const LeaveAllowanceCalcResult &r);

// Gross pay and other earned income less the tax-free meal allowance.
qint64 yearEndTotalPay(const YearEndSettlement &s);
// "환급 …" for a negative difference, "추가납부 …" for a positive one, "차감 없음" for none.
QString yearEndDifference(qint64 incomeTaxDiff);
QString yearEndTileTitle(const YearEndSettlement &s);
// The two subtitle lines of the year-end tile.
QStringList yearEndTileLines(const YearEndSettlement &s);

}  // namespace SettlementTexts
