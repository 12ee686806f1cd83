/*
 * Works the tabs for work rules and pay codes through their rows and forms. A test queues the
 * answer to a form, taps a row or calls the method that adds an entry, settles, and then reads the
 * rows, the message or the stored records. The form is answered while the tap is still running, so
 * its answer must be queued first. Rows are fetched again after a save, because a save changes
 * what they show.
 */
#include "master_screen_fixture.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"
#include "db/work_repository.h"
#include "ui/components/choice_picker.h"
#include "ui/components/time_field.h"
#include "ui/master/pay_code_tab.h"
#include "ui/master/work_rule_tab.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>

using WorkRuleTabTest = MasterScreenTest;

namespace {

// scope is joined to the WHERE clause as it stands, so it has to be a complete SQL condition such
// as employee_id IS NULL.
qint64 activeRules(OpsDatabase &ops, const QString &scope) {
    return scalarInt(ops.db(),
                     QStringLiteral("SELECT COUNT(*) FROM work_rules WHERE is_active = 1 AND ") +
                         scope);
}

}  // namespace

TEST_F(WorkRuleTabTest, TheCompanyRuleIsSavedOnceAndThenUpdatedInPlace) {
    auto *tab = openTab<WorkRuleTab>();
    ASSERT_GE(tab->rows().size(), 1);
    EXPECT_EQ(tab->rows().first().title, "09:00 – 18:00");
    EXPECT_EQ(tab->rows().first().subtitle, "휴게 60분 · 지각 유예 5분 · 주 40.0시간");

    answerForm([](MasterFormDialog &form) {
        EXPECT_EQ(form.windowTitle(), "회사 근무시간");
        // The company's form has no employee picker, and choice() returns null for a field the
        // form does not have.
        EXPECT_EQ(form.choice(WorkRuleField::employee), nullptr);
        EXPECT_EQ(form.text(WorkRuleField::weeklyHours)->text(), "40.0");
    });
    tab->rows().first().onTap();
    settle();
    // This save left the form as it was. Its id is kept to tell an update from a new record after
    // the next save.
    const qint64 stored = hr.store().work().companyWorkRule().id;
    EXPECT_GT(stored, 0);

    answerForm([](MasterFormDialog &form) {
        form.time(WorkRuleField::start)->pick(QTime(8, 30));
        form.text(WorkRuleField::weeklyHours)->setText("37.5");
    });
    tab->rows().first().onTap();
    settle();
    EXPECT_EQ(hr.store().work().companyWorkRule().id, stored);
    // The same id and a single active company rule together show that the second save changed the
    // stored record and did not add one beside it.
    EXPECT_EQ(activeRules(ops(), "employee_id IS NULL"), 1);
    EXPECT_EQ(tab->rows().first().title, "08:30 – 18:00");
    EXPECT_EQ(tab->rows().first().subtitle, "휴게 60분 · 지각 유예 5분 · 주 37.5시간");

    // Unreadable numbers fall back; a negative break is refused with the store's sentence.
    answerForm([](MasterFormDialog &form) {
        form.text(WorkRuleField::breakMinutes)->setText("x");
        form.text(WorkRuleField::lateGrace)->setText("");
        form.text(WorkRuleField::weeklyHours)->setText("abc");
    });
    tab->rows().first().onTap();
    settle();
    // The weekly hours go from 37.5 back to 40.0, so unreadable text gives the default and not the
    // value stored before.
    EXPECT_EQ(tab->rows().first().subtitle, "휴게 60분 · 지각 유예 5분 · 주 40.0시간");
    answerForm(
        [](MasterFormDialog &form) { form.text(WorkRuleField::breakMinutes)->setText("-10"); });
    tab->rows().first().onTap();
    settle();
    EXPECT_EQ(message(), "휴게시간은 0분 이상이어야 합니다.");
    // -10 reads as a number and so gets no fallback. The refused save leaves the 60 that was
    // stored.
    EXPECT_EQ(hr.store().work().companyWorkRule().breakMinutes, 60);
}

TEST_F(WorkRuleTabTest, OneExceptionPerEmployeeNamedFromEveryEmployee) {
    auto *tab = openTab<WorkRuleTab>();
    // Without anyone active only the message shows.
    tab->addException();
    settle();
    EXPECT_EQ(message(), "재직 사원이 있어야 근무시간 예외를 넣을 수 있습니다.");
    // A title is kept as soon as a form is answered, so an empty list means that none was opened.
    EXPECT_TRUE(formTitles().isEmpty());

    // Lee is inserted before Kim but has the higher number. The form's first choice of Kim below
    // therefore does not come from the order of insertion.
    const qint64 lee = insertEmployee("E002", "이서연");
    const qint64 kim = insertEmployee("E001", "김민준");
    hr.reload();
    settle();
    // Both exceptions are for Kim. The one from 10:00 takes the place of the one from 07:00, so
    // the list ends with two rows: the company rule and one exception.
    for (const char *start : {"07:00", "10:00"}) {
        answerForm([start](MasterFormDialog &form) {
            EXPECT_EQ(form.windowTitle(), "사원 근무시간");
            EXPECT_EQ(form.choice(WorkRuleField::employee)->currentText(), "김민준 (E001)");
            form.time(WorkRuleField::start)->pick(QTime::fromString(start, "HH:mm"));
        });
        tab->addException();
        settle();
    }
    ASSERT_EQ(tab->rows().size(), 2);
    EXPECT_EQ(tab->rows().at(1).title, "김민준  ·  E001");
    EXPECT_EQ(tab->rows().at(1).subtitle, "10:00 – 18:00  ·  휴게 60분 · 유예 5분");
    EXPECT_EQ(activeRules(ops(), QStringLiteral("employee_id = %1").arg(kim)), 1);

    // Moved to another employee, the exception retires that employee's own.
    answerForm([lee](MasterFormDialog &form) { form.choice(WorkRuleField::employee)->pick(lee); });
    tab->rows().at(1).onTap();
    settle();
    // Still two rows: the exception has moved from Kim to Lee and leaves none behind.
    ASSERT_EQ(tab->rows().size(), 2);
    EXPECT_EQ(tab->rows().at(1).title, "이서연  ·  E002");

    // Resigned people keep their name; the delete returns them to the company rule.
    ops().db().exec(
        QStringLiteral("UPDATE employees SET employment_status = 'RESIGNED' WHERE id = ?"), {lee});
    // The status was changed by SQL behind the controller's back, so the tab learns of it only
    // through this reload.
    hr.reload();
    settle();
    EXPECT_EQ(tab->rows().at(1).title, "이서연  ·  E002");
    tab->rows().at(1).onTrailingTap();
    settle();
    EXPECT_EQ(tab->rows().size(), 1);
    EXPECT_TRUE(hr.store().work().employeeWorkRules().empty());
}

using PayCodeTabTest = MasterScreenTest;

TEST_F(PayCodeTabTest, StatutoryCodesAreLockedAndTheOthersMayChangeInAScreenshot) {
    auto *tab = openTab<PayCodeTab>();
    screenshot("master_pay_code_tab.png");
    answerForm([](MasterFormDialog &form) {
        EXPECT_EQ(form.windowTitle(), "수당 수정");
        EXPECT_FALSE(form.text(PayCodeField::code)->isEnabled());
        // setText works on a disabled field as well, so this tries to push a new code past the
        // lock. The row must keep BASE while the new name is taken over.
        form.text(PayCodeField::code)->setText("SALARY");
        form.text(PayCodeField::name)->setText("기본 급여");
    });
    codedRow(tab->rows(), "BASE").onTap();
    settle();
    // The name is the title; the code stays beside its facts.
    EXPECT_EQ(codedRow(tab->rows(), "BASE").title, "기본 급여");
    EXPECT_EQ(codedRow(tab->rows(), "BASE").subtitle, "코드 BASE  ·  과세 · 고정");

    answerForm([](MasterFormDialog &form) {
        EXPECT_TRUE(form.text(PayCodeField::code)->isEnabled());
        form.text(PayCodeField::code)->setText(" lunch ");
    });
    codedRow(tab->rows(), "MEAL").onTap();
    settle();
    // MEAL is not locked. The typed code is trimmed and upper-cased to LUNCH, and the row is
    // renamed, with no MEAL left beside it.
    EXPECT_FALSE(hasCode(tab->rows(), "MEAL"));
    EXPECT_TRUE(hasCode(tab->rows(), "LUNCH"));

    answerForm([](MasterFormDialog &form) {
        EXPECT_FALSE(form.text(PayCodeField::code)->isEnabled());
        // The lock covers the code only: a statutory entry can still be switched off, and it stays
        // in the list marked 미사용.
        form.toggle(PayCodeField::active)->setChecked(false);
    });
    codedRow(tab->rows(), "NP").onTap();
    settle();
    EXPECT_EQ(codedRow(tab->rows(), "NP").subtitle, "코드 NP  ·  법정 · 미사용");

    answerForm(
        [](MasterFormDialog &form) { EXPECT_FALSE(form.text(PayCodeField::code)->isEnabled()); },
        false);
    // The form is answered inside onTap, so its check has run when the call returns. Nothing was
    // saved, so there is nothing to settle.
    codedRow(tab->rows(), "ANNUAL").onTap();
}

TEST_F(PayCodeTabTest, NewCodesAreUpperCasedAndDuplicatesInAnyCaseRefused) {
    auto *tab = openTab<PayCodeTab>();
    answerForm([](MasterFormDialog &form) {
        EXPECT_EQ(form.windowTitle(), "수당 추가");
        EXPECT_TRUE(form.toggle(PayCodeField::taxable)->isChecked());
        EXPECT_FALSE(form.toggle(PayCodeField::fixed)->isChecked());
        form.text(PayCodeField::code)->setText("  bonus ");
        form.text(PayCodeField::name)->setText("상여");
        form.text(PayCodeField::description)->setText("   ");
    });
    // nullopt asks for a new entry; a tap on a row edits the entry of that row.
    tab->editAllowance(std::nullopt);
    settle();
    EXPECT_EQ(codedRow(tab->rows(), "BONUS").title, "상여");
    for (const AllowanceType &a : ops().allowanceTypes(false)) {
        // A description of blanks only is stored as no value at all, not as blank text.
        if (a.code == "BONUS") EXPECT_FALSE(a.description);
    }

    answerForm([](MasterFormDialog &form) {
        form.text(PayCodeField::code)->setText("np");
        form.text(PayCodeField::name)->setText("연금 둘");
    });
    QString kept;
    // np becomes NP on saving and meets the statutory deduction. The form then returns with the
    // text as it was typed, so the upper-casing is done on the way to the store and not in the
    // field.
    answerForm([&](MasterFormDialog &form) { kept = form.text(PayCodeField::code)->text(); },
               false);
    tab->editDeduction(std::nullopt);
    settle();
    EXPECT_EQ(message(), "공제 코드 NP는 이미 있습니다.");
    EXPECT_EQ(kept, "np");
    // A new entry starts without a name, so a code alone is not enough to save it.
    answerForm([](MasterFormDialog &form) { form.text(PayCodeField::code)->setText("X"); });
    tab->editDeduction(std::nullopt);
    settle();
    EXPECT_EQ(message(), "코드와 이름을 넣으세요.");
}

TEST_F(PayCodeTabTest, DefaultLeaveDaysRoundTripInTheirShortestForm) {
    auto *tab = openTab<PayCodeTab>();
    // Each case gives the typed text and what the form shows when opened again. A whole number
    // comes back with one decimal, and text that is no number clears the 0.5 stored by the case
    // before it.
    const struct {
        const char *typed;
        const char *shownAgain;
    } cases[] = {{"1", "1.0"}, {"0.5", "0.5"}, {"abc", ""}, {"", ""}};
    for (const auto &c : cases) {
        answerForm([&](MasterFormDialog &form) {
            form.text(PayCodeField::code)->setText("TRIP");
            form.text(PayCodeField::name)->setText("출장휴가");
            form.text(PayCodeField::defaultDays)->setText(c.typed);
        });
        // The first case creates the leave type and the later ones edit it, so each later case
        // starts from the value left by the one before.
        if (!hasCode(tab->rows(), "TRIP")) {
            tab->editLeave(std::nullopt);
        } else {
            codedRow(tab->rows(), "TRIP").onTap();
        }
        settle();
        // If no form opens, this word stays and the comparison fails. An empty start would let the
        // cases that expect an empty field pass unseen.
        QString shown = "unopened";
        answerForm(
            [&](MasterFormDialog &form) { shown = form.text(PayCodeField::defaultDays)->text(); },
            false);
        codedRow(tab->rows(), "TRIP").onTap();
        EXPECT_EQ(shown, c.shownAgain) << c.typed;
    }
    EXPECT_EQ(PayCodeTab::decimalText(37.5), "37.5");
    // 0.1 has no exact binary form. The text must be the shortest one that reads back as the same
    // number, without trailing digits of the stored approximation.
    EXPECT_EQ(PayCodeTab::decimalText(0.1), "0.1");
}
