/*
 * Checks how one employee's inbox is assembled from contracts, certificates, approvals, leave,
 * pay, settlements and evaluations, and how its entries are ordered. The first test sorts
 * hand-made entries without a store. The others write records for two employees into the fixture's
 * store, collect the inbox of one of them and look entries up by kind and id. Records of the other
 * employee are mixed in so that the expected entry counts also prove the filtering. Expected texts
 * are spelled out, except where a document number, a timestamp or a shared label function supplies
 * them.
 */
#include "controller_fixture.h"

#include "db/db_utils.h"
#include "db/org_repository.h"
#include "db/sqlite_connection.h"
#include "db/work_repository.h"
#include "state/my_inbox.h"
#include "support/store_kit.h"
#include "models/code_labels.h"

#include <QStringList>

#include <algorithm>

namespace {

// Builds an entry with just the fields that the ordering tests look at. The arguments are read as
// Latin-1, so Korean text must not be passed here.
InboxDocument doc(const char *state, const char *sortDate, const char *title = "") {
    InboxDocument d;
    d.state = QString::fromLatin1(state);
    d.sortDate = QString::fromLatin1(sortDate);
    d.title = QString::fromLatin1(title);
    return d;
}

// Reduces a sorted list to its titles, so a wrong order shows up as readable names. Each title in
// the input has to be distinct for that to work.
QStringList titles(const std::vector<InboxDocument> &entries) {
    QStringList out;
    for (const InboxDocument &e : entries) out << e.title;
    return out;
}

}  // namespace

// State outweighs date: the unknown state has the latest date, 2027-01-01, and still lands behind
// the SIGNED entries. Within one state the later date text goes first. "2026-07-31T09:00:00.000"
// precedes "2026-07-31" because a longer text is greater than its own prefix, and "0000" falls
// behind every real date.
TEST(InboxOrder, WaitingFirstThenLatestDateFirst) {
    std::vector<InboxDocument> entries{
        doc("DONE", "2026-03-01", "done-march"),
        doc("SIGNED", "0000", "signed-undated"),
        doc("DONE", "2026-07-15", "done-july"),
        doc("ACTION", "2025-01-05", "action-2025"),
        doc("SIGNED", "2026-07-31T09:00:00.000", "signed-timestamp"),
        doc("SIGNED", "2026-07-31", "signed-date"),
        doc("WHATEVER", "2027-01-01", "unknown-state"),
        doc("ACTION", "2025-02-01", "action-feb"),
    };
    sortInbox(entries);
    EXPECT_EQ(titles(entries),
              (QStringList{"action-feb", "action-2025", "signed-timestamp", "signed-date",
                           "signed-undated", "unknown-state", "done-july", "done-march"}));
    // Two equal entries must not come before one another, since std::sort requires a strict
    // ordering and may misbehave without it.
    EXPECT_FALSE(inboxEntryBefore(doc("DONE", "2026-01-01"), doc("DONE", "2026-01-01")));
}

namespace {

// Records of two employees, "me" (the inbox's owner) and "boss", across every inbox source.
class InboxTest : public ControllerTest {
protected:
    // The base class goes first because adding employees needs its store. A fatal assertion in the
    // base only returns from the base's own SetUp, hence the check before going on.
    void SetUp() override {
        ControllerTest::SetUp();
        if (HasFatalFailure()) return;
        me = addEmployee(QStringLiteral("E001"), QStringLiteral("나직원"));
        boss = addEmployee(QStringLiteral("E002"), QStringLiteral("김부장"));
    }

    // Passes 2030 as the current year instead of reading the clock, so the year-end expectations
    // stay the same whenever the tests run.
    std::vector<InboxDocument> inbox() { return collectInbox(store(), me, 2030); }

    // Looks for kind and id together, since entries of different kinds can carry the same id. The
    // result points into the given vector, so that vector must outlive it and stay unchanged; null
    // means no such entry.
    const InboxDocument *find(const std::vector<InboxDocument> &entries, const char *kind,
                              qint64 id) {
        for (const InboxDocument &e : entries) {
            if (e.kind == QLatin1String(kind) && e.id == id) return &e;
        }
        return nullptr;
    }

    // One expected row: the label is UTF-8 text because it is Korean, while the state is plain
    // ASCII.
    struct StateOf {
        qint64 id;
        const char *state;
        const char *label;
    };
    // Checks the listed entries only and does not notice extra ones, so callers assert the size of
    // the inbox first. A missing entry ends this helper and skips its remaining rows, but the
    // calling test continues.
    void expectStates(const std::vector<InboxDocument> &entries, const char *kind,
                      const std::vector<StateOf> &expected) {
        for (const StateOf &e : expected) {
            const InboxDocument *d = find(entries, kind, e.id);
            ASSERT_NE(d, nullptr) << kind << " " << e.id;
            EXPECT_EQ(d->state, e.state) << kind << " " << e.id;
            EXPECT_EQ(d->stateLabel, QString::fromUtf8(e.label)) << kind << " " << e.id;
            EXPECT_EQ(d->employeeId, me);
        }
    }

    // Saves a contract starting on 2025-01-01 and returns its id. That start is the date the inbox
    // is expected to show when no signed date is given.
    qint64 contract(qint64 employee, const QString &no, const QString &status,
                    std::optional<QString> signedDate = std::nullopt) {
        EmploymentContract c =
            testsupport::weekdayContract(employee, no, QStringLiteral("2025-01-01"), status);
        c.signedDate = signedDate;
        return store().work().saveContract(c);
    }

    // Adds one signature to a contract. The role is what the tests vary; the image bytes, name and
    // hash are fixed fillers. Call it once per role to have both sides sign.
    void sign(qint64 contractId, const char *role) {
        ops().upsertElectronicSignature({.documentId = contractId,
                                         .documentType = QStringLiteral("CONTRACT"),
                                         .png = QByteArray("png"),
                                         .signerName = QStringLiteral("서명인"),
                                         .signerRole = QString::fromLatin1(role)},
                                        std::nullopt, QStringLiteral("hash"));
    }

    // Creates a request without reviewing it. Who is author, approver or reference decides which
    // state the inbox owner should see, so these are parameters while category, type and priority
    // stay fixed.
    qint64 approval(qint64 author, qint64 approver, std::optional<qint64> reference,
                    const QString &title) {
        return store().work().createApproval({.category = QStringLiteral("GENERAL"),
                                              .docType = QStringLiteral("SIMPLE"),
                                              .title = title,
                                              .authorEmployeeId = author,
                                              .referenceEmployeeId = reference,
                                              .approverEmployeeId = approver,
                                              .priority = QStringLiteral("NORMAL")});
    }

    // Adds a payslip, creating the pay period of that month on first use, and returns the
    // payslip's id.
    qint64 payroll(int year, int month, const QString &payDate, qint64 employee,
                   const QString &status, qint64 net) {
        // A second payslip for the same month joins the existing period, in which case payDate is
        // ignored and the first call's date stays in force.
        std::optional<PayrollPeriod> period = ops().payrollPeriodByYearMonth(year, month);
        // The month is padded to two digits, so 2025 and 3 give 2025-03-01 to 2025-03-28. Day 28
        // exists in every month, which spares a month-length calculation.
        const qint64 periodId =
            period ? period->id
                   : ops().payroll().insertPayrollPeriod(
                         year, month,
                         QStringLiteral("%1-%2-01").arg(year).arg(month, 2, 10, QLatin1Char('0')),
                         QStringLiteral("%1-%2-28").arg(year).arg(month, 2, 10, QLatin1Char('0')),
                         payDate, std::nullopt);
        // The row is written directly with a chosen net pay and status, so no payroll calculation
        // has to be set up.
        ops().db().exec(QStringLiteral("INSERT INTO payrolls (payroll_period_id, employee_id, "
                                       "net_pay, status) VALUES (?, ?, ?, ?)"),
                        {periodId, employee, net, status});
        // Must directly follow the insert, because another insert on this connection would change
        // the value.
        return ops().db().lastInsertId();
    }

    // Stores a settlement with only the determined tax filled in, the one amount its inbox entry
    // is expected to show.
    qint64 yearEnd(qint64 year, qint64 employee, const QString &status, qint64 tax) {
        YearEndSettlement s;
        s.year = year;
        s.employeeId = employee;
        s.status = status;
        s.tax.determinedTax = tax;
        return ops().upsertYearEnd(s);
    }

    // Both ids are assigned in SetUp for each test.
    qint64 me = 0;
    qint64 boss = 0;
};

}  // namespace

// The store does hold a contract and an approval, but both belong to the other employee. An empty
// result therefore shows that records are filtered, not that there was nothing to read.
TEST_F(InboxTest, EmployeeWithoutRecordsHasAnEmptyInbox) {
    contract(boss, QStringLiteral("CT-B"), QStringLiteral("ACTIVE"));
    approval(boss, boss, std::nullopt, QStringLiteral("남의 결재"));
    EXPECT_TRUE(inbox().empty());
}

// Signatures decide the state while a contract runs: none or the company's alone leaves it waiting
// for the employee, the employee's alone makes it SIGNED, and both make it DONE. EXPIRED and
// TERMINATED are DONE whatever the signatures.
TEST_F(InboxTest, ContractStateFollowsSignaturesUnlessEnded) {
    // The trailing underscore is needed because unsigned is a C++ keyword.
    const qint64 unsigned_ = contract(me, QStringLiteral("CT-1"), QStringLiteral("ACTIVE"));
    const qint64 employeeOnly = contract(me, QStringLiteral("CT-2"), QStringLiteral("ACTIVE"),
                                         QStringLiteral("2025-01-03"));
    sign(employeeOnly, "EMPLOYEE");
    // Stored as DRAFT on purpose: with both signatures it must still be shown as completed.
    const qint64 both = contract(me, QStringLiteral("CT-3"), QStringLiteral("DRAFT"));
    sign(both, "EMPLOYEE");
    sign(both, "COMPANY");
    const qint64 expired = contract(me, QStringLiteral("CT-4"), QStringLiteral("EXPIRED"));
    // Has only the company's signature, which on a running contract would mean ACTION, so this
    // case proves that the ended status wins.
    const qint64 terminated = contract(me, QStringLiteral("CT-5"), QStringLiteral("TERMINATED"));
    sign(terminated, "COMPANY");
    const qint64 companyOnly = contract(me, QStringLiteral("CT-6"), QStringLiteral("ACTIVE"));
    sign(companyOnly, "COMPANY");
    // Belongs to the other employee, so the inbox holds six contracts and not seven.
    contract(boss, QStringLiteral("CT-B"), QStringLiteral("ACTIVE"));

    const std::vector<InboxDocument> entries = inbox();
    ASSERT_EQ(entries.size(), 6u);
    expectStates(entries, "CONTRACT",
                 {{unsigned_, "ACTION", "서명 대기"},
                  {employeeOnly, "SIGNED", "직원 확인 완료"},
                  {both, "DONE", "계약 완료"},
                  {expired, "DONE", "만료"},
                  {terminated, "DONE", "종료"},
                  {companyOnly, "ACTION", "서명 대기"}});
    const InboxDocument *first = find(entries, "CONTRACT", unsigned_);
    EXPECT_EQ(first->title, "근로계약서");
    EXPECT_EQ(first->subtitle, QStringLiteral("CT-1  ·  ") + contractTypeLabel("REGULAR") +
                                   QStringLiteral("  ·  2025-01-01 ~ 무기"));
    // Without a signed date the contract's start is shown. The next contract starts on the same
    // day but was signed on 2025-01-03, and that date replaces the start in both the label and the
    // sort key.
    EXPECT_EQ(first->dateLabel, "발생일 2025-01-01");
    const InboxDocument *signedOne = find(entries, "CONTRACT", employeeOnly);
    EXPECT_EQ(signedOne->dateLabel, "발생일 2025-01-03");
    EXPECT_EQ(signedOne->sortDate, "2025-01-03");
}

TEST_F(InboxTest, CertificatesShowTheirDocumentPurposeAndRecipient) {
    OrgRepository &org = store().org();
    // The recipient has blanks around it on purpose; the subtitle below expects it trimmed.
    const qint64 bank =
        org.issueCertificate(me, QStringLiteral("EMPLOYMENT"), QStringLiteral("은행 제출"),
                             QStringLiteral("  국민은행 "), org.company());
    // A purpose that is empty and a recipient made of blanks both count as absent, so the subtitle
    // must contain neither an arrow nor a dangling separator.
    const qint64 career = org.issueCertificate(me, QStringLiteral("CAREER"), QString(),
                                               QStringLiteral("   "), org.company());
    const qint64 leaving = org.issueCertificate(me, QStringLiteral("RESIGNATION"),
                                                QStringLiteral("이직"), QString(), org.company());
    org.issueCertificate(boss, QStringLiteral("EMPLOYMENT"), QStringLiteral("남의 것"), QString(),
                         org.company());

    const std::vector<InboxDocument> entries = inbox();
    ASSERT_EQ(entries.size(), 3u);
    const InboxDocument *b = find(entries, "CERTIFICATE", bank);
    ASSERT_NE(b, nullptr);
    // The document number and issue date are not chosen by the test, so the expected texts are
    // built from the stored certificate.
    const CertificateIssue issued = [&] {
        for (const CertificateIssue &c : org.certificates()) {
            if (c.id == bank) return c;
        }
        return CertificateIssue{};
    }();
    EXPECT_EQ(b->title, "재직증명서");
    EXPECT_EQ(b->subtitle, *issued.docNo + QStringLiteral("  ·  은행 제출  ·  → 국민은행"));
    EXPECT_EQ(b->dateLabel, QStringLiteral("발급 ") + issued.issuedDate);
    EXPECT_EQ(b->state, "DONE");
    EXPECT_EQ(b->stateLabel, "발급 완료");
    EXPECT_EQ(b->certType, "EMPLOYMENT");
    EXPECT_EQ(b->purpose, "은행 제출");

    const InboxDocument *c = find(entries, "CERTIFICATE", career);
    EXPECT_EQ(c->title, "경력증명서");
    EXPECT_FALSE(c->subtitle.contains(QStringLiteral("→")));
    EXPECT_FALSE(c->subtitle.endsWith(QStringLiteral("  ·  ")));
    EXPECT_EQ(find(entries, "CERTIFICATE", leaving)->title, "퇴직증명서");
}

// The owner's part in a request decides its state. A pending request is ACTION for its approver,
// even when the approver is also the author, and SIGNED for someone who is only author or
// reference. A final decision makes it DONE for either side.
TEST_F(InboxTest, ApprovalsByTheEmployeesPart) {
    const qint64 ownToApprove = approval(me, me, std::nullopt, QStringLiteral("자기 결재"));
    const qint64 submitted = approval(me, boss, std::nullopt, QStringLiteral("올린 것"));
    const qint64 referenced = approval(boss, boss, me, QStringLiteral("참조만"));
    const qint64 approved = approval(me, boss, std::nullopt, QStringLiteral("끝난 것"));
    store().work().reviewApproval(approved, QStringLiteral("APPROVED"), std::nullopt);
    const qint64 rejected = approval(boss, me, std::nullopt, QStringLiteral("반려한 것"));
    store().work().reviewApproval(rejected, QStringLiteral("REJECTED"), std::nullopt);
    // IN_PROGRESS is not a final decision, so the request still waits for its approver and stays
    // ACTION.
    const qint64 underWay = approval(boss, me, std::nullopt, QStringLiteral("진행 중"));
    store().work().reviewApproval(underWay, QStringLiteral("IN_PROGRESS"), std::nullopt);
    approval(boss, boss, std::nullopt, QStringLiteral("남의 것"));

    const std::vector<InboxDocument> entries = inbox();
    ASSERT_EQ(entries.size(), 6u);
    expectStates(entries, "APPROVAL",
                 {{ownToApprove, "ACTION", "결재 대기"},
                  {submitted, "SIGNED", "제출됨"},
                  {referenced, "SIGNED", "참조"},
                  {approved, "DONE", "승인됨"},
                  {rejected, "DONE", "반려"},
                  {underWay, "ACTION", "결재 대기"}});
    // Number and creation time are assigned when the request is stored, so they are read back for
    // the comparisons below.
    const ApprovalRequest stored = [&] {
        for (const ApprovalRequest &a : store().work().approvals()) {
            if (a.id == submitted) return a;
        }
        return ApprovalRequest{};
    }();
    const InboxDocument *d = find(entries, "APPROVAL", submitted);
    EXPECT_EQ(d->title, "올린 것");
    EXPECT_EQ(d->subtitle, stored.docNo + QStringLiteral("  ·  ") + approvalDocTypeLabel("SIMPLE") +
                               QStringLiteral("  ·  결재 김부장"));
    // The label keeps the first ten characters, the date, while the sort key keeps the whole
    // timestamp so that requests of one day remain in order.
    EXPECT_EQ(d->dateLabel, stored.createdAt.left(10));
    EXPECT_EQ(d->sortDate, stored.createdAt);
}

// A pending request of one's own is SIGNED, not ACTION, because somebody else has to decide on it.
// The rejected half day is DONE.
TEST_F(InboxTest, LeaveRequestsAndTheirLabels) {
    // Relies on an annual leave type being present in the fixture's database; the value is
    // dereferenced without a check.
    const qint64 annual = *ops().leaveLedger().annualLeaveTypeId();
    WorkRepository &work = store().work();
    work.grantAnnualLeave(me, 2025, 15);
    const qint64 pending = work.insertLeaveRequest(me, annual, QStringLiteral("2025-03-10"),
                                                   QStringLiteral("2025-03-11"), 2.0,
                                                   QStringLiteral("FULL"), QStringLiteral("여행"));
    const qint64 half =
        work.insertLeaveRequest(me, annual, QStringLiteral("2025-03-20"),
                                QStringLiteral("2025-03-20"), 0.5, QStringLiteral("AM"));
    work.reviewLeave(half, QStringLiteral("REJECTED"));
    work.insertLeaveRequest(boss, annual, QStringLiteral("2025-03-10"),
                            QStringLiteral("2025-03-10"), 1.0, QStringLiteral("FULL"));

    const std::vector<InboxDocument> entries = inbox();
    ASSERT_EQ(entries.size(), 2u);
    const InboxDocument *p = find(entries, "LEAVE", pending);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->title, "연차 2.0일");
    EXPECT_EQ(p->subtitle, "2025-03-10 ~ 2025-03-11  ·  여행");
    EXPECT_EQ(p->state, "SIGNED");
    EXPECT_EQ(p->stateLabel, "휴가 대기");
    EXPECT_EQ(p->sortDate, "2025-03-10");
    // The request date is not set by the test, so only its form is checked: a prefix of three
    // characters plus a ten-character date gives 13.
    EXPECT_TRUE(p->dateLabel.startsWith(QStringLiteral("신청 ")));
    EXPECT_EQ(p->dateLabel.size(), 13);

    const InboxDocument *h = find(entries, "LEAVE", half);
    EXPECT_EQ(h->title, "연차 0.5일");
    // No reason was given, so nothing follows the dates. A single day is still written as a range
    // from that day to itself.
    EXPECT_EQ(h->subtitle, "2025-03-20 ~ 2025-03-20");
    EXPECT_EQ(h->state, "DONE");
    EXPECT_EQ(h->stateLabel, "반려");
}

// Covers the remaining sources in one inbox: two payslips, one severance, one leave allowance, two
// year-end settlements and two evaluations make the eight expected entries.
TEST_F(InboxTest, PayslipsSettlementsAndEvaluations) {
    const qint64 draftSlip =
        payroll(2025, 3, QStringLiteral("2025-04-10"), me, QStringLiteral("DRAFT"), 2500000);
    // Joins the period created just above, so the month has payslips of both employees and only
    // one may appear.
    payroll(2025, 3, QStringLiteral("2025-04-10"), boss, QStringLiteral("DRAFT"), 4000000);
    const qint64 fixedSlip =
        payroll(2025, 8, QStringLiteral("2025-09-10"), me, QStringLiteral("CONFIRMED"), 2400000);
    // This payslip matters for the owner too: it makes 2024 a year with a pay month, without which
    // the owner's 2024 year-end settlement would not be listed.
    payroll(2024, 12, QStringLiteral("2025-01-10"), boss, QStringLiteral("CONFIRMED"), 4000000);

    SeveranceSettlement severance;
    severance.employeeId = me;
    severance.kind = QStringLiteral("INTERIM");
    severance.asOfDate = QStringLiteral("2025-06-30");
    severance.hireDateSnapshot = QStringLiteral("2024-01-02");
    severance.result.amount = 1234560;
    severance.status = QStringLiteral("CALCULATED");
    const qint64 severanceId = ops().upsertSeverance(severance);

    LeaveAllowanceSettlement allowance;
    allowance.employeeId = me;
    allowance.year = 2024;
    allowance.kind = QStringLiteral("YEAR_END");
    allowance.asOfDate = QStringLiteral("2024-12-31");
    allowance.result.remaining = 3.5;
    allowance.result.amount = 350000;
    allowance.status = QStringLiteral("CONFIRMED");
    const qint64 allowanceId = ops().upsertLeaveAllowance(allowance);
    // Differs from the owner's settlement in the employee alone, so nothing but that field can
    // keep it out of the inbox.
    LeaveAllowanceSettlement othersAllowance = allowance;
    othersAllowance.employeeId = boss;
    ops().upsertLeaveAllowance(othersAllowance);

    // 2030 is this inbox's current year; 2024 has a pay month (of someone else); 2023 neither.
    const qint64 currentYearEnd = yearEnd(2030, me, QStringLiteral("CALCULATED"), 120000);
    const qint64 pastYearEnd = yearEnd(2024, me, QStringLiteral("CONFIRMED"), 98760);
    // Expected to be left out, so its id is not kept. The same goes for the other employee's
    // settlement after it.
    yearEnd(2023, me, QStringLiteral("CONFIRMED"), 1);
    yearEnd(2024, boss, QStringLiteral("CONFIRMED"), 2);

    WorkRepository &work = store().work();
    const qint64 cycle = work.saveEvaluationCycle(
        std::nullopt, 2025, QStringLiteral("상반기"), QStringLiteral("2025-01-01"),
        QStringLiteral("2025-06-30"), QStringLiteral("OPEN"));
    // The second argument is the person evaluated and the third the evaluator. Here the owner has
    // to evaluate, which makes the entry ACTION; in the next one the owner is evaluated, which
    // makes it SIGNED.
    const qint64 toEvaluate =
        work.upsertEvaluation(cycle, boss, me, {}, QStringLiteral("SUBMITTED"));
    const qint64 mine = work.upsertEvaluation(cycle, me, boss, {}, QStringLiteral("DRAFT"));

    const std::vector<InboxDocument> entries = inbox();
    ASSERT_EQ(entries.size(), 8u);

    // One expected entry with every field the loop below compares.
    struct Shown {
        const char *kind;
        qint64 id;
        QString title;
        QString subtitle;
        QString dateLabel;
        QString sortDate;
        const char *state;
        QString stateLabel;
    };
    // Amounts are grouped in thousands, so 2500000 becomes 2,500,000원. A year-end settlement shows
    // just its year but sorts by that year's last day, 2030 giving 2030-12-31. Evaluations have no
    // date: their label is empty and their sort key is "0000".
    const std::vector<Shown> shown{
        {"PAYSLIP", draftSlip, "2025년 3월 급여명세서", "실지급 2,500,000원  ·  DRAFT",
         "지급 2025-04-10", "2025-04-10", "SIGNED", "작성중"},
        {"PAYSLIP", fixedSlip, "2025년 8월 급여명세서",
         QStringLiteral("실지급 2,400,000원  ·  ") + periodStatusLabel("CONFIRMED"),
         "지급 2025-09-10", "2025-09-10", "DONE", "명세서 확정"},
        {"SEVERANCE", severanceId, "퇴직금 중간정산", "2025-06-30  ·  1,234,560원", "2025-06-30",
         "2025-06-30", "SIGNED", "정산 진행"},
        {"LEAVE_ALLOWANCE", allowanceId, "2024년 연차수당", "잔여 3.5일  ·  350,000원",
         "2024-12-31", "2024-12-31", "DONE", "정산 완료"},
        {"YEAR_END", currentYearEnd, "2030년 연말정산", "결정세액 120,000원", "2030", "2030-12-31",
         "SIGNED", "정산 진행"},
        {"YEAR_END", pastYearEnd, "2024년 연말정산", "결정세액 98,760원", "2024", "2024-12-31",
         "DONE", "정산 완료"},
        {"EVALUATION", toEvaluate, "인사평가",
         QStringLiteral("김부장  ·  ") + evaluationStatusLabel("SUBMITTED"), "", "0000", "ACTION",
         "평가 대기"},
        {"EVALUATION", mine, "인사평가",
         QStringLiteral("나직원  ·  ") + evaluationStatusLabel("DRAFT"), "", "0000", "SIGNED",
         evaluationStatusLabel("DRAFT")},
    };
    for (const Shown &want : shown) {
        // Names the failing row by its title, since every row runs through the same assertions.
        SCOPED_TRACE(want.title.toStdString());
        const InboxDocument *got = find(entries, want.kind, want.id);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->title, want.title);
        EXPECT_EQ(got->subtitle, want.subtitle);
        EXPECT_EQ(got->dateLabel, want.dateLabel);
        EXPECT_EQ(got->sortDate, want.sortDate);
        EXPECT_EQ(got->state, want.state);
        EXPECT_EQ(got->stateLabel, want.stateLabel);
        // Holds for the other employee's evaluation as well: the entry carries the inbox owner,
        // not the person evaluated.
        EXPECT_EQ(got->employeeId, me);
        // The certificate type stays unset for all these kinds.
        EXPECT_FALSE(got->certType);
    }

    // Waiting first; the undated evaluation last of the entries under way; the payslip under
    // way before the confirmed one although that one is paid later.
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(), inboxEntryBefore));
    // The only ACTION entry, so it leads although its "0000" is the lowest possible date here.
    EXPECT_EQ(entries.front().id, toEvaluate);
    // Gives the index of an entry; one that is absent yields the size of the inbox.
    const auto position = [&](const char *kind, qint64 id) {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const InboxDocument &e) {
                                return e.kind == QLatin1String(kind) && e.id == id;
                            }) -
               entries.begin();
    };
    // Index 0 is the waiting evaluation. The SIGNED entries follow by date: the 2030 year-end at
    // 1, the severance of 2025-06-30 at 2, the payslip of 2025-04-10 at 3, and this undated one at
    // 4.
    EXPECT_EQ(position("EVALUATION", mine), 4);
    EXPECT_LT(position("PAYSLIP", draftSlip), position("PAYSLIP", fixedSlip));
}
