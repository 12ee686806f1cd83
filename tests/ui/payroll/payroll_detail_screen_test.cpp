/*
 * Checks what the screen of one payroll month shows and how it keeps up with the records. A table
 * of statuses fixes the title, the actions and the read-only card; further tests calculate a real
 * month and follow the notice that appears when wages change after the calculation. That notice is
 * renewed by a reload or a recalculation, not by a plain redraw. The totals of the insurance lines
 * and the table model's choice between updating cells and resetting are tested without a screen.
 */
#include "payroll_screen_fixture.h"

#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "support/record_builders.h"
#include "support/screen_picture.h"
#include "ui/components/empty_state.h"
#include "ui/payroll/insurance_totals.h"
#include "ui/payroll/payroll_detail_screen.h"
#include "ui/payroll/payroll_table_model.h"
#include "utils/format.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

namespace {

// One status and what the screen must show for it. The status is written into the month's row as
// it stands, without going through the steps that normally lead there.
struct StatusCase {
    const char *status;
    const char *title;
    // Compared as a list, so the order of the buttons counts as well as their presence.
    QStringList actions;
    const char *readOnly;  // the read-only card's text without a signature; empty: no card
};

// Names the status in a failure message instead of printing the bytes of the struct.
void PrintTo(const StatusCase &c, std::ostream *out) { *out << c.status; }

class ActionsPerStatusTest : public PayrollScreenTest,
                             public ::testing::WithParamInterface<StatusCase> {};

// The actions shown first for each status in the table; a case appends those that its status adds.
const QStringList kAlways = {"전월 대비", "명세서 PDF", "원천징수 PDF", "대장 엑셀"};

// The month is inserted without payrolls, so the status alone decides the title, actions and card,
// and the empty state can be checked in the same run.
TEST_P(ActionsPerStatusTest, TitleActionsAndReadOnlyCardFollowTheStatus) {
    const StatusCase &c = GetParam();
    addPayMonth(2025, 3, QString::fromUtf8(c.status));
    hr.reload();
    // front() is the inserted month, the only one in the store.
    PayrollDetailScreen *screen = openMonth(hr.payrollPeriods().front().id);
    EXPECT_EQ(screen->title(), QString::fromUtf8(c.title));
    EXPECT_EQ(screen->actionLabels(), c.actions);
    EXPECT_EQ(screen->readOnlyText(), QString::fromUtf8(c.readOnly));
    // A month without payrolls: no insurance summary, no table, the compact empty state.
    EXPECT_TRUE(screen->insuranceText().isEmpty());
    // isHidden asks whether the widget itself was hidden, so the answer does not depend on the
    // window being on display.
    EXPECT_TRUE(screen->table()->isHidden());
    EXPECT_FALSE(screen->noPayrollsState()->isHidden());
    EXPECT_TRUE(screen->summaryText().contains("인원 0명 | 실지급 합계 0원"));
}

// OPEN offers confirm like CALCULATED does; the click is what refuses it. CONFIRMED alone can be
// released or marked as paid. LOCKED has the title and text of CONFIRMED but keeps just the
// transfer workbook beyond the common actions.
INSTANTIATE_TEST_SUITE_P(
    Statuses, ActionsPerStatusTest,
    ::testing::Values(
        StatusCase{"CALCULATED", "2025.03 급여대장", kAlways + QStringList{"확정"}, ""},
        StatusCase{"OPEN", "2025.03 급여대장", kAlways + QStringList{"확정"}, ""},
        StatusCase{"CONFIRMED", "2025.03 급여대장 · 읽기 전용",
                   kAlways + QStringList{"이체 엑셀", "확정 해제", "지급완료"},
                   "확정된 급여월입니다. 금액·라인은 바꿀 수 없고, 명세서·대장·이체 내보내기만 "
                   "가능합니다."},
        StatusCase{"PAID", "2025.03 급여대장 · 지급완료", kAlways + QStringList{"이체 엑셀"},
                   "지급완료된 급여월입니다. 금액·라인은 바꿀 수 없고, 명세서·대장·이체·원천징수 "
                   "내보내기만 가능합니다."},
        StatusCase{"LOCKED", "2025.03 급여대장 · 읽기 전용", kAlways + QStringList{"이체 엑셀"},
                   "확정된 급여월입니다. 금액·라인은 바꿀 수 없고, 명세서·대장·이체 내보내기만 "
                   "가능합니다."}),
    [](const ::testing::TestParamInfo<StatusCase> &info) {
        // The status serves as the test's name, which works because it consists of letters only.
        return std::string(info.param.status);
    });

class PayrollDetailScreenTest : public PayrollScreenTest {};

// No month has the id 999, so the screen must cope with a lookup that finds nothing: no actions,
// and a state that says so.
TEST_F(PayrollDetailScreenTest, AMissingMonthShowsOnlyItsEmptyState) {
    PayrollDetailScreen *screen = openMonth(999);
    EXPECT_TRUE(screen->actionLabels().isEmpty());
    // isVisibleTo tells whether the widget would show if the screen did, so no window has to be
    // open.
    EXPECT_TRUE(screen->findChild<EmptyState *>()->isVisibleTo(screen));
    EXPECT_EQ(screen->findChild<EmptyState *>()->title(), "급여월을 찾을 수 없습니다.");
}

// A raise after the calculation leaves the month's figures behind its records: the screen says
// so until the month is calculated again; once it is confirmed, that its figures stay and the
// difference goes into a later month.
TEST_F(PayrollDetailScreenTest,
       AWageChangedAfterTheCalculationIsNotedUntilTheMonthIsCalculatedAgainInAScreenshot) {
    const qint64 kim = addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
    addPaidEmployee(QStringLiteral("E002"), QStringLiteral("이서연"), 2800000);
    hr.reload();
    closeMonth();
    const PayrollPeriod period = calculate();
    PayrollDetailScreen *screen = openMonth(period.id);
    // The starting point: a month just calculated has no notice, so the one below comes from the
    // raise.
    EXPECT_TRUE(screen->staleText().isEmpty());

    // Keeps the start date of 2020, so the new wage reaches back over March. The vault is written
    // directly; the reload makes hr notice and settle lets the screen catch up.
    const auto raise = [&](qint64 amount) {
        store.vault().replaceCurrentSalary(
            testsupport::monthlyTerm(kim, QStringLiteral("2020-01-01"), amount));
        hr.reload();
        settle();
    };
    // The first sentence is the same for each status. What follows depends on whether the month
    // can still be calculated again.
    const QString changed =
        QStringLiteral("계산한 뒤 임금·근태·휴가·수당 기록이 바뀌어 금액이 지금 기록과 다릅니다. ");
    raise(3300000);
    EXPECT_EQ(screen->staleText(),
              changed + "급여대장의 「급여 계산」으로 이 달을 다시 계산하세요.");
    // An empty result means that no picture was saved, which fails the test.
    EXPECT_FALSE(
        testsupport::savePicture(stack, QStringLiteral("payroll-month-stale.png"), QSize(1280, 720))
            .isEmpty());
    testsupport::expectVisibleText(stack, screen->staleText());

    // Takes the 3,300,000 into the figures, which removes the notice and lets the month be
    // confirmed with figures that match its records.
    calculate();
    EXPECT_TRUE(screen->staleText().isEmpty());
    hr.confirmPayroll(period.id);
    settle();
    EXPECT_TRUE(screen->staleText().isEmpty());
    // Taken after the confirmation and before the next raise, to compare with at the end.
    const qint64 confirmedNet = periodNow(period.id).netTotal;

    // Has to differ from the 3,300,000 already in the figures; the same amount again would leave
    // nothing to report.
    raise(3400000);
    EXPECT_EQ(screen->staleText(), changed + "2025년 3월 급여는 이미 확정되어 바뀌지 않습니다. "
                                             "차액은 다음 달 급여에 조정 항목으로 넣으세요.");
    EXPECT_FALSE(testsupport::savePicture(
                     stack, QStringLiteral("payroll-month-confirmed-stale.png"), QSize(1280, 720))
                     .isEmpty());
    testsupport::expectVisibleText(stack, screen->staleText());
    // Nothing is worked out again: the month keeps its figures.
    EXPECT_EQ(periodNow(period.id).netTotal, confirmedNet);

    // The advice stays the same once the month is paid; only the reason changes from confirmed to
    // paid.
    hr.markPayrollPaid(period.id);
    settle();
    EXPECT_EQ(screen->staleText(), changed + "2025년 3월 급여는 이미 지급되어 바뀌지 않습니다. "
                                             "차액은 다음 달 급여에 조정 항목으로 넣으세요.");
}

// Working the notice out is a recalculation of the month: a redraw for a notification that
// changed no record (the employee filter typed into) keeps the answer of the last reload.
TEST_F(PayrollDetailScreenTest, ARedrawWithoutAChangeKeepsTheNoticeAsItWas) {
    const qint64 kim = addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
    hr.reload();
    closeMonth();
    const PayrollPeriod period = calculate();
    PayrollDetailScreen *screen = openMonth(period.id);
    ASSERT_TRUE(screen->staleText().isEmpty());

    // Behind the holder's back: a raise, and a pay date the redraw shows at once.
    store.vault().replaceCurrentSalary(
        testsupport::monthlyTerm(kim, QStringLiteral("2020-01-01"), 3300000));
    // The pay date is a marker. Without something visible that changes, an unchanged notice could
    // also mean that the screen was not redrawn at all.
    store.ops().db().exec(
        QStringLiteral("UPDATE payroll_periods SET pay_date = '2025-04-11' WHERE id = ?"),
        {period.id});
    // Sends a notification without a reload: the screen redraws, but the raise in the vault has
    // not been taken in yet.
    hr.setEmployeeFilter(QStringLiteral("김"));
    settle();
    // Proves the redraw took place; if it did not, the check of the notice below would say
    // nothing, so the test stops here.
    ASSERT_TRUE(screen->summaryText().contains(QStringLiteral("지급일 2025-04-11")));
    EXPECT_TRUE(screen->staleText().isEmpty());

    // The reload counts as a change, so the notice is worked out again and now finds the raise
    // that was there all along.
    hr.reload();
    settle();
    EXPECT_FALSE(screen->staleText().isEmpty());
}

TEST_F(PayrollDetailScreenTest, SummaryInsuranceAndTableComeFromTheStoredMonth) {
    addPaidEmployee(QStringLiteral("E001"), QStringLiteral("김민준"), 3000000);
    addPaidEmployee(QStringLiteral("E002"), QStringLiteral("이서연"), 2800000);
    hr.reload();
    closeMonth();
    const PayrollPeriod period = calculate();
    PayrollDetailScreen *screen = openMonth(period.id);
    // The expected sum comes from the calculated month, so the check does not depend on
    // contribution or tax rates.
    EXPECT_TRUE(screen->summaryText().contains(QStringLiteral("인원 2명 | 실지급 합계 ") +
                                               won(period.netTotal)));
    // Added up by the same code from the stored items, so this checks that the screen shows those
    // totals; the arithmetic has a test of its own below.
    const InsuranceTotals totals =
        InsuranceTotals::of(hr.store().ops().payrollItemsByPeriod(period.id));
    // Guards against an empty comparison: with no contributions at all, the text could match at 0.
    EXPECT_GT(totals.pension, 0);
    EXPECT_TRUE(screen->insuranceText().contains(QStringLiteral("근로자 4대보험 ") +
                                                 won(totals.employeeFour())));
    ASSERT_EQ(screen->tableModel()->rowCount(), 2);
    // Row 1 is the second row, so the employees are listed in the order of their numbers.
    EXPECT_EQ(screen->tableModel()->index(1, PayrollTableModel::number).data().toString(), "E002");
    EXPECT_EQ(screen->tableModel()
                  ->headerData(PayrollTableModel::net, Qt::Horizontal, Qt::DisplayRole)
                  .toString(),
              "실지급");
}

// Two payrolls are added up by hand. Pension is 135,000 + 100,000 = 235,000 and counts the
// employee's NP lines, not the employer's NP_ER. Accident insurance is 21,000 + 9,000 = 30,000,
// and the same 30,000 is part of the employer total of 165,000.
TEST(InsuranceTotalsTest, AccidentInsuranceCountsAlsoAmongTheEmployerLines) {
    // Builds a line with the three fields the totals depend on; the rest keep their defaults.
    const auto item = [](const char *kind, const char *code, qint64 amount) {
        PayrollItem line;
        line.itemKind = QString::fromLatin1(kind);
        line.typeCode = QString::fromLatin1(code);
        line.amount = amount;
        return line;
    };
    // Keyed by payroll id. The BASE allowance of 3,000,000 is there to show that lines other than
    // contributions stay out of the sums.
    const InsuranceTotals totals =
        InsuranceTotals::of({{1,
                              {item("ALLOWANCE", "BASE", 3000000), item("DEDUCTION", "NP", 135000),
                               item("DEDUCTION", "HI", 106350), item("DEDUCTION", "LTC", 13770),
                               item("DEDUCTION", "EI", 27000), item("EMPLOYER", "NP_ER", 135000),
                               item("EMPLOYER", "WC", 21000)}},
                             {2, {item("DEDUCTION", "NP", 100000), item("EMPLOYER", "WC", 9000)}}});
    EXPECT_EQ(totals.pension, 235000);
    EXPECT_EQ(totals.employeeFour(), 235000 + 106350 + 13770 + 27000);
    EXPECT_EQ(totals.accident, 30000);
    EXPECT_EQ(totals.employerTotal, 135000 + 21000 + 9000);
}

// The capability is locked before the screen opens, so the button must start out hidden. Unlocking
// must then bring back the button on the same screen, without opening it again.
TEST_F(PayrollDetailScreenTest, TheAuditIconFollowsTheCapability) {
    addPayMonth(2025, 3, QStringLiteral("CALCULATED"));
    hr.reload();
    hr.enableAccessLock(QStringLiteral("admin1234"));
    hr.setCapabilityLocked(QStringLiteral("audit"), true);
    PayrollDetailScreen *screen = openMonth(hr.payrollPeriods().front().id);
    auto *audit = screen->findChild<QWidget *>(QStringLiteral("auditButton"));
    EXPECT_TRUE(audit->isHidden());
    ASSERT_TRUE(hr.tryUnlock(QStringLiteral("audit"), QStringLiteral("admin1234")));
    EXPECT_FALSE(audit->isHidden());
}

}  // namespace

namespace {

// A row with just an id, a net pay and a status. The id is what the model can recognise a payroll
// by when the figures change.
Payroll payrollRow(qint64 id, qint64 net) {
    Payroll p;
    p.id = id;
    p.netPay = net;
    p.status = QStringLiteral("DRAFT");
    return p;
}

// A line edit changes figures only: the view keeps its rows, selection and scroll position.
TEST(PayrollTableModelTest, TheSameRowsChangeTheirCellsAndOtherRowsReset) {
    PayrollTableModel model;
    model.setPayrolls({payrollRow(1, 100), payrollRow(2, 200)});
    // The spies are attached after the first fill, so its reset is not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // The same ids in the same order with one new figure, 100 to 150: one change signal and no
    // reset.
    model.setPayrolls({payrollRow(1, 150), payrollRow(2, 200)});
    EXPECT_EQ(resets.size(), 0);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(model.index(0, PayrollTableModel::net).data().toString(), "150원");
    // A different id and fewer rows: cells cannot simply be updated, so the model resets.
    model.setPayrolls({payrollRow(3, 10)});
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(model.index(0, PayrollTableModel::status).data().toString(), "계산완료");
}

}  // namespace
