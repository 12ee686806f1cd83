/*
 * Ties one SQLite connection to a set of repositories and gives callers a single object to hold.
 * The constructor only wires the parts together; configure() has to run next and then migrate(),
 * before a repository works on its tables. A call comes in either through an accessor or through a
 * one-line forward, which passes its arguments on unchanged and adds no transaction, check or
 * audit entry of its own. The parts share the connection, and some also receive the session actor,
 * the settings or another repository, so the member order at the end of the class matters.
 */
#pragma once

#include "db/access_lock_repository.h"
#include "db/account_repository.h"
#include "db/attendance_figure_repository.h"
#include "db/audit_repository.h"
#include "db/labor_cost_repository.h"
#include "db/leave_ledger_repository.h"
#include "db/overview_repository.h"
#include "db/pay_code_repository.h"
#include "db/pay_profile_repository.h"
#include "db/payroll_repository.h"
#include "db/payroll_settings_repository.h"
#include "db/personnel_repository.h"
#include "db/settings_repository.h"
#include "db/settlement_repository.h"
#include "db/signature_repository.h"
#include "db/password_salt.h"
#include "models/stored_codes.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// A forward declaration is enough because this header only stores and returns a reference; a
// source file that calls into the connection has to include its header itself.
class SqliteConnection;

// The operations database "hr_ops.db": one connection for the whole run, shared with the
// repositories. The record store owns and closes the connection; this class only uses it. It
// brings the file to the current schema and holds one repository per part of the file; callers
// reach a part through its accessor, and the operations the rest of the system knows by this
// class's name are forwarded to their repository.
class OpsDatabase {
public:
    // The connection is kept by reference and handed to the repositories, so it must outlive this
    // object. The path is only stored: nothing is opened from it here, and it has to name the file
    // that the connection is already using.
    OpsDatabase(SqliteConnection &db, const QString &path);
    // The parts are built from this object's own actor, settings and sibling repositories, and a
    // copy would carry a second session actor over the same connection. Deleting the copy also
    // leaves the class without an implicit move, so the object stays where it was built and
    // references from the accessors remain valid for its lifetime.
    OpsDatabase(const OpsDatabase &) = delete;
    OpsDatabase &operator=(const OpsDatabase &) = delete;

    // Writable only: a reader holding the database as const reaches no connection.
    SqliteConnection &db() { return db_; }

    // The file path, for backup and restore.
    QString path;
    // The app user in whose name this run works; none until a session actor is restored.
    std::optional<qint64> sessionActorUserId() const { return actor_.userId(); }

    // ---- Connection and schema (ops_database.cpp, ops_database_migration.cpp) ----------------

    // Foreign keys on and write-ahead logging; once, right after opening.
    void configure();
    // Brings the file to the current schema version; a failing step is rolled back whole and
    // its error passes on, leaving the file at the version before it.
    void migrate();
    // The built-in leave types, where their codes are missing.
    void ensureLeaveTypes();

    // ---- The parts of the file -----------------------------------------------------------------

    SettingsRepository &settings() { return settings_; }
    // Each part has this second accessor for const access: code that holds the database as const
    // receives the repository as const and can call only its const members. A new part needs both
    // forms, or const callers cannot reach it.
    const SettingsRepository &settings() const { return settings_; }
    AuditRepository &audit() { return audit_; }
    const AuditRepository &audit() const { return audit_; }
    AccountRepository &accounts() { return accounts_; }
    const AccountRepository &accounts() const { return accounts_; }
    SignatureRepository &signatures() { return signatures_; }
    const SignatureRepository &signatures() const { return signatures_; }
    AccessLockRepository &accessLock() { return accessLock_; }
    const AccessLockRepository &accessLock() const { return accessLock_; }
    PersonnelRepository &personnel() { return personnel_; }
    const PersonnelRepository &personnel() const { return personnel_; }
    PayProfileRepository &profiles() { return profiles_; }
    const PayProfileRepository &profiles() const { return profiles_; }
    PayrollSettingsRepository &payrollSettings() { return payrollSettings_; }
    const PayrollSettingsRepository &payrollSettings() const { return payrollSettings_; }
    PayCodeRepository &payCodes() { return payCodes_; }
    const PayCodeRepository &payCodes() const { return payCodes_; }
    LeaveLedgerRepository &leaveLedger() { return leaveLedger_; }
    const LeaveLedgerRepository &leaveLedger() const { return leaveLedger_; }
    PayrollRepository &payroll() { return payroll_; }
    const PayrollRepository &payroll() const { return payroll_; }
    LaborCostRepository &laborCost() { return laborCost_; }
    const LaborCostRepository &laborCost() const { return laborCost_; }
    SettlementRepository &settlements() { return settlements_; }
    const SettlementRepository &settlements() const { return settlements_; }
    OverviewRepository &overview() { return overview_; }
    const OverviewRepository &overview() const { return overview_; }
    AttendanceFigureRepository &attendanceFigures() { return attendanceFigures_; }
    const AttendanceFigureRepository &attendanceFigures() const { return attendanceFigures_; }

    // ---- Forwards to the parts ------------------------------------------------------------------

    using CapabilityFlags = AccessLockRepository::CapabilityFlags;

    // Settings (SettingsRepository)
    QString settingValue(const QString &key, const QString &fallback = QString()) const {
        // Values are text whatever they mean: the pay day that ensureAppSettingsDefaults() writes
        // is stored as "10", and the caller converts it. The fallback travels on to the
        // repository; left out, it is a default-constructed QString.
        return settings_.settingValue(key, fallback);
    }
    void putSetting(const QString &key, const QString &value) { settings_.putSetting(key, value); }
    PaySchedule paySchedule() const { return settings_.paySchedule(); }
    void savePaySchedule(const PaySchedule &schedule) { settings_.savePaySchedule(schedule); }
    QSet<QString> disabledFeatureGroups() const { return settings_.disabledFeatureGroups(); }
    void setDisabledFeatureGroups(const QSet<QString> &groups) {
        settings_.setDisabledFeatureGroups(groups);
    }

    // Audit trail (AuditRepository)
    void writeAudit(const QString &action, const QString &entityType,
                    std::optional<qint64> entityId = std::nullopt,
                    std::optional<QString> detail = std::nullopt) {
        // The entity id and the detail are separate optionals, so an entry about no particular row
        // passes nullopt instead of an invented id such as 0.
        audit_.writeAudit(action, entityType, entityId, detail);
    }
    std::vector<AuditLog> auditLogs(const std::optional<QString> &entityType,
                                    const QString &search) const {
        // An unset entity type reaches the repository as nullopt, which is distinct from an empty
        // string; the search text has no such unset state.
        return audit_.auditLogs(entityType, search);
    }

    // Accounts and session actor (AccountRepository)
    void setSessionActorUserId(qint64 id) { accounts_.setSessionActorUserId(id); }
    // The caller supplies the source of the salt, and this class only hands it on. The same holds
    // for the device signer and the access passwords below.
    qint64 ensureNamedActor(const QString &name, const SaltSource &newSalt) {
        return accounts_.ensureNamedActor(name, newSalt);
    }
    void restoreSessionActor() { accounts_.restoreSessionActor(); }
    // Goes through the account repository for the whole user record, while sessionActorUserId()
    // reads the bare id straight from actor_. Both rest on the same actor object, which accounts_
    // received at construction.
    std::optional<AppUser> sessionActor() const { return accounts_.sessionActor(); }
    std::vector<AppUser> appUsers() const { return accounts_.appUsers(); }
    std::optional<qint64> firstAppUserId() const { return accounts_.firstAppUserId(); }
    // Returns a plain id, unlike firstAppUserId(), whose optional has to be checked before use.
    qint64 ensureDeviceSignerId(const SaltSource &newSalt) {
        return accounts_.ensureDeviceSignerId(newSalt);
    }

    // Signatures (SignatureRepository)
    qint64 upsertElectronicSignature(const SignatureSaveRequest &request,
                                     std::optional<qint64> signerUserId,
                                     const QString &contentHash) {
        // The content hash is taken as given: nothing at this level compares it with the document,
        // so the caller must compute it from the content that is being signed.
        return signatures_.upsertElectronicSignature(request, signerUserId, contentHash);
    }
    // The role is part of the lookup, so one document can be asked about once per signer role. An
    // empty optional has to be handled before the signature is read.
    std::optional<ElectronicSignature> signatureOf(const QString &documentType, qint64 documentId,
                                                   const QString &signerRole,
                                                   const QString &documentKey = QString()) const {
        return signatures_.signatureOf(documentType, documentId, signerRole, documentKey);
    }
    void saveUserSignature(qint64 userId, const QByteArray &imagePng) {
        signatures_.saveUserSignature(userId, imagePng);
    }
    std::optional<QByteArray> userSignature(qint64 userId) const {
        return signatures_.userSignature(userId);
    }

    // Access lock (AccessLockRepository)
    bool accessLockEnabled() const { return accessLock_.accessLockEnabled(); }
    void setAccessLockEnabled(bool enabled) { accessLock_.setAccessLockEnabled(enabled); }
    bool isCapabilityLocked(const QString &capability) const {
        return accessLock_.isCapabilityLocked(capability);
    }
    CapabilityFlags accessLockCapFlags() const { return accessLock_.accessLockCapFlags(); }
    // Takes the capability first and the flag second, whereas setEmployeeCap() starts with its
    // flag.
    void setCapabilityLocked(const QString &capability, bool locked) {
        accessLock_.setCapabilityLocked(capability, locked);
    }
    void seedDefaultLockCaps() { accessLock_.seedDefaultLockCaps(); }
    bool hasAccessPassword(const QString &scopeType, const QString &scopeId = QString()) const {
        return accessLock_.hasAccessPassword(scopeType, scopeId);
    }
    // The scope id comes before the scope type here, the reverse of hasAccessPassword() and
    // deleteAccessPassword(). Both are QStrings, so the compiler accepts a swapped pair and the
    // password would go in under the wrong scope.
    void setAccessPassword(const QString &password, const QString &scopeId,
                           const QString &scopeType, const SaltSource &newSalt) {
        accessLock_.setAccessPassword(password, scopeId, scopeType, newSalt);
    }
    void deleteAccessPassword(const QString &scopeType, const QString &scopeId) {
        accessLock_.deleteAccessPassword(scopeType, scopeId);
    }
    bool adminPasswordMatches(const QString &password) const {
        return accessLock_.adminPasswordMatches(password);
    }
    bool passwordUnlocksCapability(const QString &capability, const QString &password) const {
        return accessLock_.passwordUnlocksCapability(capability, password);
    }
    bool positionCapAllowed(qint64 positionId, const QString &capability) const {
        return accessLock_.positionCapAllowed(positionId, capability);
    }
    // The capability comes before the position id, while positionCapAllowed() and
    // deletePositionCap() take the id first.
    void setPositionCap(const QString &capability, qint64 positionId) {
        accessLock_.setPositionCap(capability, positionId);
    }
    void deletePositionCap(qint64 positionId, const QString &capability) {
        accessLock_.deletePositionCap(positionId, capability);
    }
    // Has three outcomes: true, false, or no override at all. Testing the optional itself only
    // tells whether an override exists; a stored false is still a present value, so check for
    // presence first and then read the bool.
    std::optional<bool> employeeCapOverride(qint64 employeeId, const QString &capability) const {
        return accessLock_.employeeCapOverride(employeeId, capability);
    }
    void setEmployeeCap(bool allowed, const QString &capability, qint64 employeeId) {
        accessLock_.setEmployeeCap(allowed, capability, employeeId);
    }
    void deleteEmployeeCap(qint64 employeeId, const QString &capability) {
        accessLock_.deleteEmployeeCap(employeeId, capability);
    }
    // Takes a password and a salt source where setAccessLockEnabled() takes the bare flag. They
    // forward to two separate repository operations, so one call does not stand in for the other.
    void enableAccessLock(const QString &adminPassword, const SaltSource &newSalt) {
        accessLock_.enableAccessLock(adminPassword, newSalt);
    }
    void resetAccessLock() { accessLock_.resetAccessLock(); }

    // Employees, departments, positions (PersonnelRepository)
    std::vector<Employee>
    employees(const QString &query = QString(),
              const QString &status = QString::fromLatin1(EmploymentStatus::filterAll)) const {
        // Called without arguments, this passes an empty query and the status
        // EmploymentStatus::filterAll, converted from its Latin-1 constant. A caller wanting one
        // status must pass the stored code, not a display text.
        return personnel_.employees(query, status);
    }
    // An id without an employee shows up as an empty optional; contrast payProfile(), whose return
    // type has no such state.
    std::optional<Employee> employeeById(qint64 id) const { return personnel_.employeeById(id); }
    // activeOnly defaults to true here and for positions, allowance types and leave types. Screens
    // that must also show retired entries, for instance because old records still name them, have
    // to pass false. deductionTypes() has no such switch.
    std::vector<Department> departments(bool activeOnly = true) const {
        return personnel_.departments(activeOnly);
    }
    std::vector<Position> positions(bool activeOnly = true) const {
        return personnel_.positions(activeOnly);
    }
    std::vector<Employee> employeesEmployedDuring(const QString &periodStart,
                                                  const QString &periodEnd) const {
        // Both bounds are passed as text and in this order; they are not compared or swapped here
        // if the period is reversed.
        return personnel_.employeesEmployedDuring(periodStart, periodEnd);
    }
    qint64 insertEmployee(const Employee &employee) { return personnel_.insertEmployee(employee); }
    void updateEmployee(const Employee &employee) { personnel_.updateEmployee(employee); }

    // Pay profiles (PayProfileRepository)
    PayProfile payProfile(qint64 employeeId) const { return profiles_.payProfile(employeeId); }
    std::vector<PayProfile> payProfiles() const { return profiles_.payProfiles(); }
    void ensurePayProfiles() { profiles_.ensurePayProfiles(); }
    void upsertPayProfile(const PayProfile &profile) { profiles_.upsertPayProfile(profile); }

    // Payroll settings row (PayrollSettingsRepository)
    PayrollRates payrollRates() const { return payrollSettings_.payrollRates(); }
    void savePayrollRates(const PayrollRates &rates) { payrollSettings_.savePayrollRates(rates); }

    // Pay codes (PayCodeRepository)
    std::vector<AllowanceType> allowanceTypes(bool activeOnly = true) const {
        return payCodes_.allowanceTypes(activeOnly);
    }
    std::vector<DeductionType> deductionTypes() const { return payCodes_.deductionTypes(); }
    qint64 saveAllowanceType(const AllowanceType &type) {
        return payCodes_.saveAllowanceType(type);
    }
    qint64 saveDeductionType(const DeductionType &type) {
        return payCodes_.saveDeductionType(type);
    }
    void ensureAllowanceTypes() { payCodes_.ensureAllowanceTypes(); }

    // Leave types and annual-leave figures (LeaveLedgerRepository)
    std::vector<LeaveType> leaveTypes(bool activeOnly = true) const {
        return leaveLedger_.leaveTypes(activeOnly);
    }
    qint64 saveLeaveType(const LeaveType &type) { return leaveLedger_.saveLeaveType(type); }
    // Year is an int in the leave-ledger and payroll forwards but a qint64 in the settlement
    // forwards, so a settlement year passed here narrows without a cast.
    AnnualLeaveSnapshot annualLeaveSnapshot(qint64 employeeId, int year) const {
        return leaveLedger_.annualLeaveSnapshot(employeeId, year);
    }
    // Hands over a number of days to add, not a new total: passing 0.5 is meant for one more half
    // day, so a caller must not send the sum it has just read.
    void addAnnualUsedDays(qint64 employeeId, int year, double days) {
        leaveLedger_.addAnnualUsedDays(employeeId, year, days);
    }

    // Payroll (PayrollRepository)
    std::vector<PayrollPeriod> payrollPeriods() const { return payroll_.payrollPeriods(); }
    std::optional<PayrollPeriod> payrollPeriodById(qint64 periodId) const {
        return payroll_.payrollPeriodById(periodId);
    }
    std::optional<PayrollPeriod> payrollPeriodByYearMonth(int year, int month) const {
        return payroll_.payrollPeriodByYearMonth(year, month);
    }
    // closedAt left out is passed on as nullopt; no current time is filled in here. A caller that
    // wants the closing time recorded has to supply it.
    void updatePeriodStatus(qint64 periodId, const QString &status,
                            const std::optional<QString> &closedAt = std::nullopt) {
        payroll_.updatePeriodStatus(periodId, status, closedAt);
    }
    // Independent of updatePeriodStatus(): neither forward calls the other. A caller whose period
    // status and payrolls must change together has to run both calls inside one transaction.
    void confirmPeriodPayrolls(qint64 periodId) { payroll_.confirmPeriodPayrolls(periodId); }
    void unconfirmPeriodPayrolls(qint64 periodId) { payroll_.unconfirmPeriodPayrolls(periodId); }
    std::optional<Payroll> payrollById(qint64 payrollId) const {
        return payroll_.payrollById(payrollId);
    }
    std::vector<Payroll> payrollsForPeriod(qint64 periodId) const {
        return payroll_.payrollsForPeriod(periodId);
    }
    void updatePayrollWorkStats(qint64 payrollId, const PayrollCalcResult &result) {
        payroll_.updatePayrollWorkStats(payrollId, result);
    }
    // The optional wraps a pair, so check that it holds a value before reading either the amount
    // or the flag.
    std::optional<std::pair<qint64, bool>> payrollGrossForMonth(qint64 employeeId, int year,
                                                                int month) const {
        return payroll_.payrollGrossForMonth(employeeId, year, month);
    }
    std::vector<PayrollItem> payrollItems(qint64 payrollId) const {
        return payroll_.payrollItems(payrollId);
    }
    // Look ids up with find(): an id without items may have no entry, and at() throws for a
    // missing key.
    std::map<qint64, std::vector<PayrollItem>> payrollItemsByPeriod(qint64 periodId) const {
        return payroll_.payrollItemsByPeriod(periodId);
    }
    void replaceAutoPayrollItems(qint64 payrollId, const std::vector<PayrollLineDraft> &lines) {
        payroll_.replaceAutoPayrollItems(payrollId, lines);
    }
    void updatePayrollItemAmount(qint64 itemId, qint64 amount) {
        payroll_.updatePayrollItemAmount(itemId, amount);
    }

    // Labour cost (LaborCostRepository)
    std::vector<LaborCostPeriod> laborCostMonths(int year) const {
        return laborCost_.laborCostMonths(year);
    }
    std::vector<LaborCostEmployeeRow> laborCostEmployees(int year, int month) const {
        return laborCost_.laborCostEmployees(year, month);
    }

    // Settlements (SettlementRepository)
    std::vector<LeaveAllowanceSettlement>
    leaveAllowanceSettlements(std::optional<qint64> year = std::nullopt) const {
        return settlements_.leaveAllowanceSettlements(year);
    }
    // Looks a settlement up by its row id, while leaveAllowanceByKey() uses employee, year and
    // kind, for callers that do not know the id yet.
    std::optional<LeaveAllowanceSettlement> leaveAllowanceById(qint64 settlementId) const {
        return settlements_.leaveAllowanceById(settlementId);
    }
    std::optional<LeaveAllowanceSettlement> leaveAllowanceByKey(qint64 employeeId, qint64 year,
                                                                const QString &kind) const {
        return settlements_.leaveAllowanceByKey(employeeId, year, kind);
    }
    // Kind is optional here but required in leaveAllowanceByKey(); nullopt is passed on as it
    // stands, without being replaced by a default kind.
    std::optional<LeaveAllowanceSettlement>
    lastConfirmedLeaveAllowance(qint64 employeeId, qint64 year,
                                const std::optional<QString> &kind = std::nullopt) const {
        return settlements_.lastConfirmedLeaveAllowance(employeeId, year, kind);
    }
    qint64 upsertLeaveAllowance(const LeaveAllowanceSettlement &settlement) {
        return settlements_.upsertLeaveAllowance(settlement);
    }
    bool leaveAllowanceLinePresent(const LeaveAllowanceSettlement &settlement) const {
        return settlements_.leaveAllowanceLinePresent(settlement);
    }
    std::vector<SeveranceSettlement> severanceSettlements() const {
        return settlements_.severanceSettlements();
    }
    std::optional<SeveranceSettlement> severanceById(qint64 settlementId) const {
        return settlements_.severanceById(settlementId);
    }
    std::vector<SeveranceSettlement> severanceForEmployee(qint64 employeeId) const {
        return settlements_.severanceForEmployee(employeeId);
    }
    std::optional<SeveranceSettlement>
    lastConfirmedSeverance(qint64 employeeId,
                           const std::optional<QString> &kind = std::nullopt) const {
        return settlements_.lastConfirmedSeverance(employeeId, kind);
    }
    std::optional<QString> lastConfirmedInterimAsOf(qint64 employeeId) const {
        return settlements_.lastConfirmedInterimAsOf(employeeId);
    }
    qint64 upsertSeverance(const SeveranceSettlement &settlement) {
        return settlements_.upsertSeverance(settlement);
    }
    std::vector<YearEndSettlement> yearEndSettlements(qint64 year) const {
        return settlements_.yearEndSettlements(year);
    }
    std::optional<YearEndSettlement> yearEndById(qint64 settlementId) const {
        return settlements_.yearEndById(settlementId);
    }
    qint64 upsertYearEnd(const YearEndSettlement &settlement) {
        return settlements_.upsertYearEnd(settlement);
    }
    YearEndPayrollSnap payrollSnapForYear(qint64 employeeId, qint64 year) const {
        return settlements_.payrollSnapForYear(employeeId, year);
    }
    std::vector<qint64> payrollEmployeeIdsForYear(qint64 year, bool confirmedOnly) const {
        return settlements_.payrollEmployeeIdsForYear(year, confirmedOnly);
    }

    // Dashboard and calendar (OverviewRepository)
    DashboardSnapshot dashboard(const std::optional<QDate> &today = std::nullopt) const {
        // A caller can pin the day by passing a date. Without one, nullopt goes on and the
        // repository settles which day counts.
        return overview_.dashboard(today);
    }
    std::vector<CalendarEvent> calendarEvents(const QString &from, const QString &to) const {
        return overview_.calendarEvents(from, to);
    }

    // Attendance figures for payroll (AttendanceFigureRepository)
    QString workWeekdays(qint64 employeeId, const QString &date) const {
        return attendanceFigures_.workWeekdays(employeeId, date);
    }
    // The column is chosen through an AttendanceMinutes value, so no column text comes from the
    // caller. The map iterates in ascending text order of its keys, which for year-first dates
    // such as 2024-02-01 is also calendar order.
    std::map<QString, qint64> attendanceMinutesByDate(AttendanceMinutes column, qint64 employeeId,
                                                      const QString &from,
                                                      const QString &to) const {
        return attendanceFigures_.attendanceMinutesByDate(column, employeeId, from, to);
    }

private:
    // Needs app_settings to exist. It inserts with OR IGNORE, so a key that is already stored
    // keeps its value and only missing ones are filled in.
    void ensureAppSettingsDefaults();
    // Adds the column unless the table already has one of exactly that name.
    void addColumnIfMissing(const QString &table, const QString &column,
                            const QString &declaration);
    // The name is bound as a parameter and compared exactly, including case.
    bool tableExists(const QString &table) const;
    bool hasColumn(const QString &table, const QString &column) const;

    // Only for a file whose version is still 0; migrate() makes that decision.
    void createFresh();
    // Wraps applyStep() in its transaction and records the version. applyStep() must not be called
    // without it, as half a step could then remain in the file.
    void runStep(int step);
    void applyStep(int step);
    // Both rebuilds expect to run inside runStep(), with foreign keys already off and a
    // transaction open.
    void rebuildEmployees();
    void rebuildPayrollItems();
    void fillMissingEmails();

    // Not owned. It stands before the repositories because each of them is constructed with it.
    SqliteConnection &db_;
    // Declared in the order they are built: a part is built after the parts it uses.
    SessionActor actor_;
    // Built before the accounts, access lock and pay profiles, which receive it.
    SettingsRepository settings_;
    // Built with the same actor_ that accounts_ receives, so both refer to one session.
    AuditRepository audit_;
    AccountRepository accounts_;
    SignatureRepository signatures_;
    AccessLockRepository accessLock_;
    // Stands before profiles_, which is constructed with it.
    PersonnelRepository personnel_;
    PayProfileRepository profiles_;
    PayrollSettingsRepository payrollSettings_;
    PayCodeRepository payCodes_;
    LeaveLedgerRepository leaveLedger_;
    // Takes signatures_ and is itself handed to settlements_, so it has to stay between the two.
    PayrollRepository payroll_;
    LaborCostRepository laborCost_;
    SettlementRepository settlements_;
    OverviewRepository overview_;
    AttendanceFigureRepository attendanceFigures_;
};
