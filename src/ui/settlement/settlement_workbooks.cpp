#include "ui/settlement/settlement_workbooks.h"

#include "utils/app_error.h"

namespace {

[[noreturn]] void notYet() { throw StateError(QStringLiteral("이 엑셀 문서는 아직 만들 수 없습니다.")); }

}  // namespace

namespace SettlementWorkbooks {

QByteArray severance(const QString &, const QList<SeveranceSettlement> &) { notYet(); }

QByteArray leaveAllowance(const QString &, const QList<LeaveAllowanceSettlement> &) { notYet(); }

QByteArray yearEnd(const QString &, int, const QList<YearEndSettlement> &) { notYet(); }

}  // namespace SettlementWorkbooks
