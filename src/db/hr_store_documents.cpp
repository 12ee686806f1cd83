/*
 * Records signatures and gathers what contracts, certificates, payslips and the payroll ledger
 * show into plain export values. Each document method starts from a stored row in the operations
 * database, adds personal, wage or bank details from the vault where the document shows them, and
 * passes the result to the export type's own factory. Single and batch requests share one builder,
 * buildContract for contracts and payslipsOf for payslips, so both come out alike. Signing runs in
 * a set order: the signer's name is settled, the signature is hashed and saved, the audit entry is
 * written, and only then may a contract receive its signing date.
 */
#include "db/hr_store.h"

#include "db/ops_database.h"
#include "db/org_repository.h"
#include "db/payroll_run.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "models/audit_codes.h"
#include "models/stored_codes.h"
#include "services/documents/distinct_file_names.h"
#include "services/documents/payslip_export.h"
#include "services/payroll/ordinary_wage.h"
#include "services/payroll/work_time.h"
#include "services/signature/signature_hash.h"
#include "utils/app_error.h"

#include <QDir>

#include <algorithm>
#include <exception>

namespace {

// Copies the items, so the source vector stays usable afterwards; payslipsOf relies on this when
// it converts a map entry it doesn't own exclusively.
template <typename T>
QList<T> toList(const std::vector<T> &items) {
    return QList<T>(items.begin(), items.end());
}

bool hasContractSignature(const OpsDatabase &ops, qint64 contractId, const QString &role) {
    return ops.signatureOf(QString(SignatureDocumentType::contract), contractId, role).has_value();
}

// Both parties have signed the contract: it takes today as its signing date, but a date set
// once is never moved by a later signature.
void completeContractSigning(OpsDatabase &ops, WorkRepository &work, qint64 contractId) {
    // Both roles are looked up in the database, so the signature that triggers this call must
    // already be saved. The order of signing doesn't matter: whichever party comes second passes
    // this test.
    if (!hasContractSignature(ops, contractId, QString(SignerRole::company)) ||
        !hasContractSignature(ops, contractId, QString(SignerRole::employee))) {
        return;
    }
    const auto contract = work.contractById(contractId);
    if (!contract) return;
    // A date holding only spaces counts as unset and is replaced.
    if (contract->signedDate && !contract->signedDate->trimmed().isEmpty()) return;
    work.saveContract(contract->copyWith(WorkTime::today()));
}

// The resignation certificate shows the final settlement when there is one, even when an
// interim one was confirmed later.
std::optional<qint64> resignationSeveranceAmount(const OpsDatabase &ops, qint64 employeeId) {
    // With a confirmed final settlement of 900 and a later interim one of 300, the result is 900.
    // The lookup without a kind runs only when no final one exists. Having neither yields no
    // amount, which stays distinct from an amount of zero.
    auto settlement = ops.lastConfirmedSeverance(employeeId, QString(SeveranceKind::final));
    if (!settlement) settlement = ops.lastConfirmedSeverance(employeeId);
    if (!settlement) return std::nullopt;
    return settlement->result.amount;
}

// The catalogue's name of an employment type, the one every document shows.
std::optional<QString> employmentTypeName(const std::vector<EmploymentType> &types,
                                          const QString &code) {
    // A code that the list lacks gives no name instead of showing the raw code, so callers must be
    // ready for an empty result.
    for (const EmploymentType &type : types) {
        if (type.code == code) return type.name;
    }
    return std::nullopt;
}

// The wage term in force when the contract starts; a contract made before its worker's first
// term starts takes that first term.
std::optional<SalaryTerm> contractSalary(const VaultDatabase &vault, qint64 employeeId,
                                         const QString &startDate) {
    if (auto term = vault.currentSalary(employeeId, startDate)) return term;
    // Reached only when no term applies on the start date. For a contract starting 2024-01-15 with
    // later terms from 2024-07-01 and 2024-03-01, the loop takes July first, then overwrites it
    // with March, the earliest. This depends on the history's newest-first order and on date
    // strings that sort as text. An employee with no terms gets none.
    std::optional<SalaryTerm> first;
    for (const SalaryTerm &term : vault.salaryHistory(employeeId)) {
        if (term.effectiveFrom > startDate) first = term;  // newest first, so the last is first
    }
    return first;
}

// What every contract of the company shares.
struct ContractCommons {
    CompanyProfile company;
    std::vector<EmploymentType> types;
    PaySchedule paySchedule;
    std::map<QString, AllowanceType> allowanceTypes;
};

// Read once by the caller and passed by reference to buildContract, so a batch of contracts
// doesn't repeat these reads for each one.
ContractCommons contractCommons(const OrgRepository &org, const OpsDatabase &ops) {
    return {org.company(), org.employmentTypes(false), ops.paySchedule(),
            PayrollRun::allowanceCatalogue(ops)};
}

// Yields nothing when the contract's employee no longer resolves; callers treat that as no
// document, not as an error.
std::optional<ContractExportData> buildContract(const OpsDatabase &ops, const VaultDatabase &vault,
                                                const WorkRepository &work,
                                                const ContractCommons &commons,
                                                const EmploymentContract &contract) {
    const auto employee = ops.employeeById(contract.employeeId);
    if (!employee) return std::nullopt;
    // Designated initializers must follow the declaration order of the source struct's fields, so
    // a new field has to be inserted at its matching place. The same holds for the other braced
    // sources below.
    return ContractExportData::fromSources({
        .company = commons.company,
        .contract = contract,
        .employee = *employee,
        .identity = vault.identity(employee->id),
        .contact = vault.contact(employee->id),
        .salaryTerm = contractSalary(vault, employee->id, contract.startDate),
        .employmentTypeName = employmentTypeName(commons.types, employee->employmentType),
        .paySchedule = commons.paySchedule,
        .workRule = work.workRuleFor(employee->id),
        .fixedAllowances =
            PayrollRun::fixedAllowanceInputs(vault, commons.allowanceTypes, employee->id),
        .signatures = toList(ops.signatures().signaturesFor(contract.id)),
    });
}

QString payslipFileName(const PayslipExportData &payslip, const PayrollPeriod &period) {
    // Zero padding keeps the month at two digits: year 2025 and month 3 give 202503, so names sort
    // by month as text.
    const QString yearMonth = QStringLiteral("%1%2")
                                  .arg(period.year, 4, 10, QLatin1Char('0'))
                                  .arg(period.month, 2, 10, QLatin1Char('0'));
    // The joined name is cleaned as a whole, because the employee number and name are free to
    // contain characters a file name can't hold.
    return PayslipExport::sanitizeFileName(payslip.employeeNo + QLatin1Char('_') +
                                           payslip.employeeName + QLatin1Char('_') + yearMonth +
                                           QStringLiteral("_명세서.pdf"));
}

}  // namespace

// Settles the name in order: the given one, then the contract's employee for the employee role,
// then the session's operator. Throws when none of them provides a name, so a signature is never
// stored under a blank one.
QString HrStore::signerNameFor(const QString &documentType, qint64 documentId,
                               const QString &signerRole, const QString &given) const {
    if (!given.trimmed().isEmpty()) return given.trimmed();
    // The worker's side of a contract is signed by the worker; every other side by the operator
    // at work.
    if (documentType == SignatureDocumentType::contract && signerRole == SignerRole::employee) {
        if (const auto contract = work().contractById(documentId);
            contract && contract->employeeName && !contract->employeeName->isEmpty())
            return *contract->employeeName;
    }
    if (const std::optional<AppUser> actor = ops().sessionActor();
        actor && !actor->username.trimmed().isEmpty())
        return actor->username.trimmed();
    throw StateError(
        QStringLiteral("서명할 작업자가 정해지지 않았습니다. 설정에서 작업자를 먼저 고르세요."));
}

qint64 HrStore::saveElectronicSignature(const SignatureSaveRequest &request) {
    OpsDatabase &db = ops();
    // Works on a copy because the request is const. The settled name must be in it before hashing,
    // so that the hash, the saved row and the audit text all refer to the same signer.
    SignatureSaveRequest stored = request;
    stored.signerName = signerNameFor(request.documentType, request.documentId, request.signerRole,
                                      request.signerName);
    const QString hash = SignatureHash::of(stored);
    const qint64 id = db.upsertElectronicSignature(stored, db.sessionActorUserId(), hash);
    db.writeAudit(QString(AuditAction::eSign), QString(AuditEntity::eSign), id,
                  stored.documentType + QLatin1Char('#') + QString::number(stored.documentId) +
                      QLatin1Char(' ') + stored.signerRole + QLatin1Char(' ') + stored.signerName);
    if (stored.documentType == SignatureDocumentType::contract) {
        // Comes after the save because completeContractSigning reads both signatures back from the
        // database.
        completeContractSigning(db, work(), stored.documentId);
    }
    return id;
}

// The audit entry carries the user's id as its target, since this image belongs to a user and not
// to a document.
void HrStore::saveUserSignature(qint64 userId, const QByteArray &png) {
    ops().saveUserSignature(userId, png);
    ops().writeAudit(QString(AuditAction::eSign), QString(AuditEntity::eSign), userId,
                     QStringLiteral("saved_signature"));
}

// Careers are loaded for the career certificate only, and the severance amount for the resignation
// one only; other kinds receive an empty list and no amount. The issuer's signature is looked up
// by employee id plus kind, so one employee's different certificates keep separate signatures.
std::optional<CertificateExportData>
HrStore::certificateDocument(const QString &kind, qint64 employeeId, const QString &issueDate,
                             const std::optional<QString> &purpose) const {
    const OpsDatabase &db = ops();
    const auto employee = db.employeeById(employeeId);
    if (!employee) return std::nullopt;
    return CertificateExportData::fromSources({
        .typeCode = kind,
        .company = org().company(),
        .employee = *employee,
        .careers = kind == CertificateType::career ? toList(org().careers(employeeId))
                                                   : QList<CareerEntry>(),
        .issueDate = issueDate,
        .purpose = purpose.value_or(QString()),
        .issuerSignature = db.signatureOf(QString(SignatureDocumentType::certificate), employeeId,
                                          QString(SignerRole::issuer), kind),
        .severanceAmount = kind == CertificateType::resignation
                               ? resignationSeveranceAmount(db, employeeId)
                               : std::nullopt,
        .employmentTypeName =
            employmentTypeName(org().employmentTypes(false), employee->employmentType),
    });
}

std::optional<ContractExportData> HrStore::contractDocument(qint64 contractId) const {
    const auto contract = work().contractById(contractId);
    if (!contract) return std::nullopt;
    return buildContract(ops(), vault(), work(), contractCommons(org(), ops()), *contract);
}

// Contracts for which buildContract finds no employee are left out, so the list can be shorter
// than the stored contracts.
QList<ContractExportData> HrStore::contractDocuments() const {
    const ContractCommons commons = contractCommons(org(), ops());
    QList<ContractExportData> documents;
    for (const EmploymentContract &contract : work().contracts()) {
        if (auto document = buildContract(ops(), vault(), work(), commons, contract)) {
            documents << std::move(*document);
        }
    }
    return documents;
}

// Passing no employee asks payslipsOf for the whole period.
QList<PayslipExportData> HrStore::payslipsForPeriod(qint64 periodId) const {
    return payslipsOf(periodId, std::nullopt);
}

QList<LaborCostEmployeeRow> HrStore::payrollLedger(qint64 periodId) const {
    const OpsDatabase &db = ops();
    const auto period = db.payrollPeriodById(periodId);
    if (!period) return {};
    QList<LaborCostEmployeeRow> rows;
    for (LaborCostEmployeeRow &row : db.laborCostEmployees(int(period->year), int(period->month))) {
        // The term in force on the period's last day decides the wage type for the whole month,
        // even if the wage changed midway.
        const auto term = vault().currentSalary(row.employeeId, period->periodEnd);
        // Without a term the row is treated as monthly. With 21 work days and 1.5 of paid leave, a
        // monthly row shows 19.5 days worked and an hourly one 21; the floor at zero covers leave
        // exceeding the work days.
        const bool hourly = term && term->isHourly();
        // A monthly wage counts its paid leave among the paid days; an hourly one pays only the
        // days attended.
        row.daysWorked = hourly ? row.workDays : std::max(0.0, row.workDays - row.paidLeaveDays);
        // A row without a wage term keeps the wage basis it came with.
        if (term) {
            // No hours stand for the full-time week, as the pay was computed.
            const double profileHours = db.payProfile(row.employeeId).weeklyHours;
            const double weeklyHours = profileHours > 0 ? profileHours : 40.0;
            // Only the figure matching the wage type is filled and the other is zero, while the
            // ordinary hourly wage is worked out from both term values and the weekly hours.
            row.wageBasis = WageBasis{
                .hourly = hourly,
                .monthlyBase = hourly ? 0 : term->baseSalary,
                .hourlyRate = hourly ? term->hourlyRate : 0,
                .ordinaryHourly =
                    OrdinaryWage::hourly(term->baseSalary, term->hourlyRate, weeklyHours).rounded(),
                .weeklyHours = weeklyHours,
            };
        }
        rows << std::move(row);
    }
    return rows;
}

// Empty when the period, the employee's payroll in it, or the employee record isn't found; these
// cases aren't told apart.
std::optional<PayslipExportData> HrStore::payslipOf(qint64 periodId, qint64 employeeId) const {
    const QList<PayslipExportData> one = payslipsOf(periodId, employeeId);
    if (one.isEmpty()) return std::nullopt;
    return one.front();
}

// An employee id narrows the work to one payroll; none means the whole period. Both branches fill
// the same two containers, so the loop below builds payslips the same way. An unknown period gives
// an empty list.
QList<PayslipExportData> HrStore::payslipsOf(qint64 periodId,
                                             std::optional<qint64> employeeId) const {
    const OpsDatabase &db = ops();
    const auto period = db.payrollPeriodById(periodId);
    if (!period) return {};
    const CompanyProfile company = org().company();
    const PayrollRates rates = db.payrollRates();
    QList<PayslipExportData> payslips;
    std::vector<Payroll> payrolls;
    // One read of the month's lines for the batch; one payroll reads its own.
    std::map<qint64, std::vector<PayrollItem>> itemsByPayroll;
    if (employeeId) {
        if (auto payroll = db.payroll().payrollForEmployeeInPeriod(*employeeId, periodId)) {
            // The id is used here before the payroll is moved into the list on the next line; keep
            // this order.
            itemsByPayroll[payroll->id] = db.payrollItems(payroll->id);
            payrolls.push_back(std::move(*payroll));
        }
    } else {
        payrolls = db.payrollsForPeriod(periodId);
        itemsByPayroll = db.payrollItemsByPeriod(periodId);
    }
    for (const Payroll &payroll : payrolls) {
        const auto employee = db.employeeById(payroll.employeeId);
        if (!employee) continue;
        // A payroll without lines has no map entry and still gets a payslip, with an empty item
        // list.
        const auto items = itemsByPayroll.find(payroll.id);
        payslips << PayslipExportData::fromPayslip({
            .company = company,
            .employee = *employee,
            .payroll = payroll,
            .period = *period,
            .items = items == itemsByPayroll.end() ? QList<PayrollItem>() : toList(items->second),
            .payProfile = db.payProfile(employee->id),
            .bankAccount = vault().primaryBank(employee->id),
            .rates = rates,
            .signature = db.signatureOf(QString(SignatureDocumentType::payslip), payroll.id,
                                        QString(SignerRole::employee)),
        });
    }
    return payslips;
}

// Periods that aren't locked are skipped, so payslips of a month still being worked on don't
// appear in the year's set.
QList<PayslipExportData> HrStore::payslipsForConfirmedYear(int year) const {
    QList<PayslipExportData> payslips;
    for (const PayrollPeriod &period : ops().payrollPeriods()) {
        if (period.year == year && period.isLocked()) payslips << payslipsForPeriod(period.id);
    }
    return payslips;
}

// Pairs each payslip with its target path and writes nothing itself. Unlike payslipsForPeriod,
// which returns an empty list for an unknown period and doesn't look at the lock, this throws for
// a missing or unlocked one.
QList<PayslipFile> HrStore::payslipFilesForFolder(const QString &folder, qint64 periodId) const {
    const auto period = ops().payrollPeriodById(periodId);
    if (!period) throw StateError(QStringLiteral("급여월이 없습니다."));
    if (!period->isLocked()) {
        throw StateError(QStringLiteral("확정된 급여월만 폴더로 저장할 수 있습니다."));
    }
    const QDir target(folder);
    QList<PayslipFile> files;
    // Two employees whose names clean alike still get a file each.
    DistinctFileNames names;
    for (PayslipExportData &payslip : payslipsForPeriod(periodId)) {
        // The path is built before the payslip is moved into the result, because the name is taken
        // from its fields. The name register lives outside the loop so it remembers the names
        // already handed out.
        QString path = target.filePath(names.take(payslipFileName(payslip, *period)));
        files.append({std::move(payslip), std::move(path)});
    }
    return files;
}
