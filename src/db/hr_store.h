#pragma once

#include "models/attendance_month_gaps.h"
#include "models/bank_account.h"
#include "models/certificate_export_data.h"
#include "models/contract_export_data.h"
#include "models/employee.h"
#include "models/employee_bundle.h"
#include "models/fixed_allowance_amount.h"
#include "models/insurance_roster_row.h"
#include "models/labor_cost_employee_row.h"
#include "models/leave_allowance_calc_result.h"
#include "models/leave_allowance_settlement.h"
#include "models/payroll.h"
#include "models/pay_profile.h"
#include "models/payroll_adjustment.h"
#include "models/payroll_calc_result.h"
#include "models/payroll_comparison.h"
#include "models/payroll_period.h"
#include "models/payroll_pipeline.h"
#include "models/payroll_readiness_issue.h"
#include "models/payslip_file.h"
#include "models/payslip_export_data.h"
#include "models/pii_contact.h"
#include "models/pii_identity.h"
#include "models/roster_row.h"
#include "models/salary_term.h"
#include "models/signature_save_request.h"
#include "models/severance_calc_result.h"
#include "models/severance_settlement.h"
#include "models/vault_status.h"
#include "models/year_end_extras.h"
#include "models/year_end_settlement.h"
#include "services/backup/restore_report.h"
#include "services/keys/vault_key_service.h"
#include "models/stored_codes.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct PayrollRunContext;
class InstanceLock;
class OpsDatabase;
class OrgRepository;
class ProtectedStore;
class RestoreJournal;
class SqliteConnection;
class VaultDatabase;
class WorkRepository;

// The record store: for the whole run the one owner of the operations connection
// ("hr_ops.db"), the personal-data vault connection ("pii_vault.db") and the work and
// organisation repositories over the operations connection. Screens and the main state holder
// borrow the four handles and never close them. Every multi-step change goes through here.
class HrStore {
public:
    // The per-user protected store of the desktop and the user's Documents folder.
    HrStore();
    // A given protected store and Documents folder (empty: the user's own); for tests.
    explicit HrStore(ProtectedStore &store, const QString &documentsDir = QString());
    ~HrStore();
    HrStore(const HrStore &) = delete;
    HrStore &operator=(const HrStore &) = delete;

    // ---- Open and close (hr_store.cpp) -----------------------------------------------------

    // Takes the data folder for this program (StateError while another program has it open),
    // opens both files (creating the data folder, owner-only, and the files when missing),
    // brings them to their current schemas, seeds the catalogues and restores the session
    // actor. A restore that a crash interrupted is first finished, or undone when it cannot be
    // finished, so the two files always come from the same backup. A later call replaces the
    // earlier handles. On failure whatever it opened is closed again and the failure passes on
    // unchanged.
    void open();
    // Closes the operations connection, then the vault's, and lets go of the data folder; the
    // handles stay, closed.
    void close();

    // Each raises a StateError before the first `open`: reading one then is a programming error.
    OpsDatabase &ops();
    const OpsDatabase &ops() const;
    VaultDatabase &vault();
    const VaultDatabase &vault() const;
    WorkRepository &work();
    const WorkRepository &work() const;
    OrgRepository &org();
    const OrgRepository &org() const;

    VaultKeyService &keyService() { return keyService_; }

    // "pelmora" inside the Documents folder; it holds both database files.
    QString dataDir() const;
    VaultStatus status() const;
    // The salt source of the password writers of the operations database.
    QString newPasswordSalt() const;

    // ---- Sample company (hr_store_sample.cpp) -----------------------------------------------

    // Whether any of the sample company's employees is on file.
    bool hasSampleData() const;
    // Installs the sample company when true (nothing while it is there), removes it when
    // false; either commits whole on both databases or leaves them as they were.
    void setSampleDataVisible(bool visible);

    // ---- Payroll month generation and workflow (hr_store_payroll.cpp) -----------------------
    // (workflow steps in hr_store_payroll_workflow.cpp.) Refusals are StateErrors raised before
    // anything is written. Generating a month, and refreshing one payroll's statutory lines,
    // each run as one transaction of the operations connection (a savepoint inside a caller's
    // transaction): a failure leaves the month, its payrolls and their lines as they were.

    // Replaces every payroll of the month by a fresh calculation; manual lines and the links
    // of leave-allowance settlements carry over. Returns the month as stored afterwards.
    PayrollPeriod generatePayroll(int year, int month);
    // The twelve statutory lines and the totals of one payroll, from its earning lines.
    void refreshStatutory(qint64 payrollId);
    // One employee's month with the vault's fixed allowances; writes nothing.
    PayrollCalcResult calculateEmployeePayroll(const Employee &employee, const QString &periodStart,
                                               const QString &periodEnd, const SalaryTerm &salary);
    // Deletes the payroll's lines of the statutory codes, manual or not, whatever their kind.
    void dbDeleteStatutory(qint64 payrollId);

    // Empty for an unknown month; blocking issues first for employees left out of the month.
    std::vector<PayrollReadinessIssue> payrollReadiness(qint64 periodId) const;
    // The month's figures no longer are what calculating it now would give: its wage terms,
    // attendance, leave, allowances or other inputs changed after the calculation. False for
    // an unknown month.
    bool payrollFiguresStale(qint64 periodId) const;
    // Raises the refusal a confirmation would meet and writes nothing: asked before the
    // approver signs, so that a refused month collects no signature.
    void checkPayrollConfirmable(qint64 periodId);
    void confirmPayroll(qint64 periodId);
    // The approver's signature and the confirmation commit together or not at all.
    void confirmPayroll(qint64 periodId, const SignatureSaveRequest &approverSignature);
    void markPayrollPaid(qint64 periodId);
    // As `checkPayrollConfirmable`, for reopening.
    void checkPayrollUnconfirmable(qint64 periodId, const std::optional<QString> &adminPassword,
                                   const QString &reason);
    // The password is looked at only while the access lock is on.
    void unconfirmPayroll(qint64 periodId, const std::optional<QString> &adminPassword,
                          const QString &reason);
    // The reopening signature and the reopening commit together or not at all.
    void unconfirmPayroll(qint64 periodId, const std::optional<QString> &adminPassword,
                          const QString &reason, const SignatureSaveRequest &signature);
    PayrollComparison payrollComparison(qint64 periodId) const;
    // A manual "ADJ" line of kind "ALLOWANCE" or "DEDUCTION" (FormatError for any other).
    void addPayrollAdjustment(const PayrollAdjustment &adjustment);
    // An unknown line id changes nothing.
    void deletePayrollAdjustment(qint64 itemId);
    // The line becomes manual.
    void savePayrollItemAmount(qint64 itemId, qint64 amount);
    // The employee's lines afresh, manual lines kept.
    void recalculateEmployeePayroll(qint64 payrollId);
    // The pay month in progress at `now` (the local time when none).
    PayrollPipeline payrollPipeline(const std::optional<QDateTime> &now = std::nullopt) const;

    // ---- Settlements (hr_store_settlements.cpp) ---------------------------------------------
    // Refusals are StateErrors raised before anything is written; the writes of one call run
    // in one transaction of the operations connection, so a failure leaves the settlement,
    // the leave balance and the payroll as they were. A confirmed settlement is read-only.

    // The first four characters of the as-of date are its year. Nothing is stored.
    LeaveAllowanceCalcResult
    previewLeaveAllowance(const QString &asOfDate, qint64 employeeId,
                          std::optional<double> manualRemainingDays = std::nullopt) const;
    // Without a settlement id, the settlement of (employee, year, kind) is recalculated, or a
    // new one is made.
    LeaveAllowanceSettlement calculateLeaveAllowance(const QString &asOfDate, qint64 employeeId,
                                                     std::optional<qint64> settlementId,
                                                     const QString &kind,
                                                     const std::optional<QString> &note,
                                                     std::optional<double> manualRemainingDays);
    // Books the remaining days as used annual leave; a second confirmation is refused.
    void confirmLeaveAllowance(qint64 settlementId);
    // One manual "ANNUAL_LEAVE" earning line in the employee's payroll of the pay month, with
    // the payroll's statutory lines and totals refreshed.
    void postLeaveAllowanceToPayroll(qint64 periodId, qint64 settlementId);

    // From the gross pay of the payrolls of the three calendar months ending with the as-of
    // month. Nothing is stored.
    SeveranceCalcResult
    previewSeverance(const QString &asOfDate, qint64 employeeId,
                     std::optional<qint64> manualWage3mTotal = std::nullopt) const;
    // Without a settlement id (or with one that names no settlement) a new row is added.
    SeveranceSettlement calculateSeverance(const QString &asOfDate, qint64 employeeId,
                                           std::optional<qint64> settlementId, const QString &kind,
                                           const std::optional<QString> &reason,
                                           std::optional<qint64> manualWage3mTotal);
    // Confirming a confirmed settlement changes nothing.
    void confirmSeverance(qint64 settlementId);

    // Recalculates every unconfirmed year-end settlement of the employees with payrolls in
    // the year's read-only months (all months while none is read-only); returns how many.
    int refreshYearEnd(int year);
    YearEndSettlement saveYearEndExtras(qint64 employeeId, const YearEndExtras &extras, int year);
    // Confirming a confirmed settlement changes nothing.
    void confirmYearEnd(qint64 settlementId);
    // With the approver's signature, stored only together with the confirmation; a settlement
    // that is confirmed already is refused, so it gains no second signature.
    void confirmSeverance(qint64 settlementId, const SignatureSaveRequest &approverSignature);
    void confirmLeaveAllowance(qint64 settlementId, const SignatureSaveRequest &approverSignature);
    void confirmYearEnd(qint64 settlementId, const SignatureSaveRequest &approverSignature);

    // ---- Employee save, roster, attendance month, annual leave (hr_store_employees.cpp) -----

    // The employee with the identity, contact, primary pay account and the salary term in
    // force today. Throws StateError "사원을 찾을 수 없습니다." for an unknown id.
    EmployeeBundle loadBundle(qint64 employeeId) const;
    // Id 0 inserts the employee, any other id updates it (StateError "사원을 찾을 수 없습니다."
    // when there is none); the vault rows take the employee's id. Both databases keep the whole
    // save or none of it. The salary term edits the stored term of its id or, without one, the
    // term in force today (on its first day, for a term starting later): new pay from a later
    // day starts a term of its own, any other change corrects the edited term in place, and no
    // change stores nothing. Every employee gets a pay profile, and the settings `profile`
    // gives replace those of the employee's (a new part-timer's week is the one given, not the
    // 15 hours over 1 day of a profile made without one); given weekly hours are also the
    // employee's. Returns the employee id.
    qint64 saveEmployee(const Employee &employee, const PiiIdentity &identity,
                        const PiiContact &contact, const BankAccount &bank,
                        const SalaryTerm &salary,
                        const QList<FixedAllowanceAmount> &fixedAllowances,
                        const PayProfileChanges &profile = {});
    // Status and employment type code "ALL" or one code; identity and contact only with
    // `includePii`. Ordered by status, then employee number.
    std::vector<RosterRow> rosterRows(
        bool includePii, std::optional<qint64> departmentId = std::nullopt,
        std::optional<qint64> positionId = std::nullopt,
        const QString &status = QString::fromLatin1(EmploymentStatus::filterAll),
        const QString &employmentType = QString::fromLatin1(EmploymentTypeCode::filterAll)) const;
    // Pasted lines "number, name, department code, position code, type code, hire date[, job
    // title]" split at tabs and commas; short lines and header lines are skipped. Each line is
    // stored whole in both databases or not at all; the first bad line stops the import with
    // its line number, the lines before it staying. Returns how many were imported.
    int importRoster(const QString &text);
    // Hires ("취득") and resignations ("상실") in the inclusive range, by event date, then
    // employee number; a loss of coverage is dated the day after the last working day.
    std::vector<InsuranceRosterRow> insuranceRoster(const QString &firstDate,
                                                    const QString &lastDate) const;
    AttendanceMonthGaps attendanceMonthGaps(int year, int month,
                                            const std::optional<QDate> &today) const;
    void setAttendanceMonthLocked(int year, int month, bool closed);
    // Returns how many days were saved as absent.
    int fillMissingAttendanceAsAbsent(int year, int month, const std::optional<QDate> &today);
    // Raises every employee's annual leave of the year to the statutory days as of `now` (the
    // system clock when none), after last year's carry-over; never lowers a grant. Returns how
    // many grants were raised.
    int applyStatutoryAnnualLeave(int year, const std::optional<QDateTime> &now);
    void grantAnnualLeave(qint64 employeeId, int year, double days);

    // ---- Documents, payslips and signatures (hr_store_documents.cpp) -------------------------
    // The readers write nothing and give no record, or an empty list, for a missing employee,
    // contract or month. Signatures are written without a transaction.

    // Stores the signature of (type, id, key, role) with its content hash in the session actor's
    // name, replacing an earlier one, and writes the audit row. Once a contract carries both the
    // company's and the employee's signature it gets today as its signing date, unless it has
    // one already. Returns the signature row id.
    // An empty signer name is the real signer's (`signerNameFor`).
    qint64 saveElectronicSignature(const SignatureSaveRequest &request);
    // The name a signature is kept under: the given one; without one, for the worker's side of a
    // contract the contract's employee, else the session actor. Refused without either.
    QString signerNameFor(const QString &documentType, qint64 documentId, const QString &signerRole,
                          const QString &given = QString());
    // The program user's reusable signature, with its audit row.
    void saveUserSignature(qint64 userId, const QByteArray &png);
    // `kind` is "EMPLOYMENT", "CAREER" or "RESIGNATION".
    std::optional<CertificateExportData>
    certificateDocument(const QString &kind, qint64 employeeId, const QString &issueDate,
                        const std::optional<QString> &purpose) const;
    std::optional<ContractExportData> contractDocument(qint64 contractId) const;
    // Newest start date first.
    QList<ContractExportData> contractDocuments() const;
    // By employee number.
    QList<PayslipExportData> payslipsForPeriod(qint64 periodId) const;
    // The month's labour-cost rows, by employee number, with what the wage ledger adds from the
    // vault: the days attended and the wage term in force at the month's end.
    QList<LaborCostEmployeeRow> payrollLedger(qint64 periodId) const;
    // The employee's payslip of the month; none without a payroll there.
    std::optional<PayslipExportData> payslipOf(qint64 periodId, qint64 employeeId) const;
    // The year's confirmed, paid and locked months, newest month first.
    QList<PayslipExportData> payslipsForConfirmedYear(int year) const;
    // The payslips of a confirmed, paid or locked month (StateError otherwise), each with its
    // file in the folder, named after the employee and the month, no two alike.
    // PayslipFolderWriter writes them.
    QList<PayslipFile> payslipFilesForFolder(const QString &folder, qint64 periodId) const;

    // ---- Backup and restore (hr_store_backup.cpp) --------------------------------------------

    // Writes one archive with consistent copies of both databases and the appearance file
    // (owner-only, under a temporary name renamed into place), then records `last_backup_at`.
    // Returns the written path.
    QString backupToZip(const QString &path);
    // Replaces both databases (and the appearance file when the archive has one) with the
    // archive's and opens the store on them. Both files are checked before anything live is
    // touched, and a failure after that puts the previous files back and opens the store on
    // them, so the store stays open either way. `keyText` opens an archive from before the
    // vault passphrase; blank means the archive's key or the stored one.
    RestoreReport restoreFromZip(const QString &path, const std::optional<QString> &keyText);
    // Writes the stored legacy vault key as a key file (owner-only); StateError when none is
    // stored. Returns the written path.
    QString exportVaultKey(const QString &path);
    // A legacy vault key of 64 characters is stored.
    bool hasLegacyVaultHex() const;

private:
    void openOps(const QString &path);
    // `open` without taking the folder or looking for an interrupted restore.
    void openFiles();
    void closeConnections();
    void finishInterruptedRestore(RestoreJournal &journal);
    // Every payslip of the month, or only the employee's.
    QList<PayslipExportData> payslipsOf(qint64 periodId, std::optional<qint64> employeeId) const;

    // Payroll month (hr_store_payroll.cpp)
    // "확정된 급여월은 읽기 전용입니다." for a confirmed, paid or locked month.
    static void _assertPeriodEditable(const PayrollPeriod &period);
    // The month of an existing payroll, refused while read-only.
    PayrollPeriod _editablePeriodOf(const Payroll &payroll);
    // A payroll that may change, with its month: refused when missing or read-only itself.
    std::pair<Payroll, PayrollPeriod> _editablePayroll(qint64 payrollId);
    // The refresh without a transaction of its own; a generation passes its month's rates and
    // allowance catalogue, read once.
    void refreshStatutoryLines(qint64 payrollId, const PayrollRunContext *month);
    // The month when it may be confirmed now; the refusal otherwise.
    PayrollPeriod _confirmablePeriod(qint64 periodId);
    void _confirmPayroll(qint64 periodId, const SignatureSaveRequest *signature);
    // The trimmed reason when the month may be reopened now; the refusal otherwise.
    QString _unconfirmableReason(qint64 periodId, const std::optional<QString> &adminPassword,
                                 const QString &reason);
    void _unconfirmPayroll(qint64 periodId, const std::optional<QString> &adminPassword,
                           const QString &reason, const SignatureSaveRequest *signature);

    // Declared first so that it outlives the key service that refers to it.
    std::unique_ptr<ProtectedStore> ownedStore_;
    VaultKeyService keyService_;
    QString documentsDir_;
    // Held from the first open to `close`, across the close and reopen of a restore.
    std::unique_ptr<InstanceLock> instanceLock_;

    std::unique_ptr<SqliteConnection> opsConnection_;
    std::unique_ptr<SqliteConnection> vaultConnection_;
    std::unique_ptr<OpsDatabase> ops_;
    std::unique_ptr<VaultDatabase> vault_;
    std::unique_ptr<WorkRepository> work_;
    std::unique_ptr<OrgRepository> org_;
};
