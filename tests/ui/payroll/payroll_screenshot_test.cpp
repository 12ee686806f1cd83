/*
 * Fills a store with thirty employees and two pay months, then saves pictures of the register, the
 * month, a pay card and the payslip tab. SetUp does the work through the store and the holder; the
 * single test walks the screens and calls `save` after each push. A few checks on row counts and
 * visible texts make sure the pictures show real content.
 */
#include "payroll_screen_fixture.h"

#include "db/org_repository.h"
#include "ui/payroll/pay_card_dialog.h"
#include "ui/payroll/payroll_detail_screen.h"
#include "ui/payroll/payroll_hub_screen.h"
#include "ui/payroll/payroll_list_screen.h"
#include "ui/payroll/payroll_month_list_model.h"
#include "ui/payroll/payroll_table_model.h"
#include "ui/scoped_theme.h"
#include "ui/payroll/payslip_tab.h"

#include "support/screen_picture.h"
#include "db/hr_store.h"
#include "db/ops_database.h"
#include <QPixmap>

namespace {

const char *const kNames[] = {"김민준", "이서연", "박지훈", "최예린", "정우진",
                              "강하은", "조현우", "윤서아", "장도윤", "임지아"};

// Thirty people through two months, drawn as the operator sees them, for a person to look at.
class PayrollScreenshotTest : public PayrollScreenTest {
protected:
    // February is calculated and confirmed before March is calculated, so the register lists one
    // month of each state and March has a previous month.
    void SetUp() override {
        PayrollScreenTest::SetUp();
        CompanyProfile company = hr.store().org().company();
        company.name = QStringLiteral("펠모라상사");
        store.org().saveCompany(company);
        for (int i = 0; i < 30; ++i) {
            // The ten names repeat with a number from the second round on: i = 10 gives 김민준2 and i
            // = 29 gives 임지아3.
            const QString name = QString::fromUtf8(kNames[i % 10]) +
                                 (i >= 10 ? QString::number(i / 10 + 1) : QString());
            // Numbers are padded to three digits, E001 to E030. Wages cycle through nine steps
            // from 2,400,000 to 3,800,000; as names cycle through ten, people who share a base
            // name get different pay.
            addPaidEmployee(QStringLiteral("E%1").arg(i + 1, 3, 10, QLatin1Char('0')), name,
                            2400000 + (i % 9) * 175000);
        }
        hr.reload();
        closeMonth(2025, 2);
        hr.confirmPayroll(calculate(2025, 2).id);
        closeMonth(2025, 3);
        march = calculate(2025, 3);
    }

    // The widget is resized to the size of the picture before it is drawn. The assertion leaves
    // only this helper, so the test goes on after a failed picture.
    void save(QWidget *widget, const QString &name) {
        widget->resize(1280, 720);
        settle();
        settle();
        ASSERT_FALSE(testsupport::savePicture(*widget, name, QSize(1280, 720)).isEmpty());
    }

    PayrollPeriod march;
};

TEST_F(PayrollScreenshotTest, RegisterMonthPayCardAndPayslip) {
    // Must live to the end of the test, so that all the pictures are drawn in the same theme.
    ScopedTheme theme(QStringLiteral("velmit"));
    // The register as the section shows it, under the payroll tabs.
    hr.openNav(QStringLiteral("payroll"), 1);
    auto *hub = new PayrollHubScreen(context());
    stack.push(hub);
    save(&stack, QStringLiteral("payroll-register-1280x720.png"));
    auto *regist = qobject_cast<PayrollListScreen *>(hub->currentBody());
    ASSERT_NE(regist, nullptr);
    EXPECT_EQ(regist->model()->rowCount(), 2);

    PayrollDetailScreen *month = openMonth(march.id);
    EXPECT_EQ(month->tableModel()->rowCount(), 30);
    save(&stack, QStringLiteral("payroll-month-1280x720.png"));

    const Payroll first = hr.store().ops().payrollsForPeriod(march.id).front();
    // Added before the card opens, so the picture includes an allowance entered by hand. March is
    // still unconfirmed at this point.
    hr.addPayrollAdjustment({.payrollId = first.id,
                             .kind = QStringLiteral("ALLOWANCE"),
                             .name = QStringLiteral("성과 상여"),
                             .amount = 300000});
    PayCardDialog *card = month->openPayroll(0);
    card->setExpanded(true);
    settle();
    EXPECT_FALSE(
        testsupport::savePicture(*card, QStringLiteral("payroll-pay-card.png"), QSize(720, 680))
            .isEmpty());
    // The card was opened by table row and `first` came from the store's order; finding this name
    // and number on the card shows that both are the same employee.
    testsupport::expectVisibleText(*card, first.employeeName.value_or(QString()) +
                                              QStringLiteral(" 급여 명세"));
    testsupport::expectVisibleText(*card, first.employeeName.value_or(QString()) +
                                              QStringLiteral("  ·  ") +
                                              first.employeeNo.value_or(QString()));
    card->close();
    settle();

    auto *tab = new PayslipTab(context());
    stack.push(tab);
    save(&stack, QStringLiteral("payroll-payslip-1280x720.png"));
    EXPECT_NE(tab->sheet(), nullptr);
}

}  // namespace
