/*
 * Takes a month of pay from calculated to confirmed to paid, and lets single pay lines or one
 * employee's pay be changed along the way. The readiness, staleness and attendance-lock checks
 * only read, and they meet in _confirmablePeriod, which confirmation runs again inside its own
 * transaction. A confirmed month can be reopened with a reason; a paid one is refused. Changes to
 * a pay line check that the payroll may be edited, write the line, refresh the statutory lines and
 * then write the audit entry, in that order. The pipeline at the end gathers the dashboard's view
 * of the current pay month.
 */
#include "db/hr_store.h"

#include "db/db_utils.h"
#include "db/nested_transaction.h"
#include "db/ops_database.h"
#include "db/payroll_staleness.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "models/audit_codes.h"
#include "models/stored_codes.h"
#include "services/payroll/overtime_limits.h"
#include "services/payroll/part_time_deductions.h"
#include "services/payroll/pay_calendar.h"
#include "services/payroll/pay_period_days.h"
#include "utils/app_error.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

const QString kNoPeriod = QStringLiteral("급여월이 없습니다.");

// The two ends of a month as text. The last day also serves as the as-of date for salary lookups.
struct MonthDays {
    QString first;
    QString last;
};

MonthDays monthDays(const PayrollPeriod &period) {
    const auto [first, last] =
        PayPeriodDays::monthRange(static_cast<int>(period.year), static_cast<int>(period.month));
    return {PayPeriodDays::ymd(first), PayPeriodDays::ymd(last)};
}

// Falls back to the employee id, so a payroll stored without a name can still be told apart: id 42
// shows as "42".
QString nameOf(const Payroll &payroll) {
    return payroll.employeeName.value_or(QString::number(payroll.employeeId));
}

// Copies the minutes into the map type that the overtime check takes. The cast has no range check
// and counts on the minutes of one date fitting an int.
QMap<QString, int> minutesByDate(const std::map<QString, qint64> &minutes) {
    QMap<QString, int> byDate;
    for (const auto &[date, value] : minutes) byDate.insert(date, static_cast<int>(value));
    return byDate;
}

// Gives callers a period they need not test, since an unknown id throws here. The readiness and
// staleness queries do not use it: they answer an unknown id with an empty list and with false.
PayrollPeriod requirePeriod(const OpsDatabase &db, qint64 periodId) {
    std::optional<PayrollPeriod> period = db.payrollPeriodById(periodId);
    if (!period) throw StateError(kNoPeriod);
    return std::move(*period);
}

// The payroll's line of that id, or none.
struct LineOwner {
    qint64 payrollId = 0;
    bool isManual = false;
};

// Reads just the owning payroll and the manual flag. An unknown id gives nullopt and leaves the
// decision to the caller: deletion takes it as nothing to do, an amount edit as an error.
std::optional<LineOwner> lineOwner(SqliteConnection &db, qint64 itemId) {
    const auto row = db.cached(QStringLiteral("SELECT payroll_id, is_manual FROM payroll_items "
                                              "WHERE id = ?"))
                         .queryOne({itemId});
    if (!row) return std::nullopt;
    return LineOwner{asInt((*row)["payroll_id"]), asBool((*row)["is_manual"])};
}

// The note on a part-timer whose hours call for deductions the profile does not take, or none.
std::optional<QString> partTimeDeductionNote(const PayProfile &profile) {
    // A profile without an employment type is passed on as an empty string. The call below decides
    // whether there is a note at all; the rest only words it.
    const QString type = profile.employmentType.value_or(QString());
    if (!PartTimeDeductions::missesDeductions(profile, type)) return std::nullopt;
    QStringList off;
    if (!profile.deductNp) off << QStringLiteral("국민연금");
    if (!profile.deductHi) off << QStringLiteral("건강보험");
    if (!profile.deductLtc) off << QStringLiteral("장기요양");
    if (!profile.deductEi) off << QStringLiteral("고용보험");
    const bool noTax = profile.taxType == QLatin1String(TaxType::none);
    QString what;
    // The switched-off insurances are joined by a dot, as in 국민연금·고용보험, and income tax is added
    // when the profile takes none. With no insurance off, income tax is the one gap left to name.
    if (!off.isEmpty()) {
        what = off.join(QStringLiteral("·")) +
               (noTax ? QStringLiteral(" 공제가 꺼져 있고 소득세가 미공제입니다.")
                      : QStringLiteral(" 공제가 꺼져 있습니다."));
    } else {
        what = QStringLiteral("소득세가 미공제입니다.");
    }
    // Both values go in through a single arg call, so text put in for %1 is not searched again for
    // %2.
    return QStringLiteral("주 소정근로 %1시간(15시간 이상)인데 %2 급여 > 보험설정을 확인하세요.")
        .arg(QString::number(profile.weeklyHours), what);
}

// A missing side counts as 0, so someone added or removed moves by their whole net pay: new at
// 2,000,000 gives 2,000,000, while a drop from 2,100,000 to 2,000,000 gives 100,000.
qint64 absoluteDifference(const PayrollChangeRow &row) {
    const qint64 diff = row.currentNet.value_or(0) - row.previousNet.value_or(0);
    return diff < 0 ? -diff : diff;
}

}  // namespace

// ---- Review ----------------------------------------------------------------------------------

std::vector<PayrollReadinessIssue> HrStore::payrollReadiness(qint64 periodId) const {
    const OpsDatabase &db = ops();
    const VaultDatabase &pii = vault();
    std::vector<PayrollReadinessIssue> issues;
    const std::optional<PayrollPeriod> period = db.payrollPeriodById(periodId);
    if (!period) return issues;
    const MonthDays days = monthDays(*period);

    const std::vector<Payroll> payrolls = db.payrollsForPeriod(periodId);
    QSet<qint64> paid;
    for (const Payroll &payroll : payrolls) paid.insert(payroll.employeeId);
    // The two id sets answer opposite questions: paid finds employees who have no payroll,
    // employed finds payrolls whose employee no longer counts as employed in the month.
    QSet<qint64> employed;
    for (const Employee &employee : db.employeesEmployedDuring(days.first, days.last)) {
        employed.insert(employee.id);
        if (paid.contains(employee.id)) continue;
        issues.push_back({employee.name,
                          QStringLiteral("급여 계산에 없습니다. 기본급·시급을 확인하세요."), true});
    }

    for (const Payroll &payroll : payrolls) {
        const QString name = nameOf(payroll);
        // Kept through recalculations, so the operator decides about someone on leave now.
        if (!employed.contains(payroll.employeeId)) {
            issues.push_back({name,
                              QStringLiteral("재직 상태가 바뀌어 지금은 급여 대상이 아닙니다. "
                                             "휴직·퇴사 여부와 급여를 확인하세요."),
                              false});
        }
        // Terms are taken as of the month's last day, the same date recalculateEmployeePayroll
        // uses. One positive figure is enough: a base salary of 0 with an hourly rate of 10,000
        // passes, while both at 0 is reported like a missing contract.
        const std::optional<SalaryTerm> term = pii.currentSalary(payroll.employeeId, days.last);
        if (!term || (term->baseSalary <= 0 && term->hourlyRate <= 0)) {
            issues.push_back({name, QStringLiteral("기본급·시급이 없습니다."), true});
        }
        // An account number made up of spaces counts as missing.
        const std::optional<BankAccount> bank = pii.primaryBank(payroll.employeeId);
        if (!bank || bank->accountNo.trimmed().isEmpty()) {
            issues.push_back({name, QStringLiteral("이체 계좌가 없습니다."), true});
        }
        // A negative amount cannot be transferred; zero may be right (a month of unpaid leave).
        if (payroll.netPay < 0) {
            issues.push_back(
                {name, QStringLiteral("실지급액이 0원보다 적어 이체할 수 없습니다."), true, true});
        }
        if (payroll.netPay == 0) {
            issues.push_back({name, QStringLiteral("실지급액이 0원입니다."), false, false, true});
        }
        // Overtime and worked minutes are read separately for the same days, and nothing dated
        // outside the month is handed over. Each warning becomes an issue of its own.
        const QStringList warnings = OvertimeLimits::warnings(
            minutesByDate(db.attendanceMinutesByDate(AttendanceMinutes::overtime,
                                                     payroll.employeeId, days.first, days.last)),
            minutesByDate(db.attendanceMinutesByDate(AttendanceMinutes::work, payroll.employeeId,
                                                     days.first, days.last)));
        for (const QString &warning : warnings) issues.push_back({name, warning, false});
        if (const std::optional<QString> note =
                partTimeDeductionNote(db.payProfile(payroll.employeeId))) {
            issues.push_back({name, *note, false});
        }
    }
    return issues;
}

// Compares the stored figures with the current records. An unknown period answers false, so this
// is no test of whether the period exists. Only AppError is turned into an answer; other
// exceptions reach the caller.
bool HrStore::payrollFiguresStale(qint64 periodId) const {
    const std::optional<PayrollPeriod> period = ops().payrollPeriodById(periodId);
    if (!period) return false;
    try {
        return PayrollStaleness::isStale(ops(), vault(), *period);
    } catch (const AppError &) {
        // A record a calculation could not read (a malformed date): it would not give these
        // figures either.
        return true;
    }
}

// Pairs this month's payrolls with the previous month's by employee id and labels each pair added,
// changed, same or removed. Every employee paid in either month gets a row, unchanged ones
// included.
PayrollComparison HrStore::payrollComparison(qint64 periodId) const {
    const OpsDatabase &db = ops();
    const std::optional<PayrollPeriod> period = db.payrollPeriodById(periodId);
    if (!period) throw StateError(QStringLiteral("급여월을 찾을 수 없습니다."));

    PayrollComparison comparison;
    comparison.year = period->year;
    comparison.month = period->month;
    // January looks back over the year's end: 2025-01 is compared with 2024-12.
    comparison.previousYear = period->month == 1 ? period->year - 1 : period->year;
    comparison.previousMonth = period->month == 1 ? 12 : period->month - 1;
    // Passed along with the result for the caller to apply; here it neither filters nor orders the
    // rows.
    comparison.notableRatio = 0.1;

    std::vector<Payroll> previous;
    const auto before = db.payrollPeriodByYearMonth(static_cast<int>(comparison.previousYear),
                                                    static_cast<int>(comparison.previousMonth));
    // A previous month that does not exist and one without payrolls look the same from here on:
    // hasPrevious is false and each current row is marked added.
    if (before) previous = db.payrollsForPeriod(before->id);
    comparison.hasPrevious = !previous.empty();

    // The hash holds pointers into previous, so that vector must not grow, shrink or be reordered
    // while the hash is in use.
    QHash<qint64, const Payroll *> previousByEmployee;
    for (const Payroll &payroll : previous) previousByEmployee.insert(payroll.employeeId, &payroll);

    for (const Payroll &payroll : db.payrollsForPeriod(periodId)) {
        // take removes the entry it returns, which is what leaves only last month's people in the
        // hash for the second loop. For an employee it does not hold, it gives a null pointer.
        const Payroll *before = previousByEmployee.take(payroll.employeeId);
        PayrollChangeRow row;
        row.employeeName = nameOf(payroll);
        row.employeeNo = payroll.employeeNo.value_or(QString());
        row.departmentName = payroll.departmentName;
        row.currentNet = payroll.netPay;
        if (!before) {
            row.kind = PayrollChangeKind::added;
        } else {
            row.previousNet = before->netPay;
            row.kind = before->netPay == payroll.netPay ? PayrollChangeKind::same
                                                        : PayrollChangeKind::changed;
        }
        comparison.rows << row;
    }
    // What is left was paid last month only; in that month's employee-number order.
    for (const Payroll &payroll : previous) {
        // The loop walks the vector and not the hash, because a QHash has no dependable order.
        if (!previousByEmployee.contains(payroll.employeeId)) continue;
        PayrollChangeRow row;
        row.employeeName = nameOf(payroll);
        row.employeeNo = payroll.employeeNo.value_or(QString());
        row.kind = PayrollChangeKind::removed;
        row.departmentName = payroll.departmentName;
        row.previousNet = payroll.netPay;
        comparison.rows << row;
    }

    // Largest change first, whether up or down. Equal changes go by employee number, compared as
    // text, so "10" comes before "9"; rows equal in both keep the order they were added in.
    std::stable_sort(comparison.rows.begin(), comparison.rows.end(),
                     [](const PayrollChangeRow &a, const PayrollChangeRow &b) {
                         const qint64 da = absoluteDifference(a);
                         const qint64 db = absoluteDifference(b);
                         if (da != db) return da > db;
                         return a.employeeNo < b.employeeNo;
                     });
    return comparison;
}

// ---- Status changes --------------------------------------------------------------------------

PayrollPeriod HrStore::_confirmablePeriod(qint64 periodId) const {
    const OpsDatabase &db = ops();
    PayrollPeriod period = requirePeriod(db, periodId);
    // Only the calculated status passes, so confirming a month a second time is refused here too.
    if (period.status != QLatin1String(PayrollPeriodStatus::calculated)) {
        throw StateError(
            QStringLiteral("계산된 급여월만 확정할 수 있습니다. 근태를 고쳤으면 다시 계산하세요."));
    }
    if (!work().isAttendanceMonthLocked(static_cast<int>(period.year),
                                        static_cast<int>(period.month))) {
        throw StateError(QStringLiteral("%1년 %2월 근태를 다시 마감한 뒤 확정하세요.")
                             .arg(period.year)
                             .arg(period.month));
    }
    // The message names the first blocking issue only; after it is put right, a further attempt
    // may name the next one.
    for (const PayrollReadinessIssue &issue : payrollReadiness(periodId)) {
        if (!issue.blocking) continue;
        throw StateError(QStringLiteral("계좌·기본급이 없는 사원이 있어 확정할 수 없습니다. ") +
                         issue.employeeName + QStringLiteral(": ") + issue.message);
    }
    // Confirming would make figures the records no longer give the month's for good.
    if (payrollFiguresStale(periodId)) {
        throw StateError(QStringLiteral("계산한 뒤 바뀐 기록이 있어 확정할 수 없습니다. "
                                        "「급여 계산」으로 다시 계산한 뒤 확정하세요."));
    }
    return period;
}

// The returned period is dropped: returning at all means the month can be confirmed, and a refusal
// arrives as an exception.
void HrStore::checkPayrollConfirmable(qint64 periodId) const { _confirmablePeriod(periodId); }

// A null signature pointer means confirming without one; both overloads share the same guarded
// path.
void HrStore::confirmPayroll(qint64 periodId) { _confirmPayroll(periodId, nullptr); }

void HrStore::confirmPayroll(qint64 periodId, const SignatureSaveRequest &approverSignature) {
    _confirmPayroll(periodId, &approverSignature);
}

void HrStore::_confirmPayroll(qint64 periodId, const SignatureSaveRequest *signature) {
    OpsDatabase &db = ops();
    // The guards run inside the transaction too: what was checked before the pad may have
    // changed while the approver signed.
    runNestedTransaction(db.db(), [&] {
        _confirmablePeriod(periodId);
        // Comes after the guards, so a refusal throws before a signature is stored.
        if (signature) saveElectronicSignature(*signature);
        db.confirmPeriodPayrolls(periodId);
        db.writeAudit(AuditAction::payrollConfirm, AuditEntity::payrollPeriod, periodId);
    });
}

// Accepts a confirmed month only. A repeated call is refused because the first one has already
// moved the status to paid.
void HrStore::markPayrollPaid(qint64 periodId) {
    OpsDatabase &db = ops();
    const PayrollPeriod period = requirePeriod(db, periodId);
    if (period.status != QLatin1String(PayrollPeriodStatus::confirmed)) {
        throw StateError(QStringLiteral("확정된 급여월만 지급완료로 바꿀 수 있습니다."));
    }
    // A closing time that is already stored is kept; the current time is used only when there is
    // none.
    db.updatePeriodStatus(periodId, PayrollPeriodStatus::paid, period.closedAt.value_or(nowIso()));
    db.writeAudit(AuditAction::payrollPaid, AuditEntity::payrollPeriod, periodId);
}

// Runs every refusal for reopening a month and returns the trimmed reason, so the caller records
// exactly the text that was checked. A reason made up of spaces counts as empty.
QString HrStore::_unconfirmableReason(qint64 periodId, const std::optional<QString> &adminPassword,
                                      const QString &reason) const {
    const QString why = reason.trimmed();
    if (why.isEmpty()) throw StateError(QStringLiteral("확정 해제 사유를 넣으세요."));
    const OpsDatabase &db = ops();
    const PayrollPeriod period = requirePeriod(db, periodId);
    // The next test would refuse a paid month as well; testing it first gives that case its own
    // message.
    if (period.status == QLatin1String(PayrollPeriodStatus::paid)) {
        throw StateError(QStringLiteral("지급완료된 급여월은 확정 해제할 수 없습니다."));
    }
    if (period.status != QLatin1String(PayrollPeriodStatus::confirmed)) {
        throw StateError(QStringLiteral("확정된 급여월만 되돌릴 수 있습니다."));
    }
    // With the access lock off, the password is not looked at. With it on, a missing password is
    // refused just like a wrong one, and the order of the tests keeps an empty optional from being
    // dereferenced.
    if (db.accessLockEnabled() && (!adminPassword || !db.adminPasswordMatches(*adminPassword))) {
        throw StateError(QStringLiteral("관리 비밀번호가 올바르지 않습니다."));
    }
    return why;
}

// Lets a caller learn of a refusal without changing anything. The reopening itself does not rely
// on this call and runs the same guards again.
void HrStore::checkPayrollUnconfirmable(qint64 periodId,
                                        const std::optional<QString> &adminPassword,
                                        const QString &reason) const {
    _unconfirmableReason(periodId, adminPassword, reason);
}

void HrStore::unconfirmPayroll(qint64 periodId, const std::optional<QString> &adminPassword,
                               const QString &reason) {
    _unconfirmPayroll(periodId, adminPassword, reason, nullptr);
}

void HrStore::unconfirmPayroll(qint64 periodId, const std::optional<QString> &adminPassword,
                               const QString &reason, const SignatureSaveRequest &signature) {
    _unconfirmPayroll(periodId, adminPassword, reason, &signature);
}

void HrStore::_unconfirmPayroll(qint64 periodId, const std::optional<QString> &adminPassword,
                                const QString &reason, const SignatureSaveRequest *signature) {
    OpsDatabase &db = ops();
    runNestedTransaction(db.db(), [&] {
        // The guards run inside the transaction, ahead of the first write, because the status may
        // have changed since an earlier check. The trimmed reason goes into the audit entry below.
        const QString why = _unconfirmableReason(periodId, adminPassword, reason);
        if (signature) saveElectronicSignature(*signature);
        db.unconfirmPeriodPayrolls(periodId);
        db.writeAudit(AuditAction::payrollUnconfirm, AuditEntity::payrollPeriod, periodId, why);
    });
}

// ---- Single lines and single employees -------------------------------------------------------

void HrStore::addPayrollAdjustment(const PayrollAdjustment &adjustment) {
    const qint64 payrollId = adjustment.payrollId;
    OpsDatabase &db = ops();
    const std::optional<Payroll> payroll = db.payrollById(payrollId);
    if (!payroll) throw StateError(QStringLiteral("급여 명세를 찾을 수 없습니다."));
    _editablePeriodOf(*payroll);
    const QString &kind = adjustment.kind;
    if (kind != QLatin1String(PayLineKind::allowance) &&
        kind != QLatin1String(PayLineKind::deduction)) {
        throw FormatError(QStringLiteral("지급 또는 공제만 추가할 수 있습니다."));
    }
    const QString label = adjustment.name.trimmed();
    // A name that is blank after trimming is replaced by the standard adjustment name. The final
    // true marks the line as manual, which is what later allows it to be deleted.
    db.payroll().insertPayrollItem(payrollId, kind, PayLineCode::adj,
                                   label.isEmpty() ? QString::fromUtf8(PayLineName::adj) : label,
                                   adjustment.amount, true);
    // Has to follow the insert, so that the statutory lines are worked out with the new line in
    // place.
    refreshStatutory(payrollId);
    db.writeAudit(AuditAction::payrollLineAdd, AuditEntity::payroll, payrollId, adjustment.name);
}

// Removes manual lines only. An id that finds no line returns quietly without an audit entry, so
// deleting the same line twice does no harm.
void HrStore::deletePayrollAdjustment(qint64 itemId) {
    OpsDatabase &db = ops();
    const std::optional<LineOwner> line = lineOwner(db.db(), itemId);
    if (!line) return;
    if (!line->isManual) throw StateError(QStringLiteral("수동 조정 항목만 지울 수 있습니다."));
    const std::optional<Payroll> payroll = db.payrollById(line->payrollId);
    // A line pointing at no payroll means the data is inconsistent and not that the operator made
    // a mistake, hence logic_error in place of StateError.
    if (!payroll) throw std::logic_error("pay line without its payroll");
    _editablePeriodOf(*payroll);
    db.payroll().deletePayrollItem(itemId);
    refreshStatutory(line->payrollId);
    db.writeAudit(AuditAction::payrollLineDelete, AuditEntity::payroll, line->payrollId,
                  QString::number(itemId));
}

// Differs from deletion in two ways: there is no test for manual lines, so automatic ones can be
// changed as well, and an unknown id is an error.
void HrStore::savePayrollItemAmount(qint64 itemId, qint64 amount) {
    OpsDatabase &db = ops();
    const std::optional<LineOwner> line = lineOwner(db.db(), itemId);
    if (!line) throw StateError(QStringLiteral("항목을 찾을 수 없습니다."));
    const std::optional<Payroll> payroll = db.payrollById(line->payrollId);
    if (!payroll) throw std::logic_error("pay line without its payroll");
    _editablePeriodOf(*payroll);
    db.updatePayrollItemAmount(itemId, amount);
    refreshStatutory(line->payrollId);
    db.writeAudit(AuditAction::payrollLineEdit, AuditEntity::payrollItem, itemId,
                  QString::number(amount));
}

// Calculates one employee's month anew and swaps the automatic lines, while lines entered by hand
// stay and take precedence over calculated ones. The employee, the salary and the new figures are
// all settled before the first write, so a failure up to there changes nothing.
void HrStore::recalculateEmployeePayroll(qint64 payrollId) {
    OpsDatabase &db = ops();
    const auto [payroll, period] = _editablePayroll(payrollId);
    const std::optional<Employee> employee = db.employeeById(payroll.employeeId);
    if (!employee) throw StateError(QStringLiteral("사원을 찾을 수 없습니다."));
    const MonthDays days = monthDays(period);
    // The contract is taken as of the month's last day and used for the whole month's calculation.
    const std::optional<SalaryTerm> salary = vault().currentSalary(employee->id, days.last);
    if (!salary) throw StateError(QStringLiteral("임금 계약이 없습니다."));

    // By code, a later line of the same code winning, as the lines are listed.
    QHash<QString, QString> manualKindByCode;
    for (const PayrollItem &item : db.payrollItems(payrollId)) {
        if (item.isManual) manualKindByCode.insert(item.typeCode, item.itemKind);
    }
    const PayrollCalcResult result =
        calculateEmployeePayroll(*employee, days.first, days.last, *salary);
    std::vector<PayrollLineDraft> kept;
    for (const PayrollLineDraft &line : result.lines) {
        const auto manual = manualKindByCode.constFind(line.code);
        // A calculated line is dropped only if a manual line matches both its code and its kind;
        // keeping it would count the item twice. With a manual allowance of code X, a calculated
        // allowance X is left out, but a calculated deduction X stays.
        if (manual != manualKindByCode.constEnd() && *manual == line.kind) continue;
        kept.push_back(line);
    }

    // The automatic lines go and come back in one step, so the payroll is never seen without
    // its tax and insurance lines.
    runNestedTransaction(db.db(), [&] {
        db.replaceAutoPayrollItems(payrollId, kept);
        db.updatePayrollWorkStats(payrollId, result);
        refreshStatutoryLines(payrollId, nullptr);
    });
    db.writeAudit(AuditAction::payrollLineRecalc, AuditEntity::payroll, payrollId,
                  employee->employeeNo);
}

// ---- Dashboard -------------------------------------------------------------------------------

PayrollPipeline HrStore::payrollPipeline(const std::optional<QDateTime> &now) const {
    const OpsDatabase &db = ops();
    const QDateTime at = now.value_or(QDateTime::currentDateTime());
    // The pay schedule picks the month, which need not be the calendar month of the given day.
    const QDate month = PayCalendar::pipelineMonth(at, db.paySchedule());
    const int year = month.year();
    const int monthNo = month.month();

    PayrollPipeline pipeline;
    pipeline.year = year;
    pipeline.month = monthNo;
    pipeline.gaps = work().attendanceMonthGaps(year, monthNo, at.date());
    pipeline.attendanceLocked = work().isAttendanceMonthLocked(year, monthNo);
    // If the month has no period yet, periodStatus keeps its initial value.
    if (const auto period = db.payrollPeriodByYearMonth(year, monthNo)) {
        pipeline.periodStatus = period->status;
    }
    // Every employee row counts, resigned ones included.
    pipeline.probationDueCount = db.overview().probationsEndingBetween(
        PayPeriodDays::ymd(at.date()), PayPeriodDays::ymd(at.date().addDays(14)));
    pipeline.pendingLeaveCount = db.overview().pendingLeaveRequests();
    return pipeline;
}
