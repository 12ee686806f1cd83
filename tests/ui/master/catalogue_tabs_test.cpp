/*
 * Works the department, position and employment type tabs through their dialogs and checks the
 * rows, the refusals and the stored records. Answers are queued with answerForm() before the click
 * or edit() that opens the dialog; each one fills in a dialog, which is then saved, or dismissed
 * when false is passed. A refused save brings the dialog back and uses up the next answer, so
 * tests that expect a refusal queue two. Where the outcome is a list or a record, settle() comes
 * before it is read.
 */
#include "master_screen_fixture.h"

#include "db/org_repository.h"
#include "support/screen_picture.h"
#include "ui/components/choice_picker.h"
#include "ui/master/department_tab.h"
#include "ui/master/employment_type_tab.h"
#include "ui/master/position_tab.h"
#include "utils/app_error.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

QStringList choiceLabels(const ChoicePicker *picker) {
    QStringList labels;
    for (int i = 0; i < picker->count(); ++i) labels << picker->itemText(i);
    return labels;
}

// Reads the list afresh on each call, so the result reflects the latest save. The caller gets its
// own copy and may change it without touching the store.
std::optional<Department> departmentByCode(OpsDatabase &ops, const QString &code) {
    for (const Department &d : ops.departments(false)) {
        if (d.code == code) return d;
    }
    return std::nullopt;
}

}  // namespace

using CatalogueTabsTest = MasterScreenTest;

// An untouched form is a valid entry with an empty code, but only once. The second blank one
// clashes with the first, and the sentence shown has to make sense although there is no code to
// name.
TEST_F(CatalogueTabsTest, ANewDepartmentSavedUnchangedThenItsDuplicateShowsTheDatabaseError) {
    auto *tab = openTab<DepartmentTab>();
    const int before = static_cast<int>(tab->rows().size());
    answerForm([](MasterFormDialog &form) {
        EXPECT_EQ(form.text(DepartmentField::sortOrder)->text(), "0");
        EXPECT_TRUE(form.toggle(DepartmentField::active)->isChecked());
        EXPECT_EQ(form.choice(DepartmentField::parent)->currentText(), "없음(최상위)");
    });
    tab->addButton()->click();
    settle();
    ASSERT_EQ(tab->rows().size(), before + 1);
    // A null QString compares equal to an empty one, so this finds the department saved without a
    // code.
    const std::optional<Department> blank = departmentByCode(ops(), QString());
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->name, "");
    // The top-level choice is stored as no parent at all, not as an id.
    EXPECT_FALSE(blank->parentId);
    EXPECT_EQ(blank->sortOrder, 0);
    EXPECT_TRUE(blank->isActive);
    EXPECT_EQ(formTitles(), QStringList{"부서 추가"});

    // Two answers are needed for one click: the first saves the blank form and is refused, the
    // second reads the refusal in the returned dialog and then dismisses it.
    answerForm({});
    QString refused;
    answerForm([&](MasterFormDialog &form) { refused = form.refusal(DepartmentField::code); },
               false);
    tab->addButton()->click();
    settle();
    EXPECT_EQ(tab->rows().size(), before + 1);
    EXPECT_EQ(refused, "부서 코드를 넣으세요. 부서 코드가 빈 부서가 이미 있습니다.");
}

// A code another entry has is refused in Korean, naming the code, whatever the database said:
// the dialog comes back with what was typed and the sentence under the code, nothing is saved
// and nothing of SQLite's text shows. Mending the code then saves.
TEST_F(CatalogueTabsTest, ATakenCodeIsRefusedUnderItsFieldAndTheDialogKeepsTheEntryInAScreenshot) {
    stack.resize(1366, 768);
    auto *departments = openTab<DepartmentTab>();
    const int before = static_cast<int>(departments->rows().size());
    answerForm([](MasterFormDialog &form) {
        form.text(DepartmentField::code)->setText("HQ");
        form.text(DepartmentField::name)->setText("둘째 본사");
        form.text(DepartmentField::sortOrder)->setText("7");
    });
    QStringList kept;
    // This runs on the dialog that comes back after the refusal. It first records what the fields
    // still hold, along with the refusals under code and name, and only then changes the code, so
    // the record shows the state before the correction.
    answerForm([&](MasterFormDialog &form) {
        kept << form.text(DepartmentField::code)->text() << form.text(DepartmentField::name)->text()
             << form.text(DepartmentField::sortOrder)->text() << form.refusal(DepartmentField::code)
             << form.refusal(DepartmentField::name);
        // The dialog takes its current size hint before the grab, so the picture is not held to an
        // earlier height.
        form.resize(form.width(), form.sizeHint().height());
        testsupport::savePicture(form.grab().toImage(), "database-refusal-duplicate-code.png",
                                 form.size());
        form.text(DepartmentField::code)->setText("HQ2");
    });
    departments->addButton()->click();
    settle();
    EXPECT_EQ(kept, QStringList({"HQ", "둘째 본사", "7", "부서 코드 HQ는 이미 있습니다.", ""}));
    EXPECT_EQ(formTitles(), QStringList({"부서 추가", "부서 추가"}));
    EXPECT_EQ(message(), "");
    // Two dialogs but one new row: the refused attempt left nothing behind.
    ASSERT_EQ(departments->rows().size(), before + 1);
    EXPECT_EQ(departmentByCode(ops(), "HQ2")->name, "둘째 본사");
    EXPECT_EQ(departmentByCode(ops(), "HQ2")->sortOrder, 7);

    auto *positions = openTab<PositionTab>();
    QString refused;
    answerForm([](MasterFormDialog &form) {
        form.text(PositionField::code)->setText("STAFF");
        form.text(PositionField::name)->setText("둘째 사원");
    });
    // Dismissed with false, so this taken code is never corrected and only the sentence is
    // checked.
    answerForm([&](MasterFormDialog &form) { refused = form.refusal(PositionField::code); }, false);
    positions->addButton()->click();
    settle();
    EXPECT_EQ(refused, "직위 코드 STAFF는 이미 있습니다.");
    // SQLite's own text for a duplicate contains the word "constraint", so its absence shows that
    // the raw error was not passed on.
    EXPECT_FALSE(refused.contains("constraint", Qt::CaseInsensitive));
}

TEST_F(CatalogueTabsTest, ADepartmentCannotBeMovedUnderItselfOrItsDescendants) {
    auto *tab = openTab<DepartmentTab>();
    const QStringList names{"본부", "개발팀", "웹파트", "영업팀"};
    const QStringList codes{"HQ2", "DEV", "WEB", "SALES"};
    // 본부 > 개발팀 > 웹파트; 영업팀 at the top.
    for (int i = 0; i < names.size(); ++i) {
        // The first and last entries get an empty parent and so stay at the top. Each parent is
        // saved one round before the child that picks it, because the child selects it by name in
        // the picker.
        const QString parent = i == 1 ? "본부" : i == 2 ? "개발팀" : QString();
        // i and parent change with every round and are captured by value; the two lists outlive
        // the loop and can be taken by reference.
        answerForm([&, i, parent](MasterFormDialog &form) {
            form.text(DepartmentField::code)->setText(codes[i]);
            form.text(DepartmentField::name)->setText(names[i]);
            if (!parent.isEmpty()) form.choice(DepartmentField::parent)->setCurrentText(parent);
        });
        // Without a department edit() opens an empty form, with one it opens that entry for
        // changes.
        tab->edit(std::nullopt);
        settle();
    }
    ASSERT_EQ(departmentByCode(ops(), "WEB")->parentId, departmentByCode(ops(), "DEV")->id);

    QStringList offered;
    // Only the choices are collected and the dialog is dismissed, so the tree stays as it was
    // built. A department from another branch must still be offered, which shows that the filter
    // drops just the entry's own branch.
    answerForm(
        [&](MasterFormDialog &form) {
            offered = choiceLabels(form.choice(DepartmentField::parent));
        },
        false);
    tab->edit(departmentByCode(ops(), "HQ2"));
    EXPECT_EQ(offered.first(), "없음(최상위)");
    EXPECT_TRUE(offered.contains("영업팀"));
    for (const QString &own : {"본부", "개발팀", "웹파트"})
        EXPECT_FALSE(offered.contains(own)) << own.toStdString();
    EXPECT_EQ(formTitles().last(), "부서 수정");

    // Past the screen, the store refuses the cycle with its sentence and keeps the tree.
    Department looped = *departmentByCode(ops(), "HQ2");
    // WEB already hangs under DEV and DEV under HQ2, so this parent would close the ring HQ2, DEV,
    // WEB, HQ2.
    looped.parentId = departmentByCode(ops(), "WEB")->id;
    try {
        hr.saveDepartment(looped);
        ADD_FAILURE() << "a cycle was saved";
    } catch (const StateError &error) {
        EXPECT_EQ(error.message(), "상위부서로 자기 자신이나 그 하위부서를 고를 수 없습니다.");
    }
    // Read again from the store, because looped is a local copy that carries the refused parent
    // either way.
    EXPECT_FALSE(departmentByCode(ops(), "HQ2")->parentId);
}

TEST_F(CatalogueTabsTest, SwitchedOffEntriesStayListedAsUnused) {
    auto *tab = openTab<DepartmentTab>();
    // The title is copied before the tap, since saving changes the rows it came from.
    const QString first = tab->rows().first().title;
    answerForm(
        [](MasterFormDialog &form) { form.toggle(DepartmentField::active)->setChecked(false); });
    // Tapping a row opens its edit dialog, which takes the answer queued above.
    tab->rows().first().onTap();
    settle();
    EXPECT_EQ(tab->rows().first().title, first);
    EXPECT_EQ(tab->rows().first().subtitle, "코드 HQ  ·  미사용");
}

// A negative grade is a readable number and is kept as -5, while "abc" is not a number and becomes
// 60, the same value a new form starts with.
TEST_F(CatalogueTabsTest, PositionsFollowTheirGradeAndUnreadableGradesFallBackToSixty) {
    auto *tab = openTab<PositionTab>();
    answerForm([](MasterFormDialog &form) {
        EXPECT_EQ(form.text(PositionField::gradeLevel)->text(), "60");
        form.text(PositionField::code)->setText(" P10 ");
        form.text(PositionField::name)->setText("열번");
        form.text(PositionField::gradeLevel)->setText("10");
    });
    tab->addButton()->click();
    answerForm([](MasterFormDialog &form) {
        form.text(PositionField::code)->setText("P5");
        form.text(PositionField::name)->setText("다섯번");
        form.text(PositionField::gradeLevel)->setText("-5");
    });
    tab->addButton()->click();
    answerForm([](MasterFormDialog &form) {
        form.text(PositionField::code)->setText("PX");
        form.text(PositionField::name)->setText("모름");
        form.text(PositionField::gradeLevel)->setText("abc");
    });
    tab->addButton()->click();
    settle();
    const QStringList shown = titles(tab->rows());
    // The grade 10 entry was saved first and its code P10 also sorts before P5 as text, so only
    // ordering by grade puts the -5 entry ahead.
    EXPECT_LT(shown.indexOf("다섯번"), shown.indexOf("열번"));
    EXPECT_EQ(codedRow(tab->rows(), "P5").subtitle, "코드 P5  ·  직급 -5  ·  사용");
    EXPECT_EQ(codedRow(tab->rows(), "PX").subtitle, "코드 PX  ·  직급 60  ·  사용");
}

// The spaces around the code are cut off but its capital letter stays. A description of spaces
// alone counts as not given.
TEST_F(CatalogueTabsTest, EmploymentTypesKeepTheCodesCaseAndABlankDescriptionIsNone) {
    auto *tab = openTab<EmploymentTypeTab>();
    answerForm([](MasterFormDialog &form) {
        EXPECT_EQ(form.text(EmploymentTypeField::sortOrder)->text(), "80");
        form.text(EmploymentTypeField::code)->setText(" Intern ");
        form.text(EmploymentTypeField::name)->setText("인턴");
        form.text(EmploymentTypeField::description)->setText("   ");
    });
    tab->addButton()->click();
    settle();
    const ListRow &intern = row(tab->rows(), "인턴  (Intern)");
    EXPECT_EQ(intern.subtitle, "");
    // Without this flag the test would pass even if no such type had been stored, because the
    // checks sit inside the match.
    bool found = false;
    for (const EmploymentType &t : hr.store().org().employmentTypes(false)) {
        if (t.code == "Intern") {
            found = true;
            // This tests that the optional is empty; a stored empty string would fail here.
            EXPECT_FALSE(t.description);
            EXPECT_EQ(t.sortOrder, 80);
        }
    }
    EXPECT_TRUE(found);
}

// The answer deletes the tab while its dialog is still open, and the dialog is then accepted as
// usual. Nothing may be saved and no message may appear.
TEST_F(CatalogueTabsTest, ADialogClosedAfterItsTabWentAwaySavesNothing) {
    auto *tab = openTab<DepartmentTab>();
    const std::size_t before = ops().departments(false).size();
    answerForm([tab](MasterFormDialog &form) {
        form.text(DepartmentField::code)->setText("GONE");
        form.text(DepartmentField::name)->setText("사라진 탭");
        delete tab;
    });
    // The dialog is answered before edit() returns, so the tab is already gone when the call ends.
    // From here on only ops() and message() are read, not tab.
    tab->edit(std::nullopt);
    settle();
    EXPECT_EQ(ops().departments(false).size(), before);
    EXPECT_EQ(message(), "");
}
