/*
 * Saves, reads and imports employees held in two databases: an operations one for the employee
 * row, pay profile and audit log, and a vault for identity, contact, bank account and pay terms.
 * Saving an employee and importing a roster line write both inside runInDualTransaction, the
 * operations row first because its id keys the vault rows. Pay terms go through a small decision
 * between correcting the stored term and starting a new one. The remaining methods list people for
 * the roster and the insurance report, lock or fill an attendance month, and grant annual leave.
 * Dates are compared as text here, which orders them rightly only while they are stored as
 * yyyy-MM-dd.
 */
#include "db/hr_store.h"

#include "db/db_utils.h"
#include "db/dual_transaction.h"
#include "db/leading_date.h"
#include "db/ops_database.h"
#include "db/org_repository.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "models/audit_codes.h"
#include "models/stored_codes.h"
#include "services/payroll/part_time_deductions.h"
#include "services/payroll/pay_period_days.h"
#include "services/payroll/statutory_leave.h"
#include "utils/app_error.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Filter values that switch a restriction off. The insurance and leave passes ask for kStatusAll
// because they must also see people who have resigned and judge the resign date themselves;
// kTypeAll disables the type test in rosterRows.
const QString kStatusAll = QString::fromLatin1(EmploymentStatus::filterAll);
const QString kTypeAll = QString::fromLatin1(EmploymentTypeCode::filterAll);

// Decides between a correction and a new term, so dates, currency and note are left out: a change
// to those alone is not new pay.
bool samePay(const SalaryTerm &a, const SalaryTerm &b) {
    return a.baseSalary == b.baseSalary && a.annualSalary == b.annualSalary &&
           a.hourlyRate == b.hourlyRate && a.payCycle == b.payCycle;
}

// Lets saveSalaryTerm skip the write when the form comes back unchanged. The ids are not compared,
// since the caller has already matched them.
bool sameTerm(const SalaryTerm &a, const SalaryTerm &b) {
    return samePay(a, b) && a.effectiveFrom == b.effectiveFrom && a.effectiveTo == b.effectiveTo &&
           a.currency == b.currency && a.note == b.note;
}

// The stored term a save edits: the one the form showed, or, for a caller that names none, the
// term in force today (on its own first day, for a term that starts later).
std::optional<SalaryTerm> editedTerm(VaultDatabase &vault, const SalaryTerm &term) {
    // A named term counts only if it belongs to this employee. An id of somebody else's term gives
    // none, and saveSalaryTerm then enters the pay as a new term and leaves the other person's row
    // alone.
    if (term.id != 0) {
        std::optional<SalaryTerm> shown = vault.salaryTerm(term.id);
        if (shown && shown->employeeId == term.employeeId) return shown;
        return std::nullopt;
    }
    // The later of the two ISO dates is the day asked about. With today 2024-05-10, a term from
    // 2024-07-01 is looked up on 2024-07-01 and one from 2024-03-01 on 2024-05-10.
    return vault.currentSalary(term.employeeId, std::max(nowIso().left(10), term.effectiveFrom));
}

// New pay from a later day is a term of its own; anything else corrects the edited term, its
// dates, pay cycle and note included, so nothing typed is dropped.
void saveSalaryTerm(VaultDatabase &vault, SalaryTerm term) {
    // Take a stored term from 2024-01-01. The same pay, or other pay from 2024-01-01 or earlier,
    // overwrites that term; other pay from 2024-07-01 leaves it as history and starts a second
    // one.
    const std::optional<SalaryTerm> edited = editedTerm(vault, term);
    if (edited && (samePay(*edited, term) || term.effectiveFrom <= edited->effectiveFrom)) {
        term.id = edited->id;
        if (!sameTerm(*edited, term)) vault.correctSalaryTerm(term);
        return;
    }
    if (edited && edited->effectiveTo && *edited->effectiveTo >= term.effectiveFrom) {
        // An edited term with an end of its own is not closed by the new one; it ends here.
        SalaryTerm ended = *edited;
        // For an edited term running to 2024-12-31 and new pay from 2024-07-01, the old term now
        // ends on 2024-06-30. The new start is strictly later than the old one at this point, so
        // the shortened term keeps at least one day.
        ended.effectiveTo =
            PayPeriodDays::ymd(PayPeriodDays::parseYmd(term.effectiveFrom).addDays(-1));
        vault.correctSalaryTerm(ended);
    }
    // The id may still name the edited term, which has to survive as history; zero marks this one
    // as not yet stored.
    term.id = 0;
    // The form can still carry the end of the old term. An end of 2024-06-30 with a start of
    // 2024-07-01 would cover no day, so the new term is left open instead.
    if (term.effectiveTo && *term.effectiveTo < term.effectiveFrom) term.effectiveTo.reset();
    vault.replaceCurrentSalary(term);
}

// Tests whether a field was given, not its value: weekly hours given as 0 still count as a change.
bool givesAnything(const PayProfileChanges &c) {
    return c.weeklyHours || c.weeklyDays || c.deductNp || c.deductHi || c.deductLtc || c.deductEi ||
           c.taxType || c.taxFacts;
}

// A vault record of the form, tied to the employee's id (new employees get theirs on insert).
template <typename Record>
Record ownedBy(Record record, qint64 employeeId) {
    // The record is taken by value, so the caller's const form data keeps the id it came with.
    record.employeeId = employeeId;
    return record;
}

// The year of a stored date text, when its first four characters read as a number.
std::optional<int> leadingYear(const QString &date) {
    // Reads "2024-03-01" as 2024. A shorter text, or one such as "24-3" whose four characters are
    // not a number, gives none, and the callers then create no leave balance.
    if (date.size() < 4) return std::nullopt;
    bool ok = false;
    const int year = date.left(4).toInt(&ok);
    if (!ok) return std::nullopt;
    return year;
}

// Leave days as the audit log keeps them: at least one decimal digit (15 reads "15.0").
QString daysText(double days) {
    // The shortest form that reads back as the same double, so 7.5 stays "7.5" without trailing
    // zeros.
    QString text = QString::number(days, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

// The month is not padded: March 2024 reads "2024-3" in the audit log.
QString yearMonthDetail(int year, int month) {
    return QStringLiteral("%1-%2").arg(year).arg(month);
}

QString lineSuffix(int lineNo) { return QStringLiteral(" (%1번째 줄)").arg(lineNo); }

// One pasted roster line, or none when it is too short or a header.
struct RosterLine {
    QString employeeNo;
    QString name;
    QString departmentCode;
    QString positionCode;
    QString employmentType;
    // Still the raw text of the cell; checkRosterLine has to accept it before it is stored.
    QString hireDate;
    // Unset when the line has no seventh cell or an empty one.
    std::optional<QString> jobTitle;
};

// Splits on tab and comma alike, so lines copied from a sheet and comma-separated lines both work.
// There is no quoting, so a cell can contain neither character.
std::optional<RosterLine> parseRosterLine(const QString &line) {
    QStringList cells;
    QString cell;
    for (const QChar c : line) {
        if (c == QLatin1Char('\t') || c == QLatin1Char(',')) {
            cells << cell.trimmed();
            cell.clear();
        } else {
            cell += c;
        }
    }
    // No separator follows the last cell, so it is added after the loop.
    cells << cell.trimmed();
    // A line needs six cells, up to the hire date. The importer skips a shorter one without an
    // error and does not count it.
    if (cells.size() < 6) return std::nullopt;
    // A heading is known by its first cell alone, the Korean word exactly or the English one in
    // any letter case.
    if (cells[0] == QStringLiteral("사번") || cells[0].toLower() == QLatin1String("employee_no")) {
        return std::nullopt;
    }
    RosterLine parsed{cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], std::nullopt};
    if (cells.size() > 6 && !cells[6].isEmpty()) parsed.jobTitle = cells[6];
    return parsed;
}

// An employee without a number or a name could not be found again, and a hire date that is not a
// calendar day breaks every period and leave calculation later; such a line stops the import.
void checkRosterLine(const RosterLine &line, int lineNo) {
    if (line.employeeNo.isEmpty()) {
        throw FormatError(QStringLiteral("%1번째 줄의 사번이 비어 있습니다.").arg(lineNo));
    }
    if (line.name.isEmpty()) {
        throw FormatError(QStringLiteral("%1번째 줄의 이름이 비어 있습니다.").arg(lineNo));
    }
    // The pattern fixes the shape and QDate checks the calendar: 2024-02-30 passes the first test
    // and fails the second. Being static, the expression is built once and not for each line.
    static const QRegularExpression isoDay(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!isoDay.match(line.hireDate).hasMatch() ||
        !QDate::fromString(line.hireDate, QStringLiteral("yyyy-MM-dd")).isValid()) {
        throw FormatError(
            QStringLiteral("%1번째 줄의 입사일이 YYYY-MM-DD 형식의 날짜가 아닙니다: \"%2\".")
                .arg(lineNo)
                .arg(line.hireDate));
    }
}

// Coverage ends on the day after the last working day; a date that does not read stays as
// stored.
QString lossOfCoverageDate(const QString &lastWorkingDay) {
    const QString format = QStringLiteral("yyyy-MM-dd");
    const QDate day = QDate::fromString(lastWorkingDay, format);
    // Calendar arithmetic carries over month and year ends: 2024-12-31 gives 2025-01-01.
    return day.isValid() ? day.addDays(1).toString(format) : lastWorkingDay;
}

}  // namespace

// An unknown id throws before the vault is read. The values fill the bundle by position, so their
// order has to follow the order of its members.
EmployeeBundle HrStore::loadBundle(qint64 employeeId) const {
    const std::optional<Employee> employee = ops().employeeById(employeeId);
    if (!employee) throw StateError(QStringLiteral("사원을 찾을 수 없습니다."));
    const VaultDatabase &vaultDb = vault();
    return EmployeeBundle{*employee, vaultDb.identity(employeeId), vaultDb.contact(employeeId),
                          vaultDb.primaryBank(employeeId), vaultDb.currentSalary(employeeId)};
}

// Stores the whole form as one unit and returns the employee's id; id 0 inserts, any other id
// updates. The old record and old hours are read before the transaction starts, because the
// comparison further down needs them as they were before updateEmployee.
qint64 HrStore::saveEmployee(const Employee &employee, const PiiIdentity &identity,
                             const PiiContact &contact, const BankAccount &bank,
                             const SalaryTerm &salary,
                             const QList<FixedAllowanceAmount> &fixedAllowances,
                             const PayProfileChanges &profile) {
    OpsDatabase &opsDb = ops();
    VaultDatabase &vaultDb = vault();
    const bool isNew = employee.id == 0;
    // Personal data written for an id without an operations record would belong to whoever
    // is given that id later.
    const std::optional<Employee> before = isNew ? std::nullopt : opsDb.employeeById(employee.id);
    if (!isNew && !before) {
        throw StateError(QStringLiteral("사원을 찾을 수 없습니다."));
    }
    // Empty for a new employee and for one without a pay profile, and both then count as a changed
    // week. It also guards before->employmentType below, which is reached only when hours are
    // present and therefore not for a new employee, whose before is empty.
    const std::optional<double> hoursBefore =
        !isNew && opsDb.profiles().hasPayProfile(employee.id)
            ? std::optional<double>(opsDb.payProfile(employee.id).weeklyHours)
            : std::nullopt;
    qint64 id = employee.id;
    Employee record = employee;
    // Hours given with the profile win over those in the employee record, so that both places
    // store the same figure.
    if (profile.weeklyHours) record.weeklyWorkHours = *profile.weeklyHours;
    runInDualTransaction(opsDb.db(), vaultDb.db(), [&] {
        if (isNew) {
            // The lambda captures by reference, so the id assigned here is used by the vault
            // writes below and returned at the end.
            id = opsDb.insertEmployee(record);
        } else {
            opsDb.updateEmployee(record);
        }

        vaultDb.upsertIdentity(ownedBy(identity, id));
        vaultDb.upsertContact(ownedBy(contact, id));
        vaultDb.upsertPrimaryBank(ownedBy(bank, id));

        // May end one term and start another; inside the transaction the two steps cannot be
        // stored one without the other.
        saveSalaryTerm(vaultDb, ownedBy(salary, id));

        vaultDb.replaceFixedAllowances(id, fixedAllowances);
        // Has to come before payProfile(id), since an employee inserted a moment ago may have no
        // profile yet for the changes to be laid over.
        opsDb.ensurePayProfiles();
        PayProfile next = opsDb.payProfile(id).copyWith(profile);
        // A new profile, another week or another type: the deductions follow the hours, but
        // for what the clerk set by hand.
        const bool weekOrTypeChanged = !hoursBefore || *hoursBefore != next.weeklyHours ||
                                       before->employmentType != record.employmentType;
        if (weekOrTypeChanged) {
            // Uses the type being saved, not the old one. Going from 40 to 14 weekly hours brings
            // the save here, while a changed phone number leaves the deductions as they are.
            next = PartTimeDeductions::applied(next, record.employmentType,
                                               opsDb.profiles().handSet(id));
        }
        // The second condition matters when only the employment type changed: the form gave no
        // profile field, yet the deductions worked out above must be stored.
        if (givesAnything(profile) || weekOrTypeChanged) opsDb.upsertPayProfile(next);
        if (isNew) {
            if (const auto year = leadingYear(employee.hireDate)) {
                work().ensureAnnualLeaveBalance(id, *year);
            }
        }
        // Written inside the transaction, so a save that fails leaves no audit row behind.
        opsDb.writeAudit(isNew ? AuditAction::employeeCreate : AuditAction::employeeUpdate,
                         AuditEntity::employee, id, employee.employeeNo);
    });
    return id;
}

// The status filter is applied by the query, the other three in the loop. An unset department or
// position filter lets everyone through.
std::vector<RosterRow> HrStore::rosterRows(bool includePii, std::optional<qint64> departmentId,
                                           std::optional<qint64> positionId, const QString &status,
                                           const QString &employmentType) const {
    QHash<QString, QString> typeNames;
    for (const EmploymentType &type : org().employmentTypes(false)) {
        typeNames.insert(type.code, type.name);
    }
    std::vector<RosterRow> rows;
    for (const Employee &employee : ops().employees(QString(), status)) {
        if (departmentId && employee.departmentId != *departmentId) continue;
        if (positionId && employee.positionId != *positionId) continue;
        if (employmentType != kTypeAll && employee.employmentType != employmentType) continue;
        RosterRow row;
        row.employee = employee;
        if (includePii) {
            // The vault is opened to this list only on request; otherwise both members stay as the
            // row was built.
            row.identity = vault().identity(employee.id);
            row.contact = vault().contact(employee.id);
        }
        // An employee whose type code has no entry stays in the list, with the type name left
        // unset.
        if (const auto name = typeNames.constFind(employee.employmentType);
            name != typeNames.constEnd()) {
            row.employmentTypeName = *name;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Stores one employee per usable line and returns how many. Lines are committed one by one, and
// the first bad line throws, so the final audit row is written only when the whole text has been
// read.
int HrStore::importRoster(const QString &text) {
    OpsDatabase &opsDb = ops();
    VaultDatabase &vaultDb = vault();
    // Codes are turned into ids through maps loaded once, so the lines need no query of their own
    // for them.
    QHash<QString, qint64> departmentIds;
    for (const Department &d : opsDb.departments(false)) departmentIds.insert(d.code, d.id);
    QHash<QString, qint64> positionIds;
    for (const Position &p : opsDb.positions(false)) positionIds.insert(p.code, p.id);

    // Text saved by a spreadsheet may begin with a byte-order mark, which would hide a heading
    // line.
    const QString body = text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    const QStringList lines = body.split(QLatin1Char('\n'));
    int count = 0;
    for (int index = 0; index < lines.size(); ++index) {
        // Counted from one over all lines, blank and heading lines included, so the number in a
        // message matches the pasted text.
        const int lineNo = index + 1;
        // Trimming also removes the carriage return that Windows line ends leave after the split.
        const QString line = lines[index].trimmed();
        if (line.isEmpty()) continue;
        const std::optional<RosterLine> cells = parseRosterLine(line);
        if (!cells) continue;
        checkRosterLine(*cells, lineNo);

        // Both codes are resolved before anything of the line is written. If either is unknown,
        // the message names both along with the line.
        const auto department = departmentIds.constFind(cells->departmentCode);
        const auto position = positionIds.constFind(cells->positionCode);
        if (department == departmentIds.constEnd() || position == positionIds.constEnd()) {
            throw StateError(QStringLiteral("부서/직위 코드를 찾을 수 없습니다: ") +
                             cells->departmentCode + QStringLiteral(" / ") + cells->positionCode +
                             lineSuffix(lineNo));
        }

        Employee employee;
        employee.employeeNo = cells->employeeNo;
        employee.name = cells->name;
        employee.departmentId = *department;
        employee.positionId = *position;
        employee.hireDate = cells->hireDate;
        // An empty cell means a regular employee; any other text is stored as typed.
        employee.employmentType = cells->employmentType.isEmpty()
                                      ? QString::fromLatin1(EmploymentTypeCode::regular)
                                      : cells->employmentType;
        employee.employmentStatus = QString::fromLatin1(EmploymentStatus::active);
        employee.jobTitle = cells->jobTitle;
        // The roster has no columns for the work location and weekly hours, so every imported
        // employee starts with these fixed values.
        employee.workLocation = QStringLiteral("서울 본사");
        employee.weeklyWorkHours = 40.0;
        employee.isActive = true;

        // A line goes in whole, with its vault rows, or not at all; the lines before it stay.
        try {
            runInDualTransaction(opsDb.db(), vaultDb.db(), [&] {
                // Gives the id that the two vault rows need. No bank account or pay term is
                // written, so terms must be entered before stageMonth accepts a pay month that
                // includes this person.
                const qint64 id = opsDb.insertEmployee(employee);
                PiiIdentity identity;
                identity.employeeId = id;
                identity.nationality = QString::fromLatin1(Nationality::korea);
                vaultDb.upsertIdentity(identity);
                PiiContact contact;
                contact.employeeId = id;
                vaultDb.upsertContact(contact);
                opsDb.ensurePayProfiles();
                if (const auto year = leadingYear(employee.hireDate)) {
                    work().ensureAnnualLeaveBalance(id, *year);
                }
            });
        } catch (const SqliteError &e) {
            // Adds the line number to a database error, such as a broken constraint. Both texts
            // are passed in one arg call, so a percent sign and digit inside the database's
            // message are not taken for a placeholder.
            throw e.withMessage(QStringLiteral("%1번째 줄을 등록할 수 없습니다: %2")
                                    .arg(QString::number(lineNo), e.message()));
        }
        ++count;
    }
    opsDb.writeAudit(AuditAction::employeeImport, AuditEntity::employee, std::nullopt,
                     QStringLiteral("%1 rows").arg(count));
    return count;
}

// Yields up to two rows per employee, one for joining and one for leaving, and both carry the
// deductions of the present profile, whatever they were on the event date.
std::vector<InsuranceRosterRow> HrStore::insuranceRoster(const QString &firstDate,
                                                         const QString &lastDate) const {
    const OpsDatabase &opsDb = ops();
    // Both ends count, and the text comparison follows the calendar for ISO dates.
    const auto within = [&](const QString &date) { return firstDate <= date && date <= lastDate; };
    std::vector<InsuranceRosterRow> rows;
    for (const Employee &employee : opsDb.employees(QString(), kStatusAll)) {
        const PayProfile profile = opsDb.payProfile(employee.id);
        const auto add = [&](const QString &event, const QString &date) {
            rows.push_back(InsuranceRosterRow{event, employee.employeeNo, employee.name,
                                              employee.departmentName, date, profile.deductNp,
                                              profile.deductHi, profile.deductLtc, profile.deductEi,
                                              profile.taxType});
        };
        if (within(employee.hireDate)) add(QStringLiteral("취득"), employee.hireDate);
        // The range is tested against the last working day, while the row shows the day after.
        // Somebody leaving on 2024-03-31 is therefore in the March list with the date 2024-04-01.
        if (employee.resignDate && within(*employee.resignDate)) {
            add(QStringLiteral("상실"), lossOfCoverageDate(*employee.resignDate));
        }
    }
    // Stable, so rows of one date and employee keep "취득" before "상실".
    std::stable_sort(rows.begin(), rows.end(),
                     [](const InsuranceRosterRow &a, const InsuranceRosterRow &b) {
                         if (a.eventDate != b.eventDate) return a.eventDate < b.eventDate;
                         return a.employeeNo < b.employeeNo;
                     });
    return rows;
}

AttendanceMonthGaps HrStore::attendanceMonthGaps(int year, int month,
                                                 const std::optional<QDate> &today) const {
    return work().attendanceMonthGaps(year, month, today);
}

// generatePayroll refuses a month until it has been closed here. Closing and reopening leave
// different audit actions.
void HrStore::setAttendanceMonthLocked(int year, int month, bool closed) {
    work().setAttendanceMonthLocked(year, month, closed);
    ops().writeAudit(closed ? AuditAction::attendanceLock : AuditAction::attendanceUnlock,
                     AuditEntity::attendanceMonth, std::nullopt, yearMonthDetail(year, month));
}

int HrStore::fillMissingAttendanceAsAbsent(int year, int month, const std::optional<QDate> &today) {
    const int filled = work().fillMissingAttendanceAsAbsent(year, month, today);
    // A run that filled nothing leaves no audit row. Otherwise the detail ends with the number
    // filled, as in "2024-3 5".
    if (filled > 0) {
        ops().writeAudit(AuditAction::attendanceFillAbsent, AuditEntity::attendanceMonth,
                         std::nullopt,
                         yearMonthDetail(year, month) + QStringLiteral(" %1").arg(filled));
    }
    return filled;
}

// Raises each employee's grant for the year to the statutory days and returns how many were
// raised. Running it again with the same data grants nothing more, because a grant that already
// reaches the figure is skipped.
int HrStore::applyStatutoryAnnualLeave(int year, const std::optional<QDateTime> &now) {
    OpsDatabase &opsDb = ops();
    WorkRepository &workRepo = work();
    // A caller can fix the day of calculation; without one it is today.
    const QDate asOf = now.value_or(QDateTime::currentDateTime()).date();
    const QString yearStart = QStringLiteral("%1-01-01").arg(year);
    int granted = 0;
    for (const Employee &employee : opsDb.employees(QString(), kStatusAll)) {
        // For 2025, a resignation on 2024-12-31 is skipped and one on 2025-01-01 still takes part.
        if (employee.resignDate && *employee.resignDate < yearStart) continue;
        const std::optional<QDate> hire = parseLeadingDate(employee.hireDate);
        if (!hire) continue;
        // Balance and carryover are settled for everyone who gets this far, even if no statutory
        // days turn out to be due.
        workRepo.ensureAnnualLeaveBalance(employee.id, year);
        workRepo.applyAnnualCarryover(employee.id, year);
        // The attendance check is handed in as a function, so the leave rules can ask about
        // periods they choose without knowing the database.
        const double fullTimeDays = StatutoryLeave::daysForHire(
            asOf, *hire,
            [&](const QDate &start, const QDate &end) {
                return workRepo.monthPerfectAttendance(employee.id, start, end);
            },
            year);
        // The days found so far are those of a full-time week; the employee's own hours and days
        // per week then adjust them.
        const PayProfile week = opsDb.payProfile(employee.id);
        const double days =
            StatutoryLeave::forWeek(fullTimeDays, week.weeklyHours, week.weeklyDays);
        if (days <= 0) continue;
        // Asked only once somebody has days due, so a run in which nobody has any passes without a
        // leave type.
        if (!workRepo.annualLeaveTypeId())
            throw StateError(QStringLiteral("연차 종류가 없습니다."));
        // The gap must exceed 0.0001 so that rounding in the doubles does not cause another grant:
        // 15 against 14.99995 is skipped, 15 against 11 goes on.
        const double current = opsDb.annualLeaveSnapshot(employee.id, year).granted;
        // A grant already at or above the statutory days is never lowered.
        if (days - current <= 0.0001) continue;
        // Passes the full entitlement and not the difference: with 15 days due and 11 granted, the
        // value is 15.
        workRepo.grantAnnualLeave(employee.id, year, days);
        opsDb.writeAudit(AuditAction::leaveGrant, AuditEntity::leaveBalance, employee.id,
                         QStringLiteral("%1 ").arg(year) + daysText(days));
        ++granted;
    }
    opsDb.writeAudit(AuditAction::leaveStatutory, AuditEntity::leaveBalance, std::nullopt,
                     QStringLiteral("%1 %2").arg(year).arg(granted));
    return granted;
}

// Grants by hand, without the comparison that applyStatutoryAnnualLeave makes first. The audit row
// has the same action and form as there, for example "2025 15.0".
void HrStore::grantAnnualLeave(qint64 employeeId, int year, double days) {
    work().grantAnnualLeave(employeeId, year, days);
    ops().writeAudit(AuditAction::leaveGrant, AuditEntity::leaveBalance, employeeId,
                     QStringLiteral("%1 ").arg(year) + daysText(days));
}
