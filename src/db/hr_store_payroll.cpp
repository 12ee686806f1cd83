/*
 * Calculates a pay month and keeps the statutory lines of its payrolls up to date. generatePayroll
 * runs in one transaction on the operations database: it checks the locks, lets stageMonth verify
 * pay terms and clear the old payrolls, then inserts a new payroll for each employee. Lines
 * entered by hand and links to leave settlements are held in memory across the deletion and
 * attached to the new payrolls. refreshStatutoryLines serves both this run and a single payroll,
 * and goes through the guards at the end, which refuse locked payrolls and months. The vault is
 * only read from here.
 */
#include "db/hr_store.h"

#include "db/db_utils.h"
#include "db/nested_transaction.h"
#include "db/pay_term_gaps.h"
#include "db/ops_database.h"
#include "db/payroll_line_composition.h"
#include "db/payroll_row_mapper.h"
#include "db/payroll_run.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "models/audit_codes.h"
#include "models/stored_codes.h"
#include "services/payroll/pay_calendar.h"
#include "services/payroll/pay_period_days.h"
#include "utils/app_error.h"

#include <QHash>
#include <QStringList>

#include <stdexcept>

namespace {

// What a recalculation carries over from the month's previous payrolls.
struct PreviousPayrolls {
    // These ids outlive the rows they name: relinkSettlements needs them after the old payrolls
    // have been deleted.
    QHash<qint64, qint64> payrollIdByEmployee;
    // By kind, then id, as they were stored.
    QHash<qint64, std::vector<PayrollItem>> manualLinesByEmployee;
};

// Has to run before the period's payrolls are deleted, as nothing else here keeps their manual
// lines.
PreviousPayrolls previousPayrolls(SqliteConnection &db, qint64 periodId) {
    PreviousPayrolls previous;
    for (const SqlRow &row : db.query(
             QStringLiteral("SELECT id, employee_id FROM payrolls WHERE payroll_period_id = ?"),
             {periodId})) {
        previous.payrollIdByEmployee.insert(asInt(row["employee_id"]), asInt(row["id"]));
    }
    // Items know only their payroll, whose id changes on recalculation, so the join fetches the
    // employee as a lasting key.
    for (const SqlRow &row :
         db.query(QStringLiteral("SELECT pi.*, pr.employee_id FROM payroll_items pi "
                                 "JOIN payrolls pr ON pr.id = pi.payroll_id "
                                 "WHERE pr.payroll_period_id = ? AND pi.is_manual = 1 "
                                 "ORDER BY pi.item_kind, pi.id"),
                  {periodId})) {
        // The list comes into being with its first line, so an employee without manual lines has
        // no entry at all; generatePayroll relies on that.
        previous.manualLinesByEmployee[asInt(row["employee_id"])].push_back(
            PayrollRowMapper::item(row));
    }
    return previous;
}

// The month as the generation works on it: its row written, its people read with their pay.
struct StagedMonth {
    qint64 periodId = 0;
    QString periodStart;
    QString periodEnd;
    // Matched with the salaries by index, so neither list may be sorted or filtered alone.
    std::vector<Employee> employees;
    // One per employee, in the same order.
    std::vector<SalaryTerm> salaries;
    // Stays empty for a month calculated for the first time.
    PreviousPayrolls previous;
};

// Everyone employed in the month must have pay terms; only then is the month row reset (its
// payrolls taken down, their manual lines kept in memory) or created.
StagedMonth stageMonth(OpsDatabase &db, VaultDatabase &pii,
                       const std::optional<PayrollPeriod> &existing, int year, int month) {
    SqliteConnection &conn = db.db();
    StagedMonth staged;
    // First and last calendar day, for example 2024-02-01 and 2024-02-29.
    const auto [first, last] = PayPeriodDays::monthRange(year, month);
    staged.periodStart = PayPeriodDays::ymd(first);
    staged.periodEnd = PayPeriodDays::ymd(last);
    const QString &periodStart = staged.periodStart;
    const QString &periodEnd = staged.periodEnd;
    const PaySchedule schedule = db.paySchedule();
    const QString payDate =
        PayPeriodDays::ymd(PayCalendar::payDate(year, month, schedule.payDay, schedule.nextMonth));

    // The terms are read once here and used again for the calculation.
    staged.employees = db.personnel().payrollPopulation(
        periodStart, periodEnd, existing ? std::optional<qint64>(existing->id) : std::nullopt);
    staged.salaries.reserve(staged.employees.size());
    // Gaps are gathered over all employees and not thrown at the first one, so the refusal can
    // cover everybody at once.
    PayTermGaps gaps(periodEnd);
    for (const Employee &employee : staged.employees) {
        if (std::optional<SalaryTerm> term = gaps.check(employee, pii))
            staged.salaries.push_back(std::move(*term));
    }
    // Also protects the pairing by index: an employee without a term adds no salary, which would
    // shift all later ones. Nothing has been written up to here.
    if (!gaps.isEmpty()) throw StateError(gaps.refusal());

    if (existing) {
        staged.periodId = existing->id;
        // The row is updated and not replaced, so the month keeps its id through every
        // recalculation.
        conn.exec(
            QStringLiteral("UPDATE payroll_periods SET period_start = ?, period_end = ?, "
                           "pay_date = ?, status = ? WHERE id = ?"),
            {periodStart, periodEnd, payDate, PayrollPeriodStatus::calculated, staged.periodId});
        // Read first, deleted second; the other way round the manual lines would be lost.
        staged.previous = previousPayrolls(conn, staged.periodId);
        db.payroll().deletePayrollsForPeriod(staged.periodId);
    } else {
        // The month is padded in this title, so March 2024 reads "2024-03", unlike in the audit
        // detail.
        staged.periodId = db.payroll().insertPayrollPeriod(
            year, month, periodStart, periodEnd, payDate,
            QStringLiteral("%1-%2 정기급여").arg(year).arg(month, 2, 10, QLatin1Char('0')));
    }
    return staged;
}

// The manual lines of the previous calculation, onto the employee's new payroll.
void carryManualLines(PayrollRepository &payroll, qint64 payrollId,
                      const std::vector<PayrollItem> &manual) {
    for (const PayrollItem &line : manual) {
        // The final true marks the line as manual again, which is how the next recalculation will
        // find it.
        payroll.insertPayrollItem(payrollId, line.itemKind, line.typeCode, line.typeName,
                                  line.amount, true);
    }
}

// A leave allowance paid with the old payroll stays linked to its replacement.
void relinkSettlements(SqliteConnection &conn, const PreviousPayrolls &previous, qint64 employeeId,
                       qint64 payrollId) {
    const auto oldPayroll = previous.payrollIdByEmployee.constFind(employeeId);
    // Somebody who had no payroll in the earlier calculation has nothing to move.
    if (oldPayroll == previous.payrollIdByEmployee.constEnd()) return;
    // Matching the old payroll id as well leaves the employee's settlements from other months
    // alone. The cached statement is reused for each employee of the run.
    conn.cached(QStringLiteral("UPDATE leave_allowance_settlements SET payroll_id = ? "
                               "WHERE employee_id = ? AND payroll_id = ?"))
        .exec({payrollId, employeeId, *oldPayroll});
}

}  // namespace

// ---- Generation of a pay month -------------------------------------------------------------

PayrollPeriod HrStore::generatePayroll(int year, int month) {
    OpsDatabase &db = ops();
    SqliteConnection &conn = db.db();
    VaultDatabase &pii = vault();
    qint64 periodId = 0;

    // A throw anywhere inside undoes the month's reset too, so a failed recalculation leaves the
    // earlier payrolls in place.
    runNestedTransaction(conn, [&] {
        const std::optional<PayrollPeriod> existing = db.payrollPeriodByYearMonth(year, month);
        if (existing && existing->isLocked()) {
            throw StateError(
                QStringLiteral("확정된 급여월은 읽기 전용입니다. 다시 계산할 수 없습니다."));
        }
        // Attendance must be closed first, so that it does not change under a payroll already
        // calculated from it.
        if (!work().isAttendanceMonthLocked(year, month)) {
            throw StateError(
                QStringLiteral("%1년 %2월 근태를 먼저 마감하세요.").arg(year).arg(month));
        }

        const StagedMonth staged = stageMonth(db, pii, existing, year, month);
        periodId = staged.periodId;

        // Both run before the context and the profiles are read, so that the calculation does not
        // meet a missing allowance type or profile.
        db.ensureAllowanceTypes();
        db.ensurePayProfiles();
        // Rates and allowance types are read once and shared, which gives every employee of the
        // month the same basis.
        const PayrollRunContext context =
            PayrollRun::monthContext(db, staged.periodStart, staged.periodEnd);

        for (size_t i = 0; i < staged.employees.size(); ++i) {
            const Employee &employee = staged.employees[i];
            const PayrollCalcResult result = PayrollRun::forEmployee(
                employee, db, context, staged.salaries[i],
                PayrollRun::fixedAllowanceInputs(pii, context, employee.id));
            const qint64 payrollId = db.payroll().insertCalculatedPayroll(
                periodId, employee.id, result, QString::fromLatin1(PayrollStatus::draft));

            // A null pointer stands for no manual lines, and the steps below that concern them are
            // then skipped.
            const auto found = staged.previous.manualLinesByEmployee.constFind(employee.id);
            const std::vector<PayrollItem> *manual =
                found != staged.previous.manualLinesByEmployee.constEnd() ? &*found : nullptr;
            db.replaceAutoPayrollItems(payrollId,
                                       PayrollLineComposition::besideManual(result.lines, manual));
            // The order matters: the refresh works from the stored lines, so the manual ones must
            // be in place before it. Without manual lines the calculated statutory lines already
            // stand.
            if (manual) {
                carryManualLines(db.payroll(), payrollId, *manual);
                refreshStatutoryLines(payrollId, &context);
            }
            relinkSettlements(conn, staged.previous, employee.id, payrollId);
        }

        db.updatePeriodStatus(periodId, PayrollPeriodStatus::calculated);
        db.writeAudit(AuditAction::payrollCalculate, AuditEntity::payrollPeriod, periodId,
                      QStringLiteral("%1-%2").arg(year).arg(month));
    });

    // Read back after the transaction, so the caller gets the month as it is stored.
    const std::optional<PayrollPeriod> period = db.payrollPeriodById(periodId);
    if (!period) throw std::logic_error("generated pay month vanished");
    return *period;
}

// Runs the same calculation as generatePayroll for one employee and a pay term chosen by the
// caller. No payroll is inserted and no lock is checked.
PayrollCalcResult HrStore::calculateEmployeePayroll(const Employee &employee,
                                                    const QString &periodStart,
                                                    const QString &periodEnd,
                                                    const SalaryTerm &salary) const {
    const OpsDatabase &db = ops();
    const PayrollRunContext context = PayrollRun::monthContext(db, periodStart, periodEnd);
    return PayrollRun::forEmployee(employee, db, context, salary,
                                   PayrollRun::fixedAllowanceInputs(vault(), context, employee.id));
}

// ---- Statutory lines ------------------------------------------------------------------------

void HrStore::refreshStatutory(qint64 payrollId) {
    // Deleting and inserting belong together: without the transaction, a failure between them
    // would leave the payroll with no statutory lines. The null month makes the refresh read types
    // and rates itself.
    runNestedTransaction(ops().db(), [&] { refreshStatutoryLines(payrollId, nullptr); });
}

// Replaces the statutory lines with ones worked out from all lines now stored, then updates the
// totals. The caller provides the transaction; a month context, if given, must be that of the
// payroll's own month.
void HrStore::refreshStatutoryLines(qint64 payrollId, const PayrollRunContext *month) {
    OpsDatabase &db = ops();
    // Only the payroll is needed, but the call also refuses a locked payroll or month.
    const Payroll payroll = _editablePayroll(payrollId).first;
    if (!db.employeeById(payroll.employeeId)) {
        throw StateError(QStringLiteral("사원을 찾을 수 없습니다."));
    }

    std::map<QString, AllowanceType> catalogue;
    if (!month) {
        for (AllowanceType &type : db.allowanceTypes(false)) {
            // Copied out first, because moving the type into the map would take its code along.
            const QString code = type.code;
            catalogue.insert_or_assign(code, std::move(type));
        }
    }
    const std::map<QString, AllowanceType> &types = month ? month->allowanceTypes : catalogue;

    // Worked out completely before the deletion below, since the stored lines are its input.
    const QList<PayrollLineDraft> statutory = PayrollLineComposition::statutoryOver(
        db.payrollItems(payrollId), types, db.payProfile(payroll.employeeId), payroll,
        month ? month->rates : db.payrollRates());
    dbDeleteStatutory(payrollId);
    for (const PayrollLineDraft &line : statutory) {
        // The false marks the line as calculated, so a later recalculation does not carry it over
        // as manual.
        db.payroll().insertPayrollItem(payrollId, line.kind, line.code, line.name, line.amount,
                                       false);
    }
    // Comes last, so that the totals include the lines just inserted.
    db.payroll().refreshPayrollTotals(payrollId);
}

// Selects by line code alone and does not look at is_manual. The statement gets one placeholder
// per code, so its text is the same on each call and the cached statement can be reused.
void HrStore::dbDeleteStatutory(qint64 payrollId) {
    QStringList marks;
    // The payroll id comes first because its placeholder stands before those of the codes.
    SqlParams params{payrollId};
    for (const char *code : PayLineCode::statutory) {
        marks << QStringLiteral("?");
        params.emplace_back(code);
    }
    ops()
        .db()
        .cached(QStringLiteral("DELETE FROM payroll_items WHERE payroll_id = ? "
                               "AND type_code IN (") +
                marks.join(QStringLiteral(", ")) + QStringLiteral(")"))
        .exec(params);
}

void HrStore::_assertPeriodEditable(const PayrollPeriod &period) {
    if (period.isLocked()) throw StateError(QStringLiteral("확정된 급여월은 읽기 전용입니다."));
}

PayrollPeriod HrStore::_editablePeriodOf(const Payroll &payroll) {
    std::optional<PayrollPeriod> period = ops().payrollPeriodById(payroll.payrollPeriodId);
    // A different exception type from the guards around it: a payroll pointing to no month is
    // broken data, not a state the user can resolve.
    if (!period) throw std::logic_error("payroll without its pay month");
    _assertPeriodEditable(*period);
    return std::move(*period);
}

// Checks existence, then the payroll's own lock, then that of its month. Both records are
// returned, so a caller need not read them again.
std::pair<Payroll, PayrollPeriod> HrStore::_editablePayroll(qint64 payrollId) {
    std::optional<Payroll> payroll = ops().payrollById(payrollId);
    if (!payroll) throw StateError(QStringLiteral("급여 명세를 찾을 수 없습니다."));
    if (payroll->isLocked()) throw StateError(QStringLiteral("확정된 급여는 읽기 전용입니다."));
    PayrollPeriod period = _editablePeriodOf(*payroll);
    return {std::move(*payroll), std::move(period)};
}
