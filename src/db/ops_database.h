#pragma once

#include "db/password_salt.h"
#include "models/allowance_type.h"
#include "models/annual_leave_snapshot.h"
#include "models/app_user.h"
#include "models/audit_log.h"
#include "models/deduction_type.h"
#include "models/department.h"
#include "models/electronic_signature.h"
#include "models/employee.h"
#include "models/leave_type.h"
#include "models/pay_profile.h"
#include "models/pay_schedule.h"
#include "models/payroll_rates.h"
#include "models/position.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

// Payroll, settlements, dashboard and calendar
#include "models/calendar_event.h"
#include "models/dashboard_snapshot.h"
#include "models/labor_cost_employee_row.h"
#include "models/labor_cost_period.h"
#include "models/leave_allowance_settlement.h"
#include "models/payroll.h"
#include "models/payroll_item.h"
#include "models/payroll_line_draft.h"
#include "models/payroll_period.h"
#include "models/severance_settlement.h"
#include "models/year_end_payroll_snap.h"
#include "models/year_end_settlement.h"

#include <QDate>

#include <map>

// Attendance figures for payroll
#include "models/approved_leave_span.h"

#include <QList>

class SqliteConnection;

// The operations database "hr_ops.db": one connection for the whole run, shared with the
// repositories. The record store owns and closes the connection; this class only uses it.
class OpsDatabase {
public:
    OpsDatabase(SqliteConnection &db, const QString &path);
    OpsDatabase(const OpsDatabase &) = delete;
    OpsDatabase &operator=(const OpsDatabase &) = delete;

    SqliteConnection &db() const { return db_; }

    // The file path, for backup and restore.
    QString path;
    // The app user in whose name this run works; none until a session actor is restored.
    std::optional<qint64> sessionActorUserId;

    // ---- Connection and schema (ops_database.cpp, ops_database_migration.cpp) ----------------

    // Foreign keys on and write-ahead logging; once, right after opening.
    void configure();
    // Brings the file to the current schema version; a failing step is rolled back whole and
    // its error passes on, leaving the file at the version before it.
    void migrate();
    // The built-in leave types, where their codes are missing.
    void ensureLeaveTypes();

    // ---- Settings, session actor, accounts, audit, signatures ----------------------------------
    // (ops_database_settings.cpp, _accounts.cpp, _audit.cpp, _signatures.cpp)

    // The stored text of a setting, or the fallback when the key has no row.
    QString settingValue(const QString &key, const QString &fallback = QString());
    void putSetting(const QString &key, const QString &value);
    PaySchedule paySchedule();
    void savePaySchedule(const PaySchedule &schedule);
    QSet<QString> disabledFeatureGroups();
    void setDisabledFeatureGroups(const QSet<QString> &groups);

    // Throws StateError "계정을 찾을 수 없습니다." for an unknown or inactive account.
    void setSessionActorUserId(qint64 id);
    // Finds the active account of the trimmed name or creates one, and makes it the actor.
    qint64 ensureNamedActor(const QString &name, const SaltSource &newSalt);
    // Takes the stored actor back when it is still an active account; writes nothing.
    void restoreSessionActor();
    std::optional<AppUser> sessionActor();
    std::optional<AppUser> appUserById(qint64 id);
    std::vector<AppUser> appUsers();
    std::optional<qint64> firstAppUserId();
    qint64 ensureDeviceSignerId(const SaltSource &newSalt);

    void writeAudit(const QString &action, const QString &entityType,
                    std::optional<qint64> entityId = std::nullopt,
                    std::optional<QString> detail = std::nullopt);
    // Newest first, at most 200; the search is a LIKE pattern over detail, action and actor.
    std::vector<AuditLog> auditLogs(const std::optional<QString> &entityType,
                                    const QString &search);

    qint64 upsertElectronicSignature(const QString &documentType, qint64 documentId,
                                     const QString &documentKey, const QString &signerRole,
                                     const QString &signerName,
                                     std::optional<qint64> signerUserId,
                                     const QByteArray &imagePng, const QString &contentHash);
    std::optional<ElectronicSignature> signatureOf(const QString &documentType, qint64 documentId,
                                                   const QString &signerRole,
                                                   const QString &documentKey = QString());
    std::vector<ElectronicSignature> signaturesFor(qint64 contractId);
    // "TYPE|id|ROLE" of every stored signature.
    QSet<QString> signatureMarks();
    // The approver's signature of a pay month, dropped when the month is reopened.
    void deleteElectronicSignature(qint64 payrollPeriodId);
    void saveUserSignature(qint64 userId, const QByteArray &imagePng);
    std::optional<QByteArray> userSignature(qint64 userId);

    // ---- Access lock (ops_database_access_lock.cpp) ---------------------------------------------

    // Capabilities with their lock flags, in a fixed order, stored extras at the end.
    using CapabilityFlags = std::vector<std::pair<QString, bool>>;

    bool accessLockEnabled();
    void setAccessLockEnabled(bool enabled);
    bool capabilityLockFlag(const QString &capability);
    // Nothing is locked while the lock is off.
    bool isCapabilityLocked(const QString &capability);
    CapabilityFlags accessLockCapFlags();
    void setCapabilityLocked(const QString &capability, bool locked);
    void seedDefaultLockCaps();

    bool hasAccessPassword(const QString &scopeType, const QString &scopeId = QString());
    // The scope ids of one scope type that hold a password, read in one query.
    QSet<QString> accessPasswordScopeIds(const QString &scopeType);
    // Throws FormatError "비밀번호는 4자 이상이어야 합니다." below 4 characters.
    void setAccessPassword(const QString &password, const QString &scopeId,
                           const QString &scopeType, const SaltSource &newSalt);
    void deleteAccessPassword(const QString &scopeType, const QString &scopeId);
    bool adminPasswordMatches(const QString &password);
    // Tries the ADMIN, CAP, POSITION and EMPLOYEE passwords that may open the capability.
    bool passwordUnlocksCapability(const QString &capability, const QString &password);

    bool positionCapAllowed(qint64 positionId, const QString &capability);
    void setPositionCap(const QString &capability, qint64 positionId);
    void deletePositionCap(qint64 positionId, const QString &capability);
    // None while the position decides.
    std::optional<bool> employeeCapOverride(qint64 employeeId, const QString &capability);
    void setEmployeeCap(bool allowed, const QString &capability, qint64 employeeId);
    void deleteEmployeeCap(qint64 employeeId, const QString &capability);

    void enableAccessLock(const QString &adminPassword, const SaltSource &newSalt);
    void resetAccessLock();

    // ---- Employees, departments, positions (ops_database_employees.cpp) --------------------------

    // Filtered by status unless "ALL", and by a trimmed text found in the name, employee number
    // or job title; ordered by status (ACTIVE, LEAVE, RESIGNED), then employee number.
    std::vector<Employee> employees(const QString &query = QString(),
                                    const QString &status = QStringLiteral("ALL"));
    std::optional<Employee> employeeById(qint64 id);
    std::vector<Department> departments(bool activeOnly = true);
    std::vector<Position> positions(bool activeOnly = true);
    // The payroll population: hired by the end, not resigned before the start, not on leave.
    std::vector<Employee> employeesEmployedDuring(const QString &periodStart,
                                                  const QString &periodEnd);
    // Also writes the first status-history row ("입사" on the hire date); the id is ignored.
    qint64 insertEmployee(const Employee &employee);
    // Writes no status history, whatever the status change.
    void updateEmployee(const Employee &employee);

    // ---- Pay profiles, payroll settings row, pay codes ---------------------------------------
    // (ops_database_pay_profiles.cpp, _payroll_settings.cpp, _pay_codes.cpp)

    // The stored profile, or an unstored default one (40 h, 5 days, all insurances, "EARNED").
    PayProfile payProfile(qint64 employeeId);
    // Of ACTIVE employees by employee number, after ensurePayProfiles.
    std::vector<PayProfile> payProfiles();
    // A profile fitted to the employment type for every employee without one.
    void ensurePayProfiles();
    void upsertPayProfile(const PayProfile &profile);
    // Row 1 with a built-in fallback for every column; creates the row when missing.
    PayrollRates payrollRates();
    void ensurePayrollSettings();
    void savePayrollRates(const PayrollRates &rates);
    std::vector<AllowanceType> allowanceTypes(bool activeOnly = true);
    // Active and inactive alike.
    std::vector<DeductionType> deductionTypes();
    // The code is stored trimmed and upper-cased. Throws FormatError "코드와 이름을 넣으세요."
    // or StateError "이미 있는 코드입니다." before writing anything.
    qint64 saveAllowanceType(const AllowanceType &type);
    qint64 saveDeductionType(const DeductionType &type);
    // The built-in earning codes WH, NIGHT, HOLIDAY and ANNUAL_LEAVE, where missing.
    void ensureAllowanceTypes();

    // ---- Leave types and annual-leave figures (ops_database_leave.cpp) -------------------------

    // By id.
    std::vector<LeaveType> leaveTypes(bool activeOnly = true);
    // The code is stored trimmed and upper-cased. Throws FormatError "코드와 이름을 넣으세요."
    // or StateError "이미 있는 코드입니다." before writing anything.
    qint64 saveLeaveType(const LeaveType &type);
    std::optional<qint64> annualLeaveTypeId();
    AnnualLeaveSnapshot annualLeaveSnapshot(qint64 employeeId, int year);
    // Only onto an existing annual balance row of the year; creates none.
    void addAnnualUsedDays(qint64 employeeId, int year, double days);

    // ---- Payroll (ops_database_payroll.cpp, ops_database_labor_cost.cpp) ------------------------
    // Single steps of the payroll month; the record store checks the month's rules first.

    // Newest first; each with its head count and net total.
    std::vector<PayrollPeriod> payrollPeriods();
    std::optional<PayrollPeriod> payrollPeriodById(qint64 periodId);
    std::optional<PayrollPeriod> payrollPeriodByYearMonth(int year, int month);
    // A new month is "CALCULATED" and not closed.
    qint64 insertPayrollPeriod(int year, int month, const QString &periodStart,
                               const QString &periodEnd, const QString &payDate,
                               const std::optional<QString> &note);
    // Without a time the month's closing time is cleared.
    void updatePeriodStatus(qint64 periodId, const QString &status,
                            const std::optional<QString> &closedAt = std::nullopt);
    // The month and all its payrolls "CONFIRMED" at one and the same time.
    void confirmPeriodPayrolls(qint64 periodId);
    // Payrolls back to "DRAFT", the month to "CALCULATED", its approval signature dropped.
    void unconfirmPeriodPayrolls(qint64 periodId);

    // Payrolls carry the employee's number and name and the department's name.
    std::optional<Payroll> payrollById(qint64 payrollId);
    // By employee number.
    std::vector<Payroll> payrollsForPeriod(qint64 periodId);
    std::optional<Payroll> payrollForEmployeeInPeriod(qint64 employeeId, qint64 periodId);
    // The month's payrolls and their lines; the month row stays.
    void deletePayrollsForPeriod(qint64 periodId);
    void updatePayrollWorkStats(qint64 payrollId, double workDays, double paidLeaveDays,
                                double unpaidLeaveDays, qint64 overtimeMinutes);
    // Gross from "ALLOWANCE" lines, deduction from "DEDUCTION" lines, net their difference.
    void refreshPayrollTotals(qint64 payrollId);
    // (gross pay, month read-only) of the employee's payroll of that pay month.
    std::optional<std::pair<qint64, bool>> payrollGrossForMonth(qint64 employeeId, int year,
                                                                int month);

    // Allowances, then deductions, then employer lines, each in insertion order.
    std::vector<PayrollItem> payrollItems(qint64 payrollId);
    // All lines of a month in one read, by payroll id, in line order; no entry without lines.
    std::map<qint64, std::vector<PayrollItem>> payrollItemsByPeriod(qint64 periodId);
    void insertPayrollItem(qint64 payrollId, const QString &kind, const QString &code,
                           const QString &name, qint64 amount, bool isManual = false);
    // Manual lines stay; the automatic ones give way to the given lines, in list order.
    void replaceAutoPayrollItems(qint64 payrollId, const std::vector<PayrollLineDraft> &lines);
    void deletePayrollItem(qint64 itemId);
    // The edited line becomes manual and survives later recalculations.
    void updatePayrollItemAmount(qint64 itemId, qint64 amount);

    // One row per pay month of the year by month, drafts included.
    std::vector<LaborCostPeriod> laborCostMonths(int year);
    // One row per payroll of the pay month, by employee number.
    std::vector<LaborCostEmployeeRow> laborCostEmployees(int year, int month);

    // ---- Settlements (ops_database_settlements.cpp) --------------------------------------------
    // Stored as given; the record store refuses changes to confirmed settlements.

    // Newest year first, then employee number and kind.
    std::vector<LeaveAllowanceSettlement> leaveAllowanceSettlements(
        std::optional<qint64> year = std::nullopt);
    std::optional<LeaveAllowanceSettlement> leaveAllowanceById(qint64 settlementId);
    std::optional<LeaveAllowanceSettlement> leaveAllowanceByKey(qint64 employeeId, qint64 year,
                                                                const QString &kind);
    std::optional<LeaveAllowanceSettlement> lastConfirmedLeaveAllowance(
        qint64 employeeId, qint64 year, const std::optional<QString> &kind = std::nullopt);
    // Id 0 inserts; any other id rewrites every column but the employee.
    qint64 upsertLeaveAllowance(const LeaveAllowanceSettlement &settlement);
    // The settlement's payroll still exists and still holds its "ANNUAL_LEAVE" earning line.
    bool leaveAllowanceLinePresent(const LeaveAllowanceSettlement &settlement);
    bool hasAnnualLeaveLine(qint64 payrollId);

    // Latest as-of date first, then employee number.
    std::vector<SeveranceSettlement> severanceSettlements();
    std::optional<SeveranceSettlement> severanceById(qint64 settlementId);
    std::vector<SeveranceSettlement> severanceForEmployee(qint64 employeeId);
    std::optional<SeveranceSettlement> lastConfirmedSeverance(
        qint64 employeeId, const std::optional<QString> &kind = std::nullopt);
    // Where the next service period begins after an interim settlement.
    std::optional<QString> lastConfirmedInterimAsOf(qint64 employeeId);
    // Id 0 inserts; any other id rewrites every column but the employee.
    qint64 upsertSeverance(const SeveranceSettlement &settlement);

    // By employee number.
    std::vector<YearEndSettlement> yearEndSettlements(qint64 year);
    std::optional<YearEndSettlement> yearEndByEmployee(qint64 year, qint64 employeeId);
    std::optional<YearEndSettlement> yearEndById(qint64 settlementId);
    // Id 0 inserts; any other id rewrites every column but the year and the employee.
    qint64 upsertYearEnd(const YearEndSettlement &settlement);
    // The year's read-only payrolls, or all of them when none is read-only yet.
    YearEndPayrollSnap payrollSnapForYear(qint64 employeeId, qint64 year);
    // Employees with a payroll in the year (only read-only months when asked), by id.
    std::vector<qint64> payrollEmployeeIdsForYear(qint64 year, bool confirmedOnly);

    // ---- Dashboard and calendar (ops_database_dashboard.cpp) -----------------------------------

    // Headline counts; today's clock-ins and late arrivals are those of `today` (default: the
    // local date).
    DashboardSnapshot dashboard(const std::optional<QDate> &today = std::nullopt);
    // Events from seven sources between two "YYYY-MM-DD" dates, both included, sorted by date
    // and then by kind.
    std::vector<CalendarEvent> calendarEvents(const QString &from, const QString &to);

    // ---- Attendance figures for payroll (ops_database_attendance_figures.cpp) ------------------
    // One employee over an inclusive "YYYY-MM-DD" range; 0 or empty when nothing matches. A
    // holiday day has status "HOLIDAY" or a date in the holidays table; a compensated day was
    // taken in lieu (comp_in_lieu 1).

    // Every row, whatever its status.
    qint64 workMinutes(qint64 employeeId, const QString &from, const QString &to);
    qint64 nightMinutes(qint64 employeeId, const QString &from, const QString &to);
    // Neither holiday days nor compensated days.
    qint64 overtimeMinutes(qint64 employeeId, const QString &from, const QString &to);
    // Work minutes of holiday days that were not compensated; per day by date.
    qint64 holidayWorkMinutes(qint64 employeeId, const QString &from, const QString &to);
    QList<int> holidayWorkMinutesByDay(qint64 employeeId, const QString &from, const QString &to);
    // Rows of "NORMAL", "LATE" or "EARLY_LEAVE".
    qint64 attendedDays(qint64 employeeId, const QString &from, const QString &to);
    QSet<QString> attendedDates(qint64 employeeId, const QString &from, const QString &to);
    QSet<QString> absentDates(qint64 employeeId, const QString &from, const QString &to);
    // Approved requests overlapping the range, unclipped, in no particular order.
    std::vector<ApprovedLeaveSpan> approvedLeaveSpans(qint64 employeeId, const QString &from,
                                                      const QString &to);
    // Of all employees.
    QSet<QString> holidayDates(const QString &from, const QString &to);
    // The `work_days` text of the contract in force on the date; "1,2,3,4,5" without one.
    QString workWeekdays(qint64 employeeId, const QString &date);
    // Date to the value of one minute column ("work_minutes", "overtime_minutes",
    // "night_minutes" or "late_minutes"; FormatError for any other name).
    std::map<QString, qint64> attendanceMinutesByDate(const QString &column, qint64 employeeId,
                                                      const QString &from, const QString &to);

private:
    void ensureAppSettingsDefaults();
    // Adds the column unless the table already has one of exactly that name.
    void addColumnIfMissing(const QString &table, const QString &column,
                            const QString &declaration);
    bool tableExists(const QString &table);
    bool hasColumn(const QString &table, const QString &column);

    void createFresh();
    void runStep(int step);
    void applyStep(int step);
    void rebuildEmployees();
    void rebuildPayrollItems();
    void fillMissingEmails();

    // Settings, session actor, accounts, audit, signatures; access lock
    qint64 insertSystemAccount(const QString &username, const QString &email, const QString &role,
                               const SaltSource &newSalt);
    bool accessPasswordMatches(const QString &scopeType, const QString &scopeId,
                               const QString &password);
    bool employeeMayUseCapability(qint64 employeeId, const QString &capability);

    SqliteConnection &db_;
};
