#pragma once

#include "models/allowance_type.h"
#include "models/approval_draft.h"
#include "models/attendance_entry.h"
#include "models/attendance_record.h"
#include "models/bank_account.h"
#include "models/career_entry.h"
#include "models/company_profile.h"
#include "models/dashboard_snapshot.h"
#include "models/payroll.h"
#include "models/deduction_type.h"
#include "models/department.h"
#include "models/employee.h"
#include "models/employment_contract.h"
#include "models/employment_type.h"
#include "models/fixed_allowance_amount.h"
#include "models/holiday.h"
#include "models/leave_allowance_settlement.h"
#include "models/leave_type.h"
#include "models/pay_profile.h"
#include "models/pay_schedule.h"
#include "models/payroll_adjustment.h"
#include "models/payroll_period.h"
#include "models/payroll_rates.h"
#include "models/pii_contact.h"
#include "models/pii_identity.h"
#include "models/position.h"
#include "models/salary_term.h"
#include "models/severance_settlement.h"
#include "models/signature_save_request.h"
#include "models/vault_status.h"
#include "models/work_rule.h"
#include "models/year_end_extras.h"
#include "services/backup/restore_report.h"
#include "models/stored_codes.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class AppearanceController;
class HrStore;

// The main state holder: one per run, the single way from a screen to the data. It owns the
// record store, keeps the lists every screen shows (re-read only by `reload`), the navigation
// requests of the home shell and what this run has unlocked, and emits `changed()` after each
// change so the listening screens rebuild. A failing store call passes on unchanged before any
// audit row, reload or notification. Everything runs on the UI thread.
class HrController : public QObject {
    Q_OBJECT

public:
    explicit HrController(std::unique_ptr<HrStore> store, QObject *parent = nullptr);
    ~HrController() override;

    // Screens read the store through this and change it only through the methods below.
    const HrStore &store() const { return *store_; }

    // ---- State (hr_controller.cpp) --------------------------------------------------------------

    // True until `bootstrap` ends; the window shows the loading page meanwhile.
    bool busy() const { return busy_; }
    // Why the data could not be opened; the window then shows the database error page.
    const std::optional<QString> &error() const { return error_; }
    const QString &query() const { return query_; }
    const QString &status() const { return status_; }
    const std::vector<Employee> &employees() const { return employees_; }
    const std::vector<Department> &departments() const { return departments_; }
    const std::vector<Position> &positions() const { return positions_; }
    const std::vector<PayrollPeriod> &payrollPeriods() const { return payrollPeriods_; }
    const std::optional<DashboardSnapshot> &dashboard() const { return dashboard_; }
    const std::optional<VaultStatus> &vaultStatus() const { return vaultStatus_; }

    // Opens the store and reads the lists. Never fails: a failure becomes `error`.
    void bootstrap();
    // Closes the store and drops every listener.
    void dispose();
    // Re-reads the six cached lists, then notifies once.
    void reload();
    // A given value replaces the stored one; only the employee list is read again.
    void setEmployeeFilter(const std::optional<QString> &query,
                           const std::optional<QString> &status = std::nullopt);

    // ---- Backup, restore, the legacy vault key (hr_controller_backup.cpp) ---------------------

    // Writes the archive and notifies; returns the written path.
    QString backupData(const QString &archivePath);
    // Busy while it runs. Afterwards nothing is unlocked any more and the session actor is the
    // one stored in the restored data. A failure passes on; the window goes to the database
    // error page only when the store cannot be read afterwards.
    // `whileBusyShown` runs once the busy state has been told, before the work starts: the
    // screens draw their loading view there.
    RestoreReport restoreData(const QString &archivePath,
                              const std::optional<QString> &keyText = std::nullopt,
                              const std::function<void()> &whileBusyShown = {});
    // `restoreData`, then what the archive may have brought along: the appearance file is read
    // again and the sample-data preference applied as at start-up.
    RestoreReport restoreDataAndPreferences(const QString &archivePath,
                                            const std::optional<QString> &keyText,
                                            AppearanceController &appearance,
                                            const std::function<void()> &whileBusyShown = {});
    // Returns the written path; no notification, no audit row.
    QString exportVaultKey(const QString &targetPath);

    // ---- Sample company (hr_controller_sample.cpp) ------------------------------------------

    bool hasSampleData() const;
    // Installs the sample company when true, removes it when false; then reloads.
    void applySampleDataVisibility(bool show);
    // Applies the saved sample-data choice; before any was saved (the first start) keeps what the
    // files hold and remembers that as the choice.
    void applySampleDataPreference(AppearanceController &appearance);

    // ---- Navigation (hr_controller_navigation.cpp) ---------------------------------------------

    const std::optional<QString> &pendingNav() const { return pendingNav_; }
    int employeesTab() const { return employeesTab_; }
    int workTab() const { return workTab_; }
    int payrollTab() const { return payrollTab_; }
    int masterTab() const { return masterTab_; }
    int navSerial() const { return navSerial_; }

    // Asks the home shell to show a section; the hubs keep the tab. Always notifies.
    void openNav(const QString &section, int tab = 0);
    // A hub reports the tab its user picked; notifies only when the stored tab changes.
    void syncTab(const QString &section, int tab);
    // The home shell has acted on the request; no notification.
    void clearPendingNav() { pendingNav_.reset(); }
    // The year and month the operator last chose on the attendance tab, which is made anew each
    // time it is shown; none before any choice. Kept for the run, without notification.
    std::optional<std::pair<int, int>> attendanceMonth() const { return attendanceMonth_; }
    void keepAttendanceMonth(int year, int month) { attendanceMonth_ = {year, month}; }

    // ---- Reads without notification (hr_controller_reads.cpp) -----------------------------------

    // Of the program account with the lowest id; none without an account or a signature.
    std::optional<QByteArray> savedSignaturePng() const;
    // None while the setting is empty or not a decimal number.
    std::optional<qint64> approvalProxyEmployeeId() const;
    std::optional<QString> sessionActorName() const;
    bool isFeatureEnabled(const QString &featureKey) const;
    // False only while the lock is on, the capability locked and not unlocked in this run.
    bool isCapabilityOpen(const QString &capability) const;

    // ---- People screens' reads (hr_controller_people_screens.cpp) -----------------------------

    // Active allowance types that may carry a fixed monthly amount on the employee form, by id.
    std::vector<AllowanceType> fixedAllowanceTypes() const;

    // ---- Session actor, feature switches, settings (hr_controller_settings.cpp) ----------------

    // Finds or creates the active account of the name and makes it the actor; then reloads.
    void setSessionActorName(const QString &name);
    void setSessionActorUser(qint64 userId);
    void setFeatureGroupEnabled(const QString &groupKey, bool on);
    void saveApprovalProxy(std::optional<qint64> employeeId);

    // ---- Access lock (hr_controller_access_lock.cpp) --------------------------------------------
    // None of these reloads; the changes notify (`tryUnlock` not when the capability was open
    // already).

    const QSet<QString> &unlockedCapabilities() const { return unlockedCapabilities_; }
    // The last failed password check, for the message bar right after a false result.
    const std::optional<QString> &lockError() const { return lockError_; }

    void setAccessPassword(const QString &password, const QString &scopeId,
                           const QString &scopeType);
    void deleteAccessPassword(const QString &scopeType, const QString &scopeId);
    // None: the employee follows the position again.
    void setEmployeeCapMode(qint64 employeeId, const QString &capability,
                            std::optional<bool> allowed);
    void setPositionAllowed(qint64 positionId, const QString &capability, bool allowed);
    void setCapabilityLocked(const QString &capability, bool locked);
    // The first time needs the administrator password; this run keeps the settings open.
    void enableAccessLock(const std::optional<QString> &adminPassword = std::nullopt);
    bool disableAccessLock(const QString &password);
    bool resetAccessLock(const QString &password);
    // Opens the capability for this run only.
    bool tryUnlock(const QString &capability, const QString &password);

    // ---- The administrator password from the settings (hr_controller_admin_password.cpp) -------
    // Each needs the stored administrator password first; a wrong one sets `lockError`,
    // notifies and answers false, and nothing changes.

    // Changes nothing: asked before a new password is, so nobody types one only to be refused.
    bool confirmAdminPassword(const QString &password);
    bool deleteAdminPassword(const QString &currentPassword);
    // A new password of fewer than 4 characters fails as `setAccessPassword` does.
    bool replaceAdminPassword(const QString &currentPassword, const QString &newPassword);

    // ---- Changes with an audit row of their own (hr_controller_changes.cpp) --------------------
    // The row follows the store call and the reload follows the row.

    qint64 requestApproval(const ApprovalDraft &draft);
    void reviewApproval(qint64 approvalId, const QString &decision,
                        const QString &comment = QString());
    void saveAttendance(const AttendanceEntry &entry);
    // `now` defaults to the system clock.
    AttendanceRecord clockIn(qint64 employeeId, const std::optional<QDateTime> &now = std::nullopt);
    AttendanceRecord clockOut(qint64 employeeId,
                              const std::optional<QDateTime> &now = std::nullopt);
    void requestLeave(qint64 employeeId, qint64 leaveTypeId, const QString &startDate,
                      const QString &endDate, double days, const QString &halfDay,
                      const std::optional<QString> &reason);
    // The session actor reviews.
    void reviewLeave(qint64 requestId, const QString &decision,
                     const std::optional<QString> &comment);
    void cancelLeave(qint64 requestId, const std::optional<QString> &comment);
    // Returns how many holidays were added; a year already filled writes no audit row.
    int insertKoreanHolidays(int year);
    void saveCareer(const CareerEntry &entry);
    void deleteCareer(qint64 careerId);
    qint64 issueCertificate(const QString &certType, qint64 employeeId, const QString &purpose,
                            const QString &submitTo);

    // ---- Employees, roster, attendance month, leave grants (hr_controller_people.cpp) ---------
    // The store writes the audit rows; each change reloads.

    // Saves across both databases with the settings of `payProfile` that are given (the form
    // gives the week and the family and tax facts; insurances and tax type are edited
    // elsewhere). Returns the employee id.
    qint64 saveEmployee(const Employee &employee, const PiiContact &contact,
                        const PiiIdentity &identity, const BankAccount &bank,
                        const SalaryTerm &salary,
                        const QList<FixedAllowanceAmount> &fixedAllowances,
                        const PayProfileChanges &payProfile);
    // Returns how many employees were imported.
    int importRoster(const QString &text);
    void setAttendanceMonthLocked(int year, int month, bool locked);
    int fillMissingAttendanceAsAbsent(int year, int month,
                                      const std::optional<QDate> &today = std::nullopt);
    void grantAnnualLeave(qint64 employeeId, int year, double days);
    // Returns how many grants were raised; `now` defaults to the system clock.
    int applyStatutoryAnnualLeave(int year, const std::optional<QDateTime> &now = std::nullopt);

    // ---- Payroll month (hr_controller_payroll.cpp) ---------------------------------------------
    // The store checks the month's rules and writes the audit rows; each change reloads, the
    // queries notify nobody.

    PayrollPeriod generatePayroll(int year, int month);
    // Worked out once per month after each `reload` and kept till the next: the answer is a
    // recalculation of the whole month, and the month screen asks on every notification, most
    // of which (navigation, the employee filter) change no record.
    bool payrollFiguresStale(qint64 periodId) const;
    // The store's refusal of a confirmation, raised before anyone signs; writes nothing.
    void checkPayrollConfirmable(qint64 periodId) const;
    void confirmPayroll(qint64 periodId);
    // The signature is stored only together with the confirmation.
    void confirmPayroll(qint64 periodId, const SignatureSaveRequest &approverSignature);
    void markPayrollPaid(qint64 periodId);
    void checkPayrollUnconfirmable(qint64 periodId, const std::optional<QString> &adminPassword,
                                   const QString &reason) const;
    // The password counts only while the access lock is on.
    void unconfirmPayroll(qint64 periodId, const std::optional<QString> &adminPassword,
                          const QString &reason);
    // The signature is stored only together with the reopening.
    void unconfirmPayroll(qint64 periodId, const std::optional<QString> &adminPassword,
                          const QString &reason, const SignatureSaveRequest &signature);
    void addPayrollAdjustment(const PayrollAdjustment &adjustment);
    void deletePayrollAdjustment(qint64 itemId);
    void savePayrollItemAmount(qint64 itemId, qint64 amount);
    void recalculatePayrollLine(qint64 payrollId);

    // ---- Settlements (hr_controller_settlements.cpp) --------------------------------------------
    // Each reloads.

    LeaveAllowanceSettlement
    calculateLeaveAllowance(const QString &asOfDate, qint64 employeeId,
                            std::optional<qint64> settlementId, const QString &kind,
                            const std::optional<QString> &note,
                            std::optional<double> manualRemainingDays = std::nullopt);
    void confirmLeaveAllowance(qint64 settlementId);
    void postLeaveAllowanceToPayroll(qint64 periodId, qint64 settlementId);
    SeveranceSettlement calculateSeverance(const QString &asOfDate, qint64 employeeId,
                                           std::optional<qint64> settlementId, const QString &kind,
                                           const std::optional<QString> &reason,
                                           std::optional<qint64> manualWage3mTotal = std::nullopt);
    void confirmSeverance(qint64 settlementId);
    // Returns how many settlements were recalculated.
    int refreshYearEnd(int year);
    void saveYearEndExtras(qint64 employeeId, const YearEndExtras &extras, int year);
    void confirmYearEnd(qint64 settlementId);
    // The signature is stored only together with the confirmation.
    void confirmSeverance(qint64 settlementId, const SignatureSaveRequest &approverSignature);
    void confirmLeaveAllowance(qint64 settlementId, const SignatureSaveRequest &approverSignature);
    void confirmYearEnd(qint64 settlementId, const SignatureSaveRequest &approverSignature);

    // ---- Signatures (hr_controller_signatures.cpp) ---------------------------------------------

    // The store writes the audit row; reloads.
    void saveElectronicSignature(const SignatureSaveRequest &request);
    // The operator's own signature, kept under the account with the lowest id (an account
    // "device" is made when there is none). Notifies without reloading.
    void saveMySignature(const QByteArray &png);

    // ---- Changes whose audit rows, if any, the store writes (hr_controller_master_data.cpp) ---
    // Each reloads afterwards.

    void saveDepartment(const Department &department);
    void savePosition(const Position &position);
    void saveEmploymentType(const EmploymentType &type);
    void saveCompany(const CompanyProfile &company);
    void saveContract(const EmploymentContract &contract);
    // None inserts a cycle.
    qint64 saveEvaluationCycle(std::optional<qint64> cycleId, qint64 year, const QString &name,
                               const QString &startDate, const QString &endDate,
                               const QString &status);
    // A blank code makes one.
    qint64 saveEvaluationCriterion(const QString &code, const QString &name, qint64 weight);
    qint64 saveEvaluation(qint64 cycleId, qint64 employeeId,
                          std::optional<qint64> evaluatorEmployeeId, const QString &status,
                          const std::optional<QString> &comment,
                          const std::map<qint64, double> &scores);
    void saveLeaveType(const LeaveType &type);
    void saveHoliday(const Holiday &holiday);
    void deleteHoliday(qint64 holidayId);
    void saveWorkRule(const WorkRule &rule);
    void deleteEmployeeWorkRule(qint64 ruleId);
    void savePayProfile(const PayProfile &profile);
    void savePaySchedule(const PaySchedule &schedule);
    void saveAllowanceType(const AllowanceType &type);
    void saveDeductionType(const DeductionType &type);
    void savePayrollRates(const PayrollRates &rates);

    // Runs the operation and notifies once at its end when any step of it notified; a failure
    // still notifies what was done before it.
    void coalesced(const std::function<void()> &operation);

    // ---- Insurance settings grid (hr_controller_pay_profiles.cpp) ----------------------------

    // Stores the profile; when it differs from the stored one, one audit row naming the employee
    // with `detail` (what was set), since the profile changes the withholding. Then reloads.
    void updatePayProfile(const PayProfile &profile, const QString &detail);

Q_SIGNALS:
    void changed();

private:
    void notify();
    // The stored tab of a hub section, or null for a section without tabs.
    int *tabField(const QString &section);
    void readEmployees();
    void writeAudit(const char *action, const char *entityType, std::optional<qint64> entityId,
                    const std::optional<QString> &detail);

    std::unique_ptr<HrStore> store_;
    int coalescing_ = 0;
    bool notifyPending_ = false;
    bool busy_ = true;
    std::optional<QString> error_;
    QString query_;
    QString status_ = QString::fromLatin1(EmploymentStatus::filterAll);
    std::vector<Employee> employees_;
    std::vector<Department> departments_;
    std::vector<Position> positions_;
    std::vector<PayrollPeriod> payrollPeriods_;
    std::optional<DashboardSnapshot> dashboard_;
    std::optional<VaultStatus> vaultStatus_;
    // By period id; emptied by `reload`.
    mutable std::map<qint64, bool> payrollFiguresStale_;
    std::optional<QString> pendingNav_;
    int employeesTab_ = 0;
    int workTab_ = 0;
    int payrollTab_ = 0;
    int masterTab_ = 0;
    int navSerial_ = 0;
    std::optional<std::pair<int, int>> attendanceMonth_;
    QSet<QString> unlockedCapabilities_;
    std::optional<QString> lockError_;
};
