/*
 * Builds one employee's inbox by turning contracts, certificates, approvals, leave, payslips,
 * settlements and evaluations into uniform InboxDocument entries. collectInbox creates an
 * InboxCollector for a single run; its add methods append to a shared list, which is sorted at the
 * end. Each add method maps the status of its source to one of three states: action needed, under
 * way or done. That state decides the order first and the date second. The store is only read.
 */
#include "state/my_inbox.h"

#include "db/ops_database.h"
#include "db/org_repository.h"
#include "db/work_repository.h"
#include "models/stored_codes.h"
#include "db/hr_store.h"
#include "models/code_labels.h"
#include "utils/format.h"

#include <QDate>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

const QString kSep = QStringLiteral("  ·  ");
const QString kAction = QString::fromLatin1(InboxState::action);
// Holds the under-way state. Despite its name it is also used where no signature is involved, such
// as draft payslips and pending leave.
const QString kSigned = QString::fromLatin1(InboxState::underWay);
const QString kDone = QString::fromLatin1(InboxState::done);

int stateRank(const QString &state) {
    if (state == kAction) return 0;
    if (state == kSigned) return 1;
    // Done and any unknown state share the last rank.
    return 2;
}

// Absent, empty and whitespace-only text all count as blank.
bool isBlank(const std::optional<QString> &text) { return !text || text->trimmed().isEmpty(); }

// Fills the fields that all kinds share. The certificate type and purpose are not among them, so
// addCertificates sets those on the returned entry. dateLabel is the text shown, while sortDate is
// what the order compares; the two may differ.
InboxDocument entry(const char *kind, qint64 id, qint64 employeeId, QString title, QString subtitle,
                    QString dateLabel, QString sortDate, const QString &state, QString stateLabel) {
    InboxDocument doc;
    doc.kind = QString::fromLatin1(kind);
    doc.id = id;
    doc.title = std::move(title);
    doc.subtitle = std::move(subtitle);
    doc.dateLabel = std::move(dateLabel);
    doc.sortDate = std::move(sortDate);
    doc.state = state;
    doc.stateLabel = std::move(stateLabel);
    doc.employeeId = employeeId;
    return doc;
}

// Collects the entries for one employee. It keeps references to the store's repositories, so the
// store must outlive it, and run() moves the result out, so an instance serves for one run.
class InboxCollector {
public:
    InboxCollector(const HrStore &store, qint64 employee, int currentYear)
        : ops_(store.ops()), work_(store.work()), org_(store.org()), employee_(employee),
          currentYear_(currentYear) {}

    std::vector<InboxDocument> run() {
        // The marks must be loaded before addContracts, which looks up signatures through
        // marked(); with an empty set each running contract would appear unsigned.
        marks_ = ops_.signatures().signatureMarks();
        // Read once and shared, because both payslips and year-end settlements walk the periods.
        const std::vector<PayrollPeriod> periods = ops_.payrollPeriods();
        addContracts();
        addCertificates();
        addApprovals();
        addLeaveRequests();
        addPayslips(periods);
        addSeverance();
        addLeaveAllowances();
        addYearEnd(periods);
        addEvaluations();
        sortInbox(out_);
        // out_ is a member, so without std::move the return would copy the whole list.
        return std::move(out_);
    }

private:
    bool marked(const char *documentType, qint64 id, const char *role) const {
        // The key joins type, id and role with bars and must match the form signatureMarks() uses,
        // or a signature is not found.
        return marks_.contains(QStringLiteral("%1|%2|%3")
                                   .arg(QLatin1String(documentType))
                                   .arg(id)
                                   .arg(QLatin1String(role)));
    }

    void addContracts() {
        for (const EmploymentContract &c : work_.contracts(employee_)) {
            const bool employeeSigned =
                marked(SignatureDocumentType::contract, c.id, SignerRole::employee);
            const bool companySigned =
                marked(SignatureDocumentType::contract, c.id, SignerRole::company);
            QString state;
            QString label;
            // An ended contract is done whatever its signatures say, so these two statuses are
            // tested before the marks. For a running contract the employee's signature comes
            // first: if only the company has signed, the entry still asks for action.
            if (c.status == QLatin1String(ContractStatus::expired)) {
                state = kDone;
                label = QStringLiteral("만료");
            } else if (c.status == QLatin1String(ContractStatus::terminated)) {
                state = kDone;
                label = QStringLiteral("종료");
            } else if (!employeeSigned) {
                state = kAction;
                label = QStringLiteral("서명 대기");
            } else if (!companySigned) {
                state = kSigned;
                label = QStringLiteral("직원 확인 완료");
            } else {
                state = kDone;
                label = QStringLiteral("계약 완료");
            }
            const QString title = c.title.isEmpty() ? QStringLiteral("근로계약서") : c.title;
            const QString subtitle = c.contractNo + kSep + contractTypeLabel(c.contractType) +
                                     kSep + c.startDate + QStringLiteral(" ~ ") +
                                     c.endDate.value_or(QStringLiteral("무기"));
            // The signing date is preferred; a missing or empty one falls back to the start date,
            // so the entry still has a date to sort by.
            const QString date =
                (c.signedDate && !c.signedDate->isEmpty()) ? *c.signedDate : c.startDate;
            out_.push_back(entry(InboxKind::contract, c.id, c.employeeId, title, subtitle,
                                 QStringLiteral("발생일 ") + date, date, state, label));
        }
    }

    void addCertificates() {
        for (const CertificateIssue &c : org_.certificates()) {
            if (c.employeeId != employee_) continue;
            // Employment certificate is the default title; only the career and resignation types
            // replace it.
            QString title = QStringLiteral("재직증명서");
            if (c.certType == QLatin1String(CertificateType::career)) {
                title = QStringLiteral("경력증명서");
            } else if (c.certType == QLatin1String(CertificateType::resignation)) {
                title = QStringLiteral("퇴직증명서");
            }
            QStringList parts{c.docNo.value_or(QString()), c.purpose.value_or(QString())};
            if (!isBlank(c.submitTo)) parts << QStringLiteral("→ ") + c.submitTo->trimmed();
            // Dropping empty parts avoids stray separators: number "A-1", no purpose and submitTo
            // "bank" give "A-1  ·  → bank".
            parts.removeAll(QString());
            InboxDocument doc = entry(InboxKind::certificate, c.id, employee_, title,
                                      parts.join(kSep), QStringLiteral("발급 ") + c.issuedDate,
                                      c.issuedDate, kDone, QStringLiteral("발급 완료"));
            doc.certType = c.certType;
            doc.purpose = c.purpose;
            out_.push_back(std::move(doc));
        }
    }

    void addApprovals() {
        for (const ApprovalRequest &a : work_.approvals()) {
            const bool author = a.authorEmployeeId == employee_;
            const bool approver = a.approverEmployeeId == employee_;
            const bool reference = a.referenceEmployeeId == employee_;
            // The employee may be author, approver or reference; one matching role is enough, and
            // several still give a single entry.
            if (!author && !approver && !reference) continue;
            const bool open = a.status == QLatin1String(ApprovalStatus::pending) ||
                              a.status == QLatin1String(ApprovalStatus::inProgress);
            QString state;
            QString label;
            // The approver role is tested first, so someone who is both author and approver of an
            // open request sees it as an action and not as merely submitted.
            if (open && approver) {
                state = kAction;
                label = QStringLiteral("결재 대기");
            } else if (open) {
                state = kSigned;
                label = author ? QStringLiteral("제출됨") : QStringLiteral("참조");
            } else {
                state = kDone;
                if (a.status == QLatin1String(ApprovalStatus::approved)) {
                    label = QStringLiteral("승인됨");
                } else if (a.status == QLatin1String(ApprovalStatus::rejected)) {
                    label = QStringLiteral("반려");
                } else {
                    label = QStringLiteral("대기중");
                }
            }
            const QString subtitle = a.docNo + kSep + approvalDocTypeLabel(a.docType) + kSep +
                                     QStringLiteral("결재 ") +
                                     a.approverName.value_or(QStringLiteral("-"));
            // The label shows the first ten characters of createdAt, but sorting uses the full
            // text, so requests from the same day are ordered by what follows the date.
            out_.push_back(entry(InboxKind::approval, a.id, employee_, a.title, subtitle,
                                 a.createdAt.left(10), a.createdAt, state, label));
        }
    }

    void addLeaveRequests() {
        for (const LeaveRequest &r : work_.leaveRequests()) {
            if (r.employeeId != employee_) continue;
            // Done is the starting point and only a pending request changes it. An unknown status
            // keeps its raw text as the label.
            QString state = kDone;
            QString label = r.status;
            if (r.status == QLatin1String(LeaveRequestStatus::pending)) {
                // Pending leave is under way and not an action, because the inbox belongs to the
                // requester, who has nothing left to do.
                state = kSigned;
                label = QStringLiteral("휴가 대기");
            } else if (r.status == QLatin1String(LeaveRequestStatus::approved)) {
                label = QStringLiteral("승인");
            } else if (r.status == QLatin1String(LeaveRequestStatus::rejected)) {
                label = QStringLiteral("반려");
            } else if (r.status == QLatin1String(LeaveRequestStatus::cancelled)) {
                label = QStringLiteral("취소");
            }
            const QString title = r.leaveTypeName.value_or(QStringLiteral("휴가")) +
                                  QLatin1Char(' ') + realText(r.days) + QStringLiteral("일");
            QString subtitle = r.startDate + QStringLiteral(" ~ ") + r.endDate;
            if (r.reason) subtitle += kSep + *r.reason;
            // A requestedAt shorter than ten characters cannot hold a full date, so the start date
            // is shown instead. Sorting uses the start date in either case.
            const QString requested =
                r.requestedAt.size() < 10 ? r.startDate : r.requestedAt.left(10);
            out_.push_back(entry(InboxKind::leave, r.id, employee_, title, subtitle,
                                 QStringLiteral("신청 ") + requested, r.startDate, state, label));
        }
    }

    void addPayslips(const std::vector<PayrollPeriod> &periods) {
        for (const PayrollPeriod &period : periods) {
            for (const Payroll &p : ops_.payrollsForPeriod(period.id)) {
                if (p.employeeId != employee_) continue;
                // Confirmed and paid payrolls count as final; with any other status the payslip is
                // listed as still being drawn up.
                const bool fixed = p.status == QLatin1String(PayrollStatus::confirmed) ||
                                   p.status == QLatin1String(PayrollStatus::paid);
                const QString title =
                    QStringLiteral("%1년 %2월 급여명세서").arg(period.year).arg(period.month);
                const QString subtitle =
                    QStringLiteral("실지급 ") + won(p.netPay) + kSep + periodStatusLabel(p.status);
                out_.push_back(
                    entry(InboxKind::payslip, p.id, employee_, title, subtitle,
                          QStringLiteral("지급 ") + period.payDate, period.payDate,
                          fixed ? kDone : kSigned,
                          fixed ? QStringLiteral("명세서 확정") : QStringLiteral("작성중")));
            }
        }
    }

    void addSeverance() {
        for (const SeveranceSettlement &s : ops_.severanceForEmployee(employee_)) {
            const bool done = s.status == QLatin1String(SettlementStatus::confirmed);
            // An unknown kind is shown as stored.
            QString kind = s.kind;
            if (s.kind == QLatin1String(SeveranceKind::final)) {
                kind = QStringLiteral("퇴직 정산");
            } else if (s.kind == QLatin1String(SeveranceKind::interim)) {
                kind = QStringLiteral("중간정산");
            }
            // The as-of date serves as both label and sort key.
            addSettlement(InboxKind::severance, s.id, QStringLiteral("퇴직금 ") + kind,
                          s.asOfDate + kSep + won(s.result.amount), s.asOfDate, s.asOfDate, done);
        }
    }

    void addLeaveAllowances() {
        for (const LeaveAllowanceSettlement &s : ops_.leaveAllowanceSettlements()) {
            if (s.employeeId != employee_) continue;
            addSettlement(
                InboxKind::leaveAllowance, s.id, QStringLiteral("%1년 연차수당").arg(s.year),
                QStringLiteral("잔여 ") + realText(s.result.remaining) + QStringLiteral("일  ·  ") +
                    won(s.result.amount),
                s.asOfDate, s.asOfDate, s.status == QLatin1String(SettlementStatus::confirmed));
        }
    }

    void addYearEnd(const std::vector<PayrollPeriod> &periods) {
        // The current year is included even if it has no payroll period yet. Each year is added
        // once, since a repeated year would list its settlements twice: current year 2025 with
        // periods from 2025, 2024 and 2024 gives 2025, 2024.
        std::vector<qint64> years{currentYear_};
        for (const PayrollPeriod &period : periods) {
            if (std::find(years.begin(), years.end(), period.year) == years.end()) {
                years.push_back(period.year);
            }
        }
        for (const qint64 year : years) {
            for (const YearEndSettlement &s : ops_.yearEndSettlements(year)) {
                if (s.employeeId != employee_) continue;
                // A settlement covers a whole year, so the label is just the year and the last day
                // of December stands in as sort date: 2024 sorts as "2024-12-31".
                addSettlement(InboxKind::yearEnd, s.id, QStringLiteral("%1년 연말정산").arg(year),
                              QStringLiteral("결정세액 ") + won(s.tax.determinedTax),
                              QString::number(year), QStringLiteral("%1-12-31").arg(year),
                              s.status == QLatin1String(SettlementStatus::confirmed));
            }
        }
    }

    // Shared ending for severance, leave allowance and year-end entries. They have only two states
    // here, done or under way, so a settlement never asks this employee for action.
    void addSettlement(const char *kind, qint64 id, const QString &title, const QString &subtitle,
                       const QString &dateLabel, const QString &sortDate, bool done) {
        out_.push_back(entry(kind, id, employee_, title, subtitle, dateLabel, sortDate,
                             done ? kDone : kSigned,
                             done ? QStringLiteral("정산 완료") : QStringLiteral("정산 진행")));
    }

    void addEvaluations() {
        for (const EvaluationCycle &cycle : work_.cycles()) {
            for (const Evaluation &e : work_.evaluations(cycle.id)) {
                const bool evaluator = e.evaluatorEmployeeId == employee_;
                // Both the person evaluated and the evaluator see the entry; someone who is both
                // gets it once.
                if (e.employeeId != employee_ && !evaluator) continue;
                QString state = kSigned;
                QString label = evaluationStatusLabel(e.status);
                // Only the evaluator is asked to act on a submitted evaluation. The person
                // evaluated sees the same row as under way with its plain status label.
                if (e.status == QLatin1String(EvaluationStatus::submitted) && evaluator) {
                    state = kAction;
                    label = QStringLiteral("평가 대기");
                } else if (e.status == QLatin1String(EvaluationStatus::confirmed)) {
                    state = kDone;
                }
                out_.push_back(entry(
                    InboxKind::evaluation, e.id, employee_, QStringLiteral("인사평가"),
                    e.employeeName.value_or(QString()) + kSep + evaluationStatusLabel(e.status),
                    e.confirmedAt.value_or(QString()),
                    e.confirmedAt.value_or(QStringLiteral("0000")), state, label));
            }
        }
    }

    const OpsDatabase &ops_;
    const WorkRepository &work_;
    const OrgRepository &org_;
    qint64 employee_;
    qint64 currentYear_;
    QSet<QString> marks_;
    std::vector<InboxDocument> out_;
};

}  // namespace

std::vector<InboxDocument> collectInbox(const HrStore &store, qint64 employeeId,
                                        std::optional<int> currentYear) {
    // A given currentYear replaces the clock, which makes the result repeatable; it affects only
    // which year-end settlements are looked up.
    return InboxCollector(store, employeeId, currentYear.value_or(QDate::currentDate().year()))
        .run();
}

// State outranks date: an action dated 2024-01-05 comes before a done entry dated 2025-06-01.
// Within a state the newer date comes first, compared as text, which works for dates written year
// first with padded months and days. Equal entries give false both ways, as the sort requires.
bool inboxEntryBefore(const InboxDocument &a, const InboxDocument &b) {
    const int rankA = stateRank(a.state);
    const int rankB = stateRank(b.state);
    if (rankA != rankB) return rankA < rankB;
    return a.sortDate > b.sortDate;
}

void sortInbox(std::vector<InboxDocument> &entries) {
    // The stable sort keeps ties in the order they were collected, so with the same state and date
    // a contract stays ahead of a certificate.
    std::stable_sort(entries.begin(), entries.end(), inboxEntryBefore);
}
