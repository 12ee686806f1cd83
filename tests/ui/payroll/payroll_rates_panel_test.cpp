/*
 * Checks the payroll rates on their way from the store to the panel's rows, into the edit dialog's
 * texts and back. A test opens the panel and queues a handler in `prompts`; the click on the edit
 * button runs that handler on the dialog, and the outcome is read from the store, the rows or the
 * message. The handler must be waiting before the click. Rates are fractions in the store and
 * percentages in the texts, so 0.035 stands against 3.5.
 */
#include "payroll_screen_fixture.h"

#include "support/screen_picture.h"

#include "ui/payroll/payroll_hub_screen.h"
#include "ui/payroll_costs/insurance_tab.h"
#include "ui/payroll_costs/labor_cost_tab.h"
#include "ui/payroll_costs/tax_roster_tab.h"
#include "ui/scoped_theme.h"

#include "ui/payroll_costs/payroll_rates_dialog.h"
#include "ui/payroll_costs/payroll_rates_fields.h"
#include "ui/payroll_costs/payroll_rates_panel.h"
#include "ui/components/toggle_switch.h"
#include "utils/app_error.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>
#include <QTest>

#include <cmath>

namespace {

class PayrollRatesPanelTest : public PayrollScreenTest {
protected:
    PayrollRatesPanel *openPanel() {
        auto *panel = new PayrollRatesPanel(hr);
        stack.push(panel);
        settle();
        return panel;
    }
    // Runs the edit with the dialog filled by `fill` and accepted as "저장" would.
    void saveWith(PayrollRatesPanel *panel, const std::function<void(PayrollRatesDialog &)> &fill) {
        // Queued before the click, because the click opens the dialog and needs its answer at
        // once. Returning true accepts whatever `fill` left in the fields. The cast to a reference
        // throws if some other dialog turns up.
        prompts->dialogs.push_back([fill](QDialog &dialog) {
            auto &rates = dynamic_cast<PayrollRatesDialog &>(dialog);
            fill(rates);
            return true;
        });
        QTest::mouseClick(panel->editButton(), Qt::LeftButton);
        settle();
    }
    // Reads the store directly, so a check on saved rates does not depend on what the panel shows.
    PayrollRates stored() { return ops().payrollRates(); }
};

// Every rate and amount equal; rates within the rounding of the dialog's percentage texts.
void expectSameRates(const PayrollRates &a, const PayrollRates &b) {
    // Walks the same field table that the dialog uses, through pointers to members. A percentage
    // text with four decimals is off by at most 0.00005 points, which is 0.0000005 as a fraction
    // and inside the tolerance of 1e-6. Amounts are whole won and must match exactly.
    for (const PayrollRateField &f : PayrollRatesFields::fields()) {
        if (f.isRate()) {
            EXPECT_NEAR(a.*f.rate, b.*f.rate, 1e-6) << f.label;
        } else {
            EXPECT_EQ(a.*f.amount, b.*f.amount) << f.label;
        }
    }
    for (const PayrollRateSwitch &s : PayrollRatesFields::switches())
        EXPECT_EQ(a.*s.member, b.*s.member) << s.label;
}

TEST_F(PayrollRatesPanelTest, TheBuiltInRatesReadAsThePanelAndTheDialogWriteThem) {
    PayrollRatesPanel *panel = openPanel();
    const QStringList rows = panel->rowTexts();
    // Fatal, because the checks below index rows up to 19.
    ASSERT_EQ(rows.size(), 20);
    EXPECT_EQ(rows[0], "국민연금 근로자  ·  4.75%  ·  하한 410,000원 / 상한 6,590,000원");
    EXPECT_EQ(rows[1], "건강보험 근로자  ·  3.595%");
    EXPECT_EQ(rows[2], "장기요양  ·  건강보험료의 13.14%");
    EXPECT_EQ(rows[3], "고용보험 근로자  ·  0.90%");
    EXPECT_EQ(rows[7], "고용안정·직능  ·  0.25%");
    EXPECT_EQ(rows[8], "산재보험 회사  ·  0.70%");
    EXPECT_EQ(rows[11], "식대  ·  200,000원 (비과세 한도 200,000원)");
    EXPECT_EQ(rows[16], "부녀자 추가공제  ·  500,000원 /년 (종합소득 30,000,000원 이하)");
    EXPECT_EQ(rows[18],
              "자녀세액공제  ·  1명 250,000원 · 2명 550,000원 · 3명부터 1명당 +400,000원");
    EXPECT_EQ(rows[19], "사원 화면 표시  ·  본인 · 배우자 · 부양가족 · 본인장애 · 장애가족 · "
                        "경로우대 · 한부모 · 자녀");
    EXPECT_TRUE(panel->editButton()->isEnabled());
    EXPECT_TRUE(panel->lockedNote()->isHidden());

    // The dialog writes more decimals than the panel: long-term care reads 13.14% in its row but
    // 13.1405 in its field. The field's text is what gets saved, so the shorter figure would turn
    // 0.131405 into 0.1314.
    PayrollRatesDialog dialog(stored());
    const QList<std::pair<QString, QString>> texts{{"국민연금 근로자 요율(%)", "4.7500"},
                                                   {"건강보험 근로자 요율(%)", "3.59500"},
                                                   {"장기요양 (건강보험료 대비 %)", "13.1405"},
                                                   {"고용보험 근로자 요율(%)", "0.9000"},
                                                   {"고용안정·직업능력개발 회사(%)", "0.2500"},
                                                   {"산재보험 회사 요율(%)", "0.7000"},
                                                   {"기타소득 원천징수(%)", "8.00"},
                                                   {"사업소득 원천징수(%)", "3.00"},
                                                   {"국민연금 하한(원)", "410000"},
                                                   {"자녀세액공제 1명(원)", "250000"},
                                                   {"자녀세액공제 2명(원)", "550000"},
                                                   {"자녀 3명부터 1명당 추가(원)", "400000"}};
    for (const auto &[label, text] : texts) {
        // Fields are looked up by their label, so a changed label ends the test here instead of
        // dereferencing null below.
        ASSERT_NE(dialog.field(label), nullptr) << label.toStdString();
        EXPECT_EQ(dialog.field(label)->text(), text) << label.toStdString();
    }
}

TEST_F(PayrollRatesPanelTest, ACompanysStoredChildCreditsStayAsStored) {
    // Starts from the built-in rates and changes only the three child credits. They are saved
    // before the panel opens, so its first rows already show them.
    PayrollRates earlier;
    earlier.childCredit1 = 150000;
    earlier.childCredit2 = 350000;
    earlier.childCreditExtra = 300000;
    ops().savePayrollRates(earlier);
    PayrollRatesPanel *panel = openPanel();
    EXPECT_EQ(panel->rowTexts()[18],
              "자녀세액공제  ·  1명 150,000원 · 2명 350,000원 · 3명부터 1명당 +300,000원");
    saveWith(panel, [](PayrollRatesDialog &d) {
        EXPECT_EQ(d.field("자녀세액공제 1명(원)")->text(), "150000");
        // The meal allowance moves from the built-in 200,000 to 210,000. That proves a save took
        // place, so the credits checked afterwards were written back and not merely left alone.
        d.field("식대(원)")->setText("210000");
    });
    // Saving another figure writes the shown amounts back, not the new defaults.
    EXPECT_EQ(stored().mealAllowance, 210000);
    EXPECT_EQ(stored().childCredit1, 150000);
    EXPECT_EQ(stored().childCredit2, 350000);
    EXPECT_EQ(stored().childCreditExtra, 300000);
}

TEST_F(PayrollRatesPanelTest, AnUnchangedSaveWritesTheShownValuesBack) {
    PayrollRatesPanel *panel = openPanel();
    const QStringList before = panel->rowTexts();
    saveWith(panel, [](PayrollRatesDialog &) {});
    // The texts are rounded percentages: the stored rates are the texts divided by 100.
    expectSameRates(stored(), PayrollRates());
    // Tighter than expectSameRates: the text 13.1405 divided by 100 has to give 0.131405 almost to
    // the last digit.
    EXPECT_NEAR(stored().ltcOfHealth, 0.131405, 1e-12);
    EXPECT_EQ(panel->rowTexts(), before);
}

TEST_F(PayrollRatesPanelTest, TypedValuesStoreAsFractionsAndUnreadableTextKeepsTheOldValue) {
    PayrollRatesPanel *panel = openPanel();
    saveWith(panel, [](PayrollRatesDialog &d) {
        // Spaces around a number are ignored: " 3.5 " is stored as 3.5 / 100 = 0.035.
        d.field("국민연금 근로자 요율(%)")->setText(" 3.5 ");
        d.field("건강보험 근로자 요율(%)")->clear();
        d.field("고용보험 근로자 요율(%)")->setText("1,2");  // a decimal comma does not read
        d.field("국민연금 상한(원)")->setText("7000000");
        d.toggle(8)->setChecked(true);  // 부녀자
    });
    const PayrollRates r = stored();
    EXPECT_NEAR(r.pensionRate, 0.035, 1e-12);
    // The field was emptied, so the rate stays at the built-in 3.595%. The same goes for the
    // employment rate below, where "1,2" leaves 0.9% in place.
    EXPECT_NEAR(r.healthRate, 0.03595, 1e-12);
    EXPECT_NEAR(r.employmentRate, 0.009, 1e-12);
    EXPECT_EQ(r.pensionMax, 7000000);
    EXPECT_TRUE(r.showFemaleHouseholder);
    // The panel that was already open shows the saved figures without being opened again.
    EXPECT_EQ(panel->rowTexts()[0],
              "국민연금 근로자  ·  3.50%  ·  하한 410,000원 / 상한 7,000,000원");
}

TEST_F(PayrollRatesPanelTest, AnAmountFieldKeepsOnlyDigits) {
    PayrollRatesDialog dialog(stored());
    QLineEdit *meal = dialog.field("식대(원)");
    meal->clear();
    // Only the commas are lost here: the seven digits of 1,000,000 stay.
    meal->insert("1,000,000");
    EXPECT_EQ(meal->text(), "1000000");
    // The minus sign and the letter are dropped and the 5 is added at the end, so typing cannot
    // make the amount negative.
    QTest::keyClicks(meal, "-5a");
    EXPECT_EQ(meal->text(), "10000005");
}

TEST_F(PayrollRatesPanelTest, RefusalsNameTheFieldAndLeaveTheStoredRates) {
    struct Case {
        const char *label;
        const char *text;
        const char *sentence;
    };
    // A negative rate, a rate of exactly 100, one above it, and a pension floor of 7,000,000 over
    // the built-in ceiling of 6,590,000. The case of exactly 100 pins the limit: it is already
    // refused.
    const Case cases[] = {
        {"국민연금 근로자 요율(%)", "-0.5",
         "「국민연금 근로자 요율(%)」에는 0 이상의 요율을 넣으세요."},
        {"산재보험 회사 요율(%)", "100", "「산재보험 회사 요율(%)」은 100% 미만이어야 합니다."},
        {"기타소득 원천징수(%)", "250.5", "「기타소득 원천징수(%)」은 100% 미만이어야 합니다."},
        {"국민연금 하한(원)", "7000000",
         "「국민연금 하한(원)」이 「국민연금 상한(원)」보다 큽니다."},
    };
    PayrollRatesPanel *panel = openPanel();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The dialog's own "저장" stays open and shows the sentence.
        PayrollRatesDialog dialog(stored());
        dialog.field(c.label)->setText(c.text);
        dialog.accept();
        // A dialog that has not been closed also reports Rejected, so this shows that accept() did
        // not go through.
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.refusal()->isHidden());
        EXPECT_EQ(dialog.refusal()->text(), c.sentence);

        // Accepted any other way, the panel refuses as well and writes nothing.
        clearMessage();
        saveWith(panel, [&c](PayrollRatesDialog &d) { d.field(c.label)->setText(c.text); });
        EXPECT_EQ(message(), c.sentence);
        expectSameRates(stored(), PayrollRates());
    }
    // A negative amount cannot be typed; read directly it is refused too.
    QStringList texts;
    // One text for each field, in the order of fields(), so position 13 replaces the text of the
    // fourteenth field alone.
    for (const PayrollRateField &f : PayrollRatesFields::fields())
        texts << PayrollRatesFields::initialText(f, PayrollRates());
    texts[13] = "-1";
    EXPECT_THROW(PayrollRatesFields::read(PayrollRates(), texts, {}), StateError);
}

TEST_F(PayrollRatesPanelTest, CancelSavesNothing) {
    PayrollRatesPanel *panel = openPanel();
    // Queued by hand because saveWith() always accepts; false stands for cancelling. The 9 typed
    // first would show up in the comparison of the stored rates if it were saved.
    prompts->dialogs.push_back([](QDialog &dialog) {
        dynamic_cast<PayrollRatesDialog &>(dialog).field(0)->setText("9");
        return false;
    });
    QTest::mouseClick(panel->editButton(), Qt::LeftButton);
    // The dialog's title in the log proves that it did open, so the unchanged rates are the result
    // of cancelling.
    EXPECT_EQ(prompts->log.last(), "보험·세율·공제액");
    expectSameRates(stored(), PayrollRates());
}

TEST_F(PayrollRatesPanelTest, TheSwitchSummary) {
    PayrollRates none;
    // Every switch has to be cleared one by one, since the built-in rates have eight of them on.
    for (const PayrollRateSwitch &s : PayrollRatesFields::switches()) none.*s.member = false;
    EXPECT_EQ(PayrollRatesFields::shownFields(none), "없음 (계산은 본인 기본공제만 적용)");
    PayrollRates two = none;
    two.showDeductSelf = true;
    two.showFemaleHouseholder = true;
    EXPECT_EQ(PayrollRatesFields::shownFields(two), "본인 · 부녀자");

    PayrollRatesPanel *panel = openPanel();
    saveWith(panel, [](PayrollRatesDialog &d) {
        // All nine toggles by position. Number 8, 부녀자, is off in the built-in rates; the others
        // start on.
        for (int i = 0; i < 9; ++i) d.toggle(i)->setChecked(false);
    });
    EXPECT_EQ(panel->rowTexts().last(), "사원 화면 표시  ·  없음 (계산은 본인 기본공제만 적용)");
}

TEST_F(PayrollRatesPanelTest, EditingNeedsTheSettingsOpenWhereverThePanelStands) {
    ops().enableAccessLock(QStringLiteral("1234"),
                           [] { return QStringLiteral("0123456789abcdef0123456789abcdef"); });
    // The lock was set in the store, so hr has to load it before the panel is built and asks
    // whether editing is allowed.
    hr.reload();
    PayrollRatesPanel *panel = openPanel();
    EXPECT_FALSE(panel->canEdit());
    EXPECT_FALSE(panel->editButton()->isEnabled());
    EXPECT_FALSE(panel->lockedNote()->isHidden());
    // This answer would accept a dialog. With it waiting, an empty log shows that edit() stopped
    // before it asked for one.
    prompts->dialogs.push_back([](QDialog &) { return true; });
    EXPECT_THROW(panel->edit(), StateError);  // refused before any dialog
    EXPECT_TRUE(prompts->log.isEmpty());

    // Unlocking must succeed for the rest to mean anything. The panel stays the same one: its
    // button and note have to follow the unlocking by themselves.
    ASSERT_TRUE(hr.tryUnlock(QStringLiteral("settings"), QStringLiteral("1234")));
    settle();
    EXPECT_TRUE(panel->editButton()->isEnabled());
    EXPECT_TRUE(panel->lockedNote()->isHidden());
}

TEST_F(PayrollRatesPanelTest, ScreenshotAsTheRatesTabShowsIt) {
    // Lives to the end of the test, so the panel and the dialog are both pictured under this
    // theme.
    ScopedTheme theme(QStringLiteral("white"));
    hr.applySampleDataVisibility(true);
    // As the master data's rates tab holds it: alone in a scrolling page with a margin of 20.
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(20, 20, 20, 20);
    column->addWidget(new PayrollRatesPanel(hr));
    // The stretch takes the spare height, so the panel keeps its own height at the top of the
    // page.
    column->addStretch(1);
    scroll->setWidget(page);
    stack.push(scroll);
    settle();
    // An empty result counts as a picture that was not saved.
    EXPECT_FALSE(
        testsupport::savePicture(stack, QStringLiteral("payroll_rates_panel.png"), QSize(1280, 720))
            .isEmpty());
    testsupport::expectVisibleText(stack, QStringLiteral("4대보험·원천징수 요율"));

    PayrollRatesDialog dialog(stored());
    dialog.field(1)->setText("7000000");
    dialog.accept();  // refused: the floor above the ceiling
    dialog.resize(520, 720);
    EXPECT_FALSE(testsupport::savePicture(dialog, QStringLiteral("payroll_rates_dialog.png"),
                                          QSize(520, 720))
                     .isEmpty());
    testsupport::expectVisibleText(
        dialog, QStringLiteral("「국민연금 하한(원)」이 「국민연금 상한(원)」보다 큽니다."));
}

// The payroll section makes these tabs' pages.
TEST_F(PayrollRatesPanelTest, ThePayrollSectionShowsTheNewTabs) {
    auto *hub = new PayrollHubScreen(context());
    stack.push(hub);
    settle();
    // Finds a tab by its title, so the test does not depend on the order of the tabs. settle()
    // runs before the body is read, so that the page returned is the one for the new tab.
    const auto pageAt = [&](const QString &title) {
        const int at = hub->tabTitles().indexOf(title);
        EXPECT_GE(at, 0) << title.toStdString();
        hub->tabBar()->setCurrentIndex(at);
        settle();
        return hub->currentBody();
    };
    EXPECT_NE(qobject_cast<InsuranceTab *>(pageAt(QStringLiteral("보험설정"))), nullptr);
    EXPECT_NE(qobject_cast<LaborCostTab *>(pageAt(QStringLiteral("인건비현황"))), nullptr);
    EXPECT_NE(qobject_cast<TaxRosterTab *>(pageAt(QStringLiteral("원천·보험명부"))), nullptr);
}

}  // namespace
