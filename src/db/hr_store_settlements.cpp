/*
 * Calculates, stores and confirms an employee's leave allowance, severance and year-end tax. Each
 * calculation gathers its inputs from the stored records, passes them to a calculator, saves the
 * result with the calculated status and reads the saved row back. Confirmation closes a
 * settlement: later calculations refuse it, or skip it in the yearly refresh. A confirmed leave
 * allowance can go one step further and be posted as a line on a payroll. The overloads that take
 * a signature wrap the plain confirmations in an outer transaction, so those open nested ones.
 */
#include "db/hr_store.h"

#include "db/db_utils.h"
#include "db/nested_transaction.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "models/audit_codes.h"
#include "models/stored_codes.h"
#include "services/payroll/leave_allowance.h"
#include "services/payroll/pay_period_days.h"
#include "services/payroll/severance_pay.h"
#include "services/payroll/year_end_tax.h"
#include "utils/app_error.h"

namespace {

const char kLeaveAllowanceMissing[] = "연차수당 대상을 찾을 수 없습니다.";
const char kLeaveAllowanceConfirmed[] = "이미 확정된 연차수당입니다.";
const char kSeveranceMissing[] = "퇴직금 대상을 찾을 수 없습니다.";
const char kYearEndMissing[] = "연말정산 대상을 찾을 수 없습니다.";
const char kEmployeeMissing[] = "사원을 찾을 수 없습니다.";

// Unwraps a lookup or throws StateError with the given text, decoded as UTF-8. It also guards the
// reads that follow a write, so a row that cannot be read back ends the transaction with an
// exception.
template <typename T>
T found(std::optional<T> record, const char *missing) {
    if (!record) throw StateError(QString::fromUtf8(missing));
    return std::move(*record);
}

Employee requireEmployee(const OpsDatabase &ops, qint64 employeeId) {
    return found(ops.employeeById(employeeId), kEmployeeMissing);
}

// The year of a leave allowance is the first four characters of its as-of date.
int leaveAllowanceYear(const QString &asOfDate) {
    // Only the year is examined: "2024-12-31" gives 2024. Text that is too short and text that is
    // not a number are reported as different error types.
    if (asOfDate.size() < 4) throw StateError(QStringLiteral("기준일을 YYYY-MM-DD로 입력하세요."));
    const QString digits = asOfDate.left(4);
    bool ok = false;
    const int year = digits.toInt(&ok);
    if (!ok) throw FormatError(QStringLiteral("숫자 형식이 아닙니다: ") + digits);
    return year;
}

// Shared by the preview and the stored calculation, so both give the same figures for the same
// records and inputs.
LeaveAllowanceCalcResult leaveAllowanceFigures(const OpsDatabase &ops, const VaultDatabase &vault,
                                               const QString &asOfDate, int year, qint64 employeeId,
                                               std::optional<double> manualRemainingDays) {
    const AnnualLeaveSnapshot leave = ops.annualLeaveSnapshot(employeeId, year);
    const std::optional<SalaryTerm> term = vault.currentSalary(employeeId, asOfDate);
    LeaveAllowanceCalcInput input;
    // Carried days add to the grant and expired days count as used: 15 granted plus 2 carried
    // gives 17, and 10 used plus 1 expired gives 11.
    input.granted = leave.granted + leave.carried;
    input.used = leave.used + leave.expired;
    // A missing contract gives zeros and no error, so the calculation still goes through;
    // confirmLeaveAllowance later refuses a zero amount when days remain.
    input.monthlyBaseSalary = term ? term->baseSalary : 0;
    input.hourlyRate = term ? term->hourlyRate : 0;
    const PayProfile week = ops.payProfile(employeeId);
    input.weeklyHours = week.weeklyHours;
    input.weeklyDays = week.weeklyDays;
    input.remainingManual = manualRemainingDays;
    return LeaveAllowance::calculate(input);
}

// Gathers everything the severance calculator needs, for the preview and the stored calculation
// alike. An unknown employee throws before the other records are read.
SeveranceCalcInput severanceInput(const OpsDatabase &ops, const VaultDatabase &vault,
                                  const QString &asOfDate, qint64 employeeId,
                                  std::optional<qint64> manualWage3mTotal) {
    const Employee employee = requireEmployee(ops, employeeId);
    const QDate asOf = PayPeriodDays::parseYmd(asOfDate);
    const std::optional<SalaryTerm> term = vault.currentSalary(employeeId, asOfDate);
    SeveranceCalcInput input;
    // Months without a payroll stay out; the calculator stands the base salary in for them.
    for (const auto &[year, month] : SeverancePay::wagePeriodMonths(asOf)) {
        if (const auto gross = ops.payrollGrossForMonth(employeeId, year, month)) {
            input.monthWages.append(SeveranceMonthWage{year, month, gross->first, gross->second});
        }
    }
    input.hireDate = employee.hireDate;
    input.asOfDate = asOfDate;
    input.lastInterimAsOf = ops.lastConfirmedInterimAsOf(employeeId);
    input.monthlyBaseSalary = term ? term->baseSalary : 0;
    input.hourlyRate = term ? term->hourlyRate : 0;
    input.weeklyHours = ops.payProfile(employeeId).weeklyHours;
    // The manual total travels beside the monthly wages and does not replace them here; how the
    // two are weighed is left to the calculator.
    input.wage3mTotal = manualWage3mTotal;
    return input;
}

// Stores the employee's settlement of the year afresh from the year's payrolls and the extras;
// the rates are read once by the caller, for all the employees it stores.
YearEndSettlement storeYearEnd(OpsDatabase &ops, const PayrollRates &rates, int year,
                               qint64 employeeId, std::optional<qint64> existingId,
                               const YearEndExtras &extras) {
    // The same snapshot is stored and used for the tax, so a settlement keeps the payroll figures
    // its tax was worked out from.
    const YearEndPayrollSnap snap = ops.payrollSnapForYear(employeeId, year);

    YearEndSettlement s;
    s.id = existingId.value_or(0);
    s.year = year;
    s.employeeId = employeeId;
    // Set whatever the earlier status was, so callers have to turn away a confirmed settlement
    // before they get here, as both do.
    s.status = SettlementStatus::calculated;
    s.payroll = snap;
    s.extras = extras;
    s.tax = YearEndTax::calculate(extras, ops.payProfile(employeeId), rates, snap);
    s.calculatedAt = nowIso();
    const qint64 id = ops.upsertYearEnd(s);
    return found(ops.yearEndById(id), kYearEndMissing);
}

}  // namespace

// ---- Leave allowance ----------------------------------------------------------------------------

LeaveAllowanceCalcResult
HrStore::previewLeaveAllowance(const QString &asOfDate, qint64 employeeId,
                               std::optional<double> manualRemainingDays) const {
    const int year = leaveAllowanceYear(asOfDate);
    return leaveAllowanceFigures(ops(), vault(), asOfDate, year, employeeId, manualRemainingDays);
}

// Creates or recalculates the settlement for one employee, year and kind. The refusals and the
// calculation come before the transaction, which holds only the save, the audit entry and the
// read-back.
LeaveAllowanceSettlement
HrStore::calculateLeaveAllowance(const QString &asOfDate, qint64 employeeId,
                                 std::optional<qint64> settlementId, const QString &kind,
                                 const std::optional<QString> &note,
                                 std::optional<double> manualRemainingDays) {
    OpsDatabase &db = ops();
    const int year = leaveAllowanceYear(asOfDate);
    std::optional<LeaveAllowanceSettlement> existing =
        settlementId ? db.leaveAllowanceById(*settlementId) : std::nullopt;
    // Without an id the settlement is looked up by its key, so calculating the same year and kind
    // again updates the stored one instead of adding a second.
    if (!settlementId) existing = db.leaveAllowanceByKey(employeeId, year, kind);
    if (existing && existing->isLocked())
        throw StateError(QString::fromUtf8(kLeaveAllowanceConfirmed));
    // An edited settlement moved onto the key of another one: the table's uniqueness rule would
    // refuse it with the database's own words, so it is refused here in the operator's.
    if (existing) {
        const std::optional<LeaveAllowanceSettlement> other =
            db.leaveAllowanceByKey(employeeId, year, kind);
        // If settlement 7 for 2023 is given a date in 2024 while settlement 9 holds that year and
        // kind, the ids differ and it is refused. A settlement found by its own key meets itself
        // here and passes.
        if (other && other->id != existing->id) {
            throw StateError(
                QStringLiteral(
                    "%1년 같은 종류의 연차수당이 이미 있습니다. 그 산정을 열어 고치세요.")
                    .arg(year));
        }
    }
    const Employee employee = requireEmployee(db, employeeId);

    LeaveAllowanceSettlement s;
    s.id = existing ? existing->id : 0;
    s.employeeId = employeeId;
    s.year = year;
    s.kind = kind;
    s.asOfDate = asOfDate;
    s.result = leaveAllowanceFigures(db, vault(), asOfDate, year, employeeId, manualRemainingDays);
    s.status = SettlementStatus::calculated;
    s.note = note;
    s.calculatedAt = nowIso();

    LeaveAllowanceSettlement stored;
    runInTransaction(db.db(), [&] {
        const qint64 id = db.upsertLeaveAllowance(s);
        db.writeAudit(AuditAction::leaveAllowanceCalculate, AuditEntity::leaveAllowance, id,
                      QStringLiteral("%1 %2 %3").arg(kind).arg(year).arg(employee.name));
        stored = found(db.leaveAllowanceById(id), kLeaveAllowanceMissing);
    });
    return stored;
}

// Closes the allowance and books its remaining days as used leave. It takes the stored figures as
// they are and calculates nothing again.
void HrStore::confirmLeaveAllowance(qint64 settlementId) {
    OpsDatabase &db = ops();
    LeaveAllowanceSettlement s = found(db.leaveAllowanceById(settlementId), kLeaveAllowanceMissing);
    // The status test is what keeps a repeated confirmation from booking the days twice.
    if (s.isLocked()) throw StateError(QString::fromUtf8(kLeaveAllowanceConfirmed));
    // Confirming books the remaining days as used: never for an allowance of nothing.
    if (s.result.remaining > 0 && s.result.amount <= 0) {
        throw StateError(QStringLiteral(
            "남은 연차가 있는데 연차수당이 0원입니다. 임금 계약을 확인하고 다시 계산하세요."));
    }
    s.status = SettlementStatus::confirmed;
    s.confirmedAt = nowIso();
    // The booked days and the confirmed status must be saved together: days booked under a status
    // still open would be booked again by the next attempt.
    runNestedTransaction(db.db(), [&] {
        db.addAnnualUsedDays(s.employeeId, static_cast<int>(s.year), s.result.remaining);
        db.upsertLeaveAllowance(s);
        db.writeAudit(AuditAction::leaveAllowanceConfirm, AuditEntity::leaveAllowance, s.id);
    });
}

// Puts a confirmed allowance on the payroll of a chosen month. The two locks work in opposite
// directions: the settlement must be locked, the period must not be. All refusals come before the
// first write.
void HrStore::postLeaveAllowanceToPayroll(qint64 periodId, qint64 settlementId) {
    OpsDatabase &db = ops();
    LeaveAllowanceSettlement s = found(db.leaveAllowanceById(settlementId), kLeaveAllowanceMissing);
    if (!s.isLocked()) {
        throw StateError(QStringLiteral("확정된 연차수당만 급여에 넣을 수 있습니다."));
    }
    // Asks about this settlement's own line; the later check asks whether the chosen payroll
    // already has any annual-leave line.
    if (db.leaveAllowanceLinePresent(s)) {
        throw StateError(QStringLiteral("이미 급여에 넣은 연차수당입니다."));
    }
    const PayrollPeriod period =
        found(db.payrollPeriodById(periodId), "급여월을 찾을 수 없습니다.");
    if (period.isLocked()) throw StateError(QStringLiteral("확정된 급여월은 읽기 전용입니다."));
    // The line needs a payroll to hang on, so the employee's month has to be calculated first.
    const Payroll payroll = found(db.payroll().payrollForEmployeeInPeriod(s.employeeId, periodId),
                                  "그달 급여를 먼저 계산하세요.");
    if (db.settlements().hasAnnualLeaveLine(payroll.id)) {
        throw StateError(QStringLiteral("그달 급여에 연차수당이 이미 있습니다."));
    }
    s.payrollId = payroll.id;
    s.postedAt = nowIso();
    runInTransaction(db.db(), [&] {
        // Runs ahead of the insert, whose line carries the annual-leave code.
        db.ensureAllowanceTypes();
        // Entered as a manual line, so recalculating the employee does not swap it out with the
        // automatic lines.
        db.payroll().insertPayrollItem(payroll.id, PayLineKind::allowance, PayLineCode::annualLeave,
                                       PayLineName::annualLeave, s.result.amount, true);
        // Follows the insert, so the statutory lines take the posted allowance into account.
        refreshStatutory(payroll.id);
        db.upsertLeaveAllowance(s);
        // The month is padded to two digits, so March 2024 is recorded as 2024-03.
        db.writeAudit(
            AuditAction::leaveAllowancePost, AuditEntity::leaveAllowance, s.id,
            QStringLiteral("%1-%2").arg(period.year).arg(period.month, 2, 10, QLatin1Char('0')));
    });
}

// ---- Severance ----------------------------------------------------------------------------------

SeveranceCalcResult HrStore::previewSeverance(const QString &asOfDate, qint64 employeeId,
                                              std::optional<qint64> manualWage3mTotal) const {
    return SeverancePay::calculate(
        severanceInput(ops(), vault(), asOfDate, employeeId, manualWage3mTotal));
}

// Works on the settlement the id names, or starts a new one. Unlike the leave allowance, there is
// no lookup by employee, year and kind, so a caller that wants to update a settlement must pass
// its id.
SeveranceSettlement HrStore::calculateSeverance(const QString &asOfDate, qint64 employeeId,
                                                std::optional<qint64> settlementId,
                                                const QString &kind,
                                                const std::optional<QString> &reason,
                                                std::optional<qint64> manualWage3mTotal) {
    OpsDatabase &db = ops();
    const std::optional<SeveranceSettlement> existing =
        settlementId ? db.severanceById(*settlementId) : std::nullopt;
    if (existing && existing->isLocked()) {
        throw StateError(QStringLiteral("확정된 퇴직금은 읽기 전용입니다."));
    }
    const Employee employee = requireEmployee(db, employeeId);

    SeveranceSettlement s;
    // An id that names no settlement would update nothing and read back nothing.
    s.id = existing ? existing->id : 0;
    s.employeeId = employeeId;
    s.kind = kind;
    s.asOfDate = asOfDate;
    // Copied into the settlement, so it still shows the hire date it was calculated with if the
    // employee's record changes.
    s.hireDateSnapshot = employee.hireDate;
    s.result = SeverancePay::calculate(
        severanceInput(db, vault(), asOfDate, employeeId, manualWage3mTotal));
    s.reason = reason;
    s.status = SettlementStatus::calculated;
    // The settlement is built afresh and this method takes no note, so the earlier note is carried
    // over to keep it from being lost.
    s.note = existing ? existing->note : std::nullopt;
    s.calculatedAt = nowIso();

    SeveranceSettlement stored;
    runInTransaction(db.db(), [&] {
        const qint64 id = db.upsertSeverance(s);
        db.writeAudit(AuditAction::severanceCalculate, AuditEntity::severance, id,
                      QStringLiteral("%1 %2 %3").arg(kind, asOfDate, employee.name));
        stored = found(db.severanceById(id), kSeveranceMissing);
    });
    return stored;
}

void HrStore::confirmSeverance(qint64 settlementId) {
    OpsDatabase &db = ops();
    SeveranceSettlement s = found(db.severanceById(settlementId), kSeveranceMissing);
    // Confirming again does nothing here and keeps the first confirmation time; the overload with
    // a signature refuses it instead.
    if (s.isLocked()) return;
    s.status = SettlementStatus::confirmed;
    s.confirmedAt = nowIso();
    runNestedTransaction(db.db(), [&] {
        db.upsertSeverance(s);
        db.writeAudit(AuditAction::severanceConfirm, AuditEntity::severance, s.id);
    });
}

// ---- Year-end tax -------------------------------------------------------------------------------

int HrStore::refreshYearEnd(int year) {
    OpsDatabase &db = ops();
    // The query with false is a fallback, asked only when the one with true names nobody; the two
    // lists are never merged.
    std::vector<qint64> employeeIds = db.payrollEmployeeIdsForYear(year, true);
    if (employeeIds.empty()) employeeIds = db.payrollEmployeeIdsForYear(year, false);
    int count = 0;
    runInTransaction(db.db(), [&] {
        const PayrollRates rates = db.payrollRates();
        for (const qint64 employeeId : employeeIds) {
            const std::optional<YearEndSettlement> existing =
                db.settlements().yearEndByEmployee(year, employeeId);
            // Confirmed settlements are left untouched and not counted: with 10 employees of whom
            // 2 are confirmed, the result is 8.
            if (existing && existing->status == SettlementStatus::confirmed) continue;
            // Extras entered earlier are passed back in, so a refresh renews the payroll side
            // without clearing them.
            storeYearEnd(db, rates, year, employeeId,
                         existing ? std::optional(existing->id) : std::nullopt,
                         existing ? existing->extras : YearEndExtras{});
            ++count;
        }
        // One entry covers the whole run, so it names no single settlement. It is written even if
        // the count is 0.
        db.writeAudit(AuditAction::yearEndCalculate, AuditEntity::yearEnd, std::nullopt,
                      QStringLiteral("%1 · %2명").arg(year).arg(count));
    });
    return count;
}

// Replaces the extras as a whole and works out the tax again from the current payrolls, creating
// the settlement if the employee has none for that year.
YearEndSettlement HrStore::saveYearEndExtras(qint64 employeeId, const YearEndExtras &extras,
                                             int year) {
    OpsDatabase &db = ops();
    const std::optional<YearEndSettlement> existing =
        db.settlements().yearEndByEmployee(year, employeeId);
    if (existing && existing->status == SettlementStatus::confirmed) {
        throw StateError(QStringLiteral("확정된 연말정산은 읽기 전용입니다."));
    }
    YearEndSettlement stored;
    runInTransaction(db.db(), [&] {
        stored = storeYearEnd(db, db.payrollRates(), year, employeeId,
                              existing ? std::optional(existing->id) : std::nullopt, extras);
    });
    return stored;
}

// Closes the figures as stored, without recalculating. A settlement that is already confirmed is
// left alone, without a second audit entry.
void HrStore::confirmYearEnd(qint64 settlementId) {
    OpsDatabase &db = ops();
    YearEndSettlement s = found(db.yearEndById(settlementId), kYearEndMissing);
    if (s.status == SettlementStatus::confirmed) return;
    s.status = SettlementStatus::confirmed;
    s.confirmedAt = nowIso();
    runNestedTransaction(db.db(), [&] {
        db.upsertYearEnd(s);
        db.writeAudit(AuditAction::yearEndConfirm, AuditEntity::yearEnd, s.id);
    });
}

// ---- Confirmation with the approver's signature
// --------------------------------------------------- The signature is written inside the
// confirmation's transaction, after its refusals: a confirmation that is refused, or fails while
// writing, leaves no signature behind.

void HrStore::confirmSeverance(qint64 settlementId, const SignatureSaveRequest &approverSignature) {
    runNestedTransaction(ops().db(), [&] {
        // The plain overload returns quietly for a confirmed settlement, so without this test a
        // signature would be saved though nothing was confirmed.
        if (found(ops().severanceById(settlementId), kSeveranceMissing).isLocked()) {
            throw StateError(QStringLiteral("이미 확정된 퇴직금입니다."));
        }
        confirmSeverance(settlementId);
        saveElectronicSignature(approverSignature);
    });
}

void HrStore::confirmLeaveAllowance(qint64 settlementId,
                                    const SignatureSaveRequest &approverSignature) {
    runNestedTransaction(ops().db(), [&] {
        // Needs no test of its own, since the plain overload throws for an allowance that is
        // already confirmed and the signature is then not reached.
        confirmLeaveAllowance(settlementId);
        saveElectronicSignature(approverSignature);
    });
}

void HrStore::confirmYearEnd(qint64 settlementId, const SignatureSaveRequest &approverSignature) {
    runNestedTransaction(ops().db(), [&] {
        // Needed for the same reason as with severance: the plain overload accepts a repeated
        // confirmation in silence.
        if (found(ops().yearEndById(settlementId), kYearEndMissing).status ==
            SettlementStatus::confirmed) {
            throw StateError(QStringLiteral("이미 확정된 연말정산입니다."));
        }
        confirmYearEnd(settlementId);
        saveElectronicSignature(approverSignature);
    });
}
