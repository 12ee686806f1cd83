#include "ui/payroll_costs/payroll_cost_workbooks.h"

#include "utils/app_error.h"

namespace {

[[noreturn]] void notYet(const QString &document) {
    throw StateError(document + QStringLiteral(" 엑셀은 이 판에서 아직 만들 수 없습니다."));
}

}  // namespace

QByteArray PayrollCostWorkbooks::laborCost(const QString &, int, int, const QList<LaborCostEmployeeRow> &,
                                           const QList<LaborCostPeriod> &, const AppColors &) {
    notYet(QStringLiteral("인건비"));
}

QByteArray PayrollCostWorkbooks::withholding(const QString &, int, int, const QString &,
                                             const QList<LaborCostEmployeeRow> &) {
    notYet(QStringLiteral("원천징수부"));
}

QByteArray PayrollCostWorkbooks::insurance(const QString &, const QString &, const QString &,
                                           const QList<InsuranceRosterRow> &) {
    notYet(QStringLiteral("취득·상실 명부"));
}
