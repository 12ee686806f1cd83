/*
 * Fills in the employee editor, saves it and reads the result back from the stores: the employee
 * record and its audit entries, and the vault with the personal data, bank account, wage terms and
 * fixed allowances. A save that succeeds takes the editor off the stack, and a refused one leaves
 * it there with the typed input, so the top of the stack tells the two apart. Inputs are reached
 * through accessors that take a Field value and return the kind of widget behind it. After a
 * successful save the tests look at the stores and no longer at the editor's widgets. The
 * calendar's year box and the fixed allowances have fixtures of their own, built on the same one.
 */
#include "people_screen_fixture.h"

#include "db/vault_database.h"
#include "models/audit_log.h"
#include "support/record_builders.h"
#include "support/screen_picture.h"
#include "ui/modal_driver.h"
#include "ui/components/date_field.h"
#include "ui/components/input_frame.h"
#include "ui/people/employee_cards_tab.h"
#include "ui/people/employee_editor_screen.h"
#include "ui/people/employee_list_model.h"
#include "ui/people/fixed_allowance_model.h"
#include "ui/people/fixed_allowance_section.h"
#include "ui/scoped_theme.h"
#include "ui/components/section_pages.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

using testsupport::monthlyTerm;
using Field = EmployeeEditorScreen::Field;

class EmployeeEditorTest : public PeopleScreenTest {
protected:
    // Without an id the form is for a new employee. createEmployeeEditorPage returns a more
    // general type, so the cast relies on the page being an EmployeeEditorScreen.
    EmployeeEditorScreen *openEditor(std::optional<qint64> id = std::nullopt) {
        auto *screen = static_cast<EmployeeEditorScreen *>(createEmployeeEditorPage(context(), id));
        stack.push(screen);
        settle();
        return screen;
    }
    // Compares addresses and never looks into the screen, so it can also be asked after the editor
    // has left the stack.
    bool isOpen(EmployeeEditorScreen *screen) { return stack.top() == screen; }

    // A stored employee with every vault part and the fields the form does not show.
    qint64 storeFullEmployee() {
        // Values the form leaves out, such as the end of the probation, are set to something
        // recognisable, so that a save that drops them shows.
        const Employee e = testsupport::employee({.employeeNo = QStringLiteral("E001"),
                                                  .name = QStringLiteral("김민준"),
                                                  .departmentId = hr.departments().front().id,
                                                  .positionId = hr.positions().front().id,
                                                  .hireDate = QStringLiteral("2024-01-02"),
                                                  .probationEndDate = QStringLiteral("2024-04-01"),
                                                  .weeklyWorkHours = 35});
        // Each part gets its own distinct values. A part that is lost or written to the wrong
        // place then differs from what the tests expect.
        PiiIdentity identity;
        identity.nationalId = QStringLiteral("900405-1234567");
        identity.alienRegNo = QStringLiteral("A-77");
        identity.passportNo = QStringLiteral("M1234567");
        identity.nationality = QStringLiteral("US");
        identity.gender = QStringLiteral("F");
        identity.birthDate = QStringLiteral("1990-04-05");
        PiiContact contact;
        contact.mobile = QStringLiteral("010-1234-5678");
        contact.phone = QStringLiteral("02-555-0101");
        BankAccount bank =
            testsupport::kookminAccount(0, QStringLiteral("110-22-333"), QStringLiteral("김민준"));
        // The wage term starts on the hire date, so the employee begins with exactly one term.
        // Saving through hr also brings the employee into the list it holds.
        const qint64 id =
            hr.saveEmployee(e, contact, identity, bank,
                            monthlyTerm(0, QStringLiteral("2024-01-02"), 3200000), {}, {});
        settle();
        return id;
    }
};

TEST_F(EmployeeEditorTest, ANewEmployeeIsSavedAndShowsInTheCardsWithItsAuditRow) {
    // The cards stay on the stack beneath the editor, which lets the test see that they take up
    // the new employee once the editor has closed.
    EmployeeCardsTab *cards = openCards();
    EmployeeEditorScreen *screen = openEditor();
    // What a new form starts with. These values are saved as they stand when nobody touches them,
    // as the bank is further down.
    EXPECT_EQ(screen->textField(Field::workLocation)->text(), QStringLiteral("서울 본사"));
    EXPECT_EQ(screen->dropdown(Field::bank)->currentData().toString(), QStringLiteral("088"));
    EXPECT_TRUE(screen->toggle(Field::deductSelf)->isChecked());

    // Required fields stop the save and say so.
    screen->saveButton()->click();
    settle();
    EXPECT_TRUE(isOpen(screen));
    // The save must stop before anything is stored, keep the form open and mark the field that is
    // missing.
    EXPECT_EQ(screen->frame(Field::employeeNo)->error(), QStringLiteral("필수"));

    // The blanks around the number are dropped by the save: " N100 " is stored as N100.
    screen->textField(Field::employeeNo)->setText(QStringLiteral(" N100 "));
    screen->textField(Field::name)->setText(QStringLiteral("정다은"));
    screen->saveButton()->click();
    settle();
    EXPECT_NE(stack.top(), screen);
    ASSERT_EQ(cards->model()->rowCount(), 1);
    const Employee saved = cards->model()->employee(0);
    EXPECT_EQ(saved.employeeNo, QStringLiteral("N100"));
    EXPECT_EQ(hr.store()
                  .ops()
                  .auditLogs(QStringLiteral("employee"), QStringLiteral("EMPLOYEE_CREATE"))
                  .size(),
              1u);
    const EmployeeBundle bundle = hr.store().loadBundle(saved.id);
    ASSERT_TRUE(bundle.bank.has_value());
    EXPECT_EQ(bundle.bank->bankCode, QStringLiteral("088"));
    // Nobody typed a bank name or an account holder. The name follows from the code 088 that the
    // form starts with, and the holder is the employee's own name.
    EXPECT_EQ(bundle.bank->bankName, QStringLiteral("신한은행"));
    EXPECT_EQ(bundle.bank->accountHolder, QStringLiteral("정다은"));
}

TEST_F(EmployeeEditorTest, PersonalDataStayHiddenUntilShownAndAreKeptWhenSavedHidden) {
    const qint64 id = storeFullEmployee();
    EmployeeEditorScreen *screen = openEditor(id);
    // Opening a stored employee shows no personal data. It takes a click, and the same button
    // hides them again, changing its text each time.
    EXPECT_FALSE(screen->sensitiveShown());
    EXPECT_FALSE(screen->sensitiveSection()->isVisible());
    EXPECT_FALSE(screen->textField(Field::nationalId)->isVisible());
    EXPECT_EQ(screen->sensitiveButton()->text(), QStringLiteral("표시"));
    screen->sensitiveButton()->click();
    settle();
    EXPECT_TRUE(screen->textField(Field::nationalId)->isVisible());
    EXPECT_EQ(screen->textField(Field::nationalId)->text(), QStringLiteral("900405-1234567"));
    EXPECT_EQ(screen->sensitiveButton()->text(), QStringLiteral("숨기기"));
    screen->sensitiveButton()->click();
    settle();
    EXPECT_FALSE(screen->sensitiveSection()->isVisible());

    // Saved while hidden, after a change to the operations record only.
    screen->textField(Field::jobTitle)->setText(QStringLiteral("회계"));
    screen->saveButton()->click();
    settle();
    ASSERT_NE(stack.top(), screen);
    // Read from the store again, so the checks see what was written. Hidden inputs must not be
    // taken for emptied ones: every part that was stored has to survive the save.
    const EmployeeBundle after = hr.store().loadBundle(id);
    EXPECT_EQ(after.employee.jobTitle, QStringLiteral("회계"));
    EXPECT_EQ(after.identity->nationalId, QStringLiteral("900405-1234567"));
    EXPECT_EQ(after.identity->gender, QStringLiteral("F"));
    EXPECT_EQ(after.contact->mobile, QStringLiteral("010-1234-5678"));
    EXPECT_EQ(after.bank->accountNo, QStringLiteral("110-22-333"));
    EXPECT_EQ(after.salary->baseSalary, 3200000);
    // The first save counts as a creation, so just the save made in the form is found here.
    EXPECT_EQ(hr.store()
                  .ops()
                  .auditLogs(QStringLiteral("employee"), QStringLiteral("EMPLOYEE_UPDATE"))
                  .size(),
              1u);
}

TEST_F(EmployeeEditorTest, AnEditKeepsTheStoredValuesOfFieldsTheFormDoesNotShow) {
    const qint64 id = storeFullEmployee();
    EmployeeEditorScreen *screen = openEditor(id);
    screen->textField(Field::name)->setText(QStringLiteral("김민준2"));
    screen->saveButton()->click();
    settle();
    const EmployeeBundle after = hr.store().loadBundle(id);
    EXPECT_EQ(after.employee.name, QStringLiteral("김민준2"));
    EXPECT_EQ(after.employee.probationEndDate, QStringLiteral("2024-04-01"));
    // A new form starts with 40 hours. A stored 35 would reveal a save that writes the starting
    // value in place of the employee's own.
    EXPECT_DOUBLE_EQ(after.employee.weeklyWorkHours, 35);
    EXPECT_EQ(after.contact->phone, QStringLiteral("02-555-0101"));
    EXPECT_EQ(after.identity->alienRegNo, QStringLiteral("A-77"));
    EXPECT_EQ(after.identity->passportNo, QStringLiteral("M1234567"));
    EXPECT_EQ(after.identity->nationality, QStringLiteral("US"));
}

TEST_F(EmployeeEditorTest, AnEmptyBankCodeShowsNoBankAndIsSavedEmpty) {
    const qint64 id = insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
    hr.reload();
    EmployeeEditorScreen *screen = openEditor(id);
    // A new form starts on bank 088, and that choice must not slip in for a stored employee
    // without a bank. An index of -1 means that nothing is selected.
    EXPECT_EQ(screen->dropdown(Field::bank)->currentIndex(), -1);
    screen->saveButton()->click();
    settle();
    const EmployeeBundle after = hr.store().loadBundle(id);
    // The save writes a bank part even when no bank is chosen, with the code and the name both
    // empty.
    ASSERT_TRUE(after.bank.has_value());
    EXPECT_EQ(after.bank->bankCode, QString());
    EXPECT_EQ(after.bank->bankName, QString());
}

TEST_F(EmployeeEditorTest, ARefusedSaveReportsAndKeepsTheTypedInput) {
    insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    hr.reload();
    EmployeeEditorScreen *screen = openEditor();
    // This number is already taken. The form cannot tell by its own required fields, so the
    // refusal comes from the store while saving.
    screen->textField(Field::employeeNo)->setText(QStringLiteral("E001"));
    screen->textField(Field::name)->setText(QStringLiteral("중복사번"));
    screen->textField(Field::jobTitle)->setText(QStringLiteral("영업"));
    screen->saveButton()->click();
    settle();
    EXPECT_TRUE(isOpen(screen));
    // The text in the brackets comes from the failure itself, so just the words around it are
    // compared.
    EXPECT_TRUE(message().startsWith(QStringLiteral("처리에 실패했습니다. (")))
        << message().toStdString();
    EXPECT_TRUE(message().endsWith(QStringLiteral(")")));
    EXPECT_EQ(screen->textField(Field::name)->text(), QStringLiteral("중복사번"));
    EXPECT_EQ(screen->textField(Field::jobTitle)->text(), QStringLiteral("영업"));
    // The refused save must not have left a second employee behind.
    EXPECT_EQ(hr.employees().size(), 1u);
}

// A date that is not required but holds no real day stops the save as a required one does.
TEST_F(EmployeeEditorTest, ABirthDateThatIsNoDayStopsTheSave) {
    EmployeeEditorScreen *screen = openEditor();
    screen->textField(Field::employeeNo)->setText(QStringLiteral("N200"));
    screen->textField(Field::name)->setText(QStringLiteral("한여름"));
    // The birth date belongs to the personal data, which have to be shown before anything can be
    // typed there.
    screen->sensitiveButton()->click();
    settle();
    QLineEdit *birth = screen->dateField(Field::birthDate)->lineEdit();
    // Emptied first, so that the typed characters do not mix with text the field may already hold.
    birth->clear();
    // Typed key by key and not set as a date, because a QDate could not carry 30 February in the
    // first place. The text has the right form but names no day.
    QTest::keyClicks(birth, QStringLiteral("2026-02-30"));
    screen->saveButton()->click();
    settle();
    EXPECT_TRUE(isOpen(screen));
    EXPECT_FALSE(screen->dateField(Field::birthDate)->error().isEmpty());
    // The wrong text stays in the field, where it can be corrected. Replacing it with a nearby day
    // would hide the mistake.
    EXPECT_EQ(birth->text(), QStringLiteral("2026-02-30"));
    EXPECT_TRUE(hr.employees().empty());

    birth->clear();
    // Eight digits without hyphens are accepted as well: 19850701 is stored as 1985-07-01. The
    // same form is used again, so the earlier error must not block this save.
    QTest::keyClicks(birth, QStringLiteral("19850701"));
    screen->saveButton()->click();
    settle();
    EXPECT_FALSE(isOpen(screen));
    ASSERT_EQ(hr.employees().size(), 1u);
    const EmployeeBundle bundle = hr.store().loadBundle(hr.employees().front().id);
    ASSERT_TRUE(bundle.identity.has_value());
    EXPECT_EQ(bundle.identity->birthDate, QStringLiteral("1985-07-01"));
}

TEST_F(EmployeeEditorTest, SingleParentAndFemaleHouseholderExcludeEachOther) {
    EmployeeEditorScreen *screen = openEditor();
    QCheckBox *single = screen->toggle(Field::singleParent);
    QCheckBox *female = screen->toggle(Field::femaleHouseholder);
    // Checked first so that checking the other one has something to undo. The same is then tried
    // in the opposite direction.
    female->setChecked(true);
    single->setChecked(true);
    EXPECT_FALSE(female->isChecked());
    female->setChecked(true);
    EXPECT_FALSE(single->isChecked());
    // Unchecking one does not check the other. Both may be off, they just cannot both be on.
    female->setChecked(false);
    EXPECT_FALSE(single->isChecked());
}

// A fixed day would be taken by whoever does not look; today is the likeliest, and the saved
// employee carries it.
TEST_F(EmployeeEditorTest, ANewEmployeesHireDateStartsOnToday) {
    stack.resize(1366, 768);
    const QString today = DateField::format(QDate::currentDate());
    EmployeeEditorScreen *screen = openEditor();
    // Nothing has been picked yet, so this is what the form fills in by itself.
    EXPECT_EQ(screen->dateField(Field::hireDate)->text(), today);
    screen->textField(Field::employeeNo)->setText(QStringLiteral("N200"));
    screen->textField(Field::name)->setText(QStringLiteral("한지우"));
    screen->saveButton()->click();
    settle();
    ASSERT_EQ(hr.employees().size(), 1u);
    EXPECT_EQ(hr.employees().front().hireDate, today);
    // A stored employee keeps the hire date on file.
    EmployeeEditorScreen *stored = openEditor(hr.employees().front().id);
    EXPECT_EQ(stored->dateField(Field::hireDate)->text(), today);
}

// One way of leaving the year box. The name also becomes part of the test's name and of the
// picture's file name, so it has to be unique and made of letters, digits or underscores.
struct YearBoxExit {
    const char *name;
    // Leaves the year box of the calendar the way an operator does.
    std::function<void(QSpinBox *, QCalendarWidget *)> leave;
};

// GoogleTest finds this function by the type of its argument and uses it to print the parameter.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const YearBoxExit &exit, std::ostream *out) { *out << exit.name; }

class YearBoxTest : public EmployeeEditorTest, public ::testing::WithParamInterface<YearBoxExit> {};

// The box's year is read back as a number: it once read "2024년" as 0 and jumped to 1900년 1월,
// and Enter pressed 확인 with the old page.
TEST_P(YearBoxTest, ATypedYearIsShownWhenTheBoxIsLeftAndConfirmedAsShown) {
    stack.resize(1366, 768);
    EmployeeEditorScreen *screen = openEditor();
    DateField *hire = screen->dateField(Field::hireDate);
    // Just the year is changed later, so the 5th of March has to survive. The year differs from
    // the one typed, or nothing would prove that the calendar moved.
    hire->pick(QDate(2026, 3, 5));
    // Filled in while the dialog is open and checked after it has closed. The starting values are
    // chosen to fail: if the dialog never appeared, the year would be 0, the box open and the
    // dialog closed.
    struct Seen {
        int year = 0;
        int month = 0;
        QString button;
        bool boxOpen = true;
        bool dialogOpen = false;
        QDate selected;
    } seen;
    // Has to be set up before the picker is opened, because openPicker() returns only after the
    // dialog has closed.
    whenModalShown([&seen](QWidget *modal) {
        // A widget can have the focus only in the active window, and both the focus check and the
        // typed keys depend on it.
        QApplication::setActiveWindow(modal);
        auto *calendar = modal->findChild<QCalendarWidget *>();
        // The names beginning with qt_calendar_ are given by Qt to the inner widgets of
        // QCalendarWidget. They are not part of its public interface, so each lookup is checked
        // for null below.
        auto *button = modal->findChild<QToolButton *>(QStringLiteral("qt_calendar_yearbutton"));
        auto *box = modal->findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit"));
        auto *confirm = modal->findChild<QPushButton *>(QStringLiteral("confirmButton"));
        // A fatal assertion would leave the callback with the dialog still open, and openPicker()
        // would wait for ever. So the failure is recorded and the dialog closed by hand.
        if (!calendar || !button || !box || !confirm) {
            ADD_FAILURE() << "no calendar with a year box";
            static_cast<QDialog *>(modal)->reject();
            return;
        }
        // The click exchanges the button for the year box. The events are processed so that the
        // box is visible and has the focus before anything is typed.
        button->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(box->hasFocus());
        // Selects the old year so that the typed digits replace it. Otherwise they would be added
        // to 2026.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("2024"));
        GetParam().leave(box, calendar);
        QCoreApplication::processEvents();
        // The values are matched to the members of Seen by position, so the order here has to
        // follow the order there.
        seen = {calendar->yearShown(), calendar->monthShown(), button->text(),
                box->isVisible(),      modal->isVisible(),     calendar->selectedDate()};
        // If leaving the box has closed the dialog, there is nothing left to confirm. The
        // dialogOpen check below then reports it.
        if (modal->isVisible()) {
            testsupport::savePicture(
                modal->grab().toImage(),
                QStringLiteral("year-box-left-by-%1.png").arg(QString::fromLatin1(GetParam().name)),
                modal->size());
            confirm->click();
        }
    });
    hire->openPicker();
    EXPECT_EQ(seen.year, 2024);
    EXPECT_EQ(seen.month, 3);
    EXPECT_EQ(seen.button, QStringLiteral("2024년"));
    EXPECT_FALSE(seen.boxOpen);
    EXPECT_TRUE(seen.dialogOpen) << "leaving the year box closed the calendar";
    // The same day is expected for all three exits. The click into the day grid too must only end
    // the typing and not pick the day under the pointer.
    EXPECT_EQ(seen.selected, QDate(2024, 3, 5));
    // What the calendar showed is what the field receives: 2026-03-05 has become 2024-03-05.
    EXPECT_EQ(hire->text(), QStringLiteral("2024-03-05"));
}

// Runs the test once for each exit. The last argument takes the test's suffix from the name of the
// parameter, so a failure names the exit and not a number.
INSTANTIATE_TEST_SUITE_P(
    Exits, YearBoxTest,
    ::testing::Values(
        YearBoxExit{"Tab",
                    [](QSpinBox *box, QCalendarWidget *) { QTest::keyClick(box, Qt::Key_Tab); }},
        YearBoxExit{"Click",
                    [](QSpinBox *, QCalendarWidget *calendar) {
                        auto *days = calendar->findChild<QAbstractItemView *>(
                            QStringLiteral("qt_calendar_calendarview"));
                        // A fatal assertion is allowed here because the lambda returns nothing. It
                        // ends the lambda only, and the test goes on to its own checks.
                        ASSERT_NE(days, nullptr);
                        // Item views receive the mouse on their viewport, so the click is sent
                        // there and not to the view.
                        QTest::mouseClick(days->viewport(), Qt::LeftButton, {},
                                          days->viewport()->rect().center());
                    }},
        YearBoxExit{"Enter", [](QSpinBox *box,
                                QCalendarWidget *) { QTest::keyClick(box, Qt::Key_Return); }}),
    [](const ::testing::TestParamInfo<YearBoxExit> &info) { return std::string(info.param.name); });

TEST_F(EmployeeEditorTest, ResignedWithoutADateStoresTodayAndOtherStatusesNone) {
    const qint64 id = insertEmployee(QStringLiteral("E003"), QStringLiteral("최예린"));
    hr.reload();
    EmployeeEditorScreen *screen = openEditor(id);
    // The screen asks this function for the current day. Replacing it after opening is early
    // enough, since the day is needed when the form is saved, and it gives a date that can be
    // compared.
    screen->today = [] { return QDate(2025, 6, 30); };
    QComboBox *status = screen->dropdown(Field::employmentStatus);
    EXPECT_FALSE(screen->dateField(Field::resignDate)->isVisible());
    // findData turns the code into its position, so the test does not depend on the order of the
    // choices.
    status->setCurrentIndex(status->findData(QStringLiteral("RESIGNED")));
    EXPECT_TRUE(screen->dateField(Field::resignDate)->isVisible());
    // No resign date was entered. The save has to put in the day from above, 2025-06-30, and not
    // refuse or store an empty date.
    screen->saveButton()->click();
    settle();
    EXPECT_EQ(hr.store().loadBundle(id).employee.resignDate, QStringLiteral("2025-06-30"));
}

// A first wage term starts with the employment, whether or not 계약 시작일 was ever on screen.
TEST_F(EmployeeEditorTest, AFirstWageTermStartsOnTheHireDate) {
    EmployeeEditorScreen *screen = openEditor();
    // Hire date and term start begin on the same day, today, and stay together until one of them
    // is picked by hand.
    EXPECT_EQ(screen->dateField(Field::salaryFrom)->text(),
              DateField::format(QDate::currentDate()));
    screen->dateField(Field::hireDate)->pick(QDate(2026, 11, 2));
    // The start has moved along with the hire date although the section with the wage term was
    // never opened.
    EXPECT_EQ(screen->dateField(Field::salaryFrom)->text(), QStringLiteral("2026-11-02"));
    screen->textField(Field::employeeNo)->setText(QStringLiteral("E010"));
    screen->textField(Field::name)->setText(QStringLiteral("이민준"));
    screen->textField(Field::baseSalary)->setText(QStringLiteral("3000000"));
    screen->saveButton()->click();
    settle();
    const qint64 id = hr.employees().front().id;
    // The typed base salary makes one term, and that term starts on the hire date and not on the
    // day of the save.
    ASSERT_EQ(hr.store().vault().salaryHistory(id).size(), 1);
    EXPECT_EQ(hr.store().vault().salaryHistory(id).front().effectiveFrom,
              QStringLiteral("2026-11-02"));

    // A day picked for the term stays when the hire date moves afterwards.
    EmployeeEditorScreen *other = openEditor();
    other->setSensitiveShown(true);
    other->dateField(Field::salaryFrom)->pick(QDate(2026, 12, 1));
    // Without the pick above, the start would now follow to 2026-11-16. Once it has been chosen by
    // hand it no longer moves.
    other->dateField(Field::hireDate)->pick(QDate(2026, 11, 16));
    EXPECT_EQ(other->dateField(Field::salaryFrom)->text(), QStringLiteral("2026-12-01"));

    // A stored employee without any term starts from its hire date too.
    const qint64 bare = insertEmployee(QStringLiteral("E011"), QStringLiteral("최라온"));
    hr.reload();
    // This is the hire date that insertEmployee gives its employees. The form was opened without
    // any change, so the start comes from the stored record.
    EXPECT_EQ(openEditor(bare)->dateField(Field::salaryFrom)->text(), QStringLiteral("2024-01-02"));
}

TEST_F(EmployeeEditorTest, ANewStartDateAloneCorrectsTheShownTerm) {
    const qint64 id = storeFullEmployee();
    // Written straight into the vault because the form has no input for the note. It serves to
    // show that the save changes the term and does not make a new one.
    hr.store().vault().db().exec(
        QStringLiteral("UPDATE pii_salary_terms SET note = '입사 계약' WHERE employee_id = ?"),
        {id});
    EmployeeEditorScreen *screen = openEditor(id);
    screen->setSensitiveShown(true);
    EXPECT_EQ(screen->dateField(Field::salaryFrom)->text(), QStringLiteral("2024-01-02"));
    // Earlier than the stored start of 2024-01-02, with the pay left as it was.
    screen->dateField(Field::salaryFrom)->pick(QDate(2023, 12, 18));
    screen->saveButton()->click();
    settle();
    const QList<SalaryTerm> history = hr.store().vault().salaryHistory(id);
    // Still a single term: the existing one was moved. Had the new date been taken for a new term,
    // there would be two of them.
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.front().effectiveFrom, QStringLiteral("2023-12-18"));
    EXPECT_EQ(history.front().baseSalary, 3200000);
    // What the form does not show stays with the term.
    EXPECT_EQ(history.front().note, QStringLiteral("입사 계약"));
}

// The week typed for a part-timer is what the pay and the working days are taken from.
TEST_F(EmployeeEditorTest, AWeekTypedForAPartTimerReachesThePayProfile) {
    EmployeeEditorScreen *screen = openEditor();
    EXPECT_EQ(screen->textField(Field::weeklyHours)->text(), QStringLiteral("40"));
    EXPECT_EQ(screen->textField(Field::weeklyDays)->text(), QStringLiteral("5"));
    screen->textField(Field::employeeNo)->setText(QStringLiteral("P001"));
    screen->textField(Field::name)->setText(QStringLiteral("한시우"));
    QComboBox *type = screen->dropdown(Field::employmentType);
    type->setCurrentIndex(type->findData(QStringLiteral("PART_TIME")));
    // findData gives -1 for a code that is not offered, which would leave the dropdown without a
    // selection and the rest of the test without meaning.
    ASSERT_GE(type->currentIndex(), 0);

    // A week that cannot be worked is refused under its field.
    const struct {
        const char *hours;
        const char *days;
        Field field;
        const char *message;
    } refused[] = {
        {"", "4", Field::weeklyHours, "필수"},
        {"0", "4", Field::weeklyHours, "0보다 큰 수를 넣으세요."},
        {"20", "8", Field::weeklyDays, "7일 이하로 넣으세요."},
    };
    // Each case breaks one of the two fields and names the one that has to show the error. An
    // empty week is missing, 0 hours is too little, and 8 days are more than a week has.
    for (const auto &r : refused) {
        SCOPED_TRACE(r.message);
        // Both fields are set every time, so a wrong value from the case before cannot cause the
        // error that is looked for.
        screen->textField(Field::weeklyHours)->setText(QString::fromUtf8(r.hours));
        screen->textField(Field::weeklyDays)->setText(QString::fromUtf8(r.days));
        screen->saveButton()->click();
        settle();
        EXPECT_TRUE(isOpen(screen));
        EXPECT_EQ(screen->frame(r.field)->error(), QString::fromUtf8(r.message));
    }

    screen->textField(Field::weeklyHours)->setText(QStringLiteral("20"));
    screen->textField(Field::weeklyDays)->setText(QStringLiteral("4"));
    screen->saveButton()->click();
    settle();
    ASSERT_FALSE(isOpen(screen));
    const qint64 id = hr.employees().front().id;
    const PayProfile profile = hr.store().ops().payProfile(id);
    EXPECT_EQ(profile.weeklyHours, 20);
    EXPECT_EQ(profile.weeklyDays, 4);
    // The hours are kept with the employee as well as in the pay profile, and one save has to
    // bring the same 20 to both.
    EXPECT_EQ(hr.store().loadBundle(id).employee.weeklyWorkHours, 20);

    // Shown again as saved, and kept by a save that changes something else.
    EmployeeEditorScreen *again = openEditor(id);
    EXPECT_EQ(again->textField(Field::weeklyHours)->text(), QStringLiteral("20"));
    EXPECT_EQ(again->textField(Field::weeklyDays)->text(), QStringLiteral("4"));
    again->textField(Field::jobTitle)->setText(QStringLiteral("매장"));
    again->saveButton()->click();
    settle();
    // A save for the job title alone must not put the week back to the starting value of 5 days.
    EXPECT_EQ(hr.store().ops().payProfile(id).weeklyDays, 4);
}

TEST_F(EmployeeEditorTest, ScreenshotsMaskedAndShown) {
    ScopedTheme theme(QStringLiteral("black"));
    hr.applySampleDataVisibility(true);
    EmployeeEditorScreen *screen = openEditor(hr.employees().front().id);
    auto *scroll = screen->findChild<QScrollArea *>();
    // Scrolled so that the personal-data section heads the view.
    const auto scrollToSection = [&] {
        // The position of the button is only right once the layout is finished, so pending events
        // are handled first.
        settle();
        // The position is taken in the coordinates of the scrolled content, with 16 pixels left
        // above. A button at 500 scrolls to 484. The scroll bar limits the value itself, so a
        // short form does no harm.
        scroll->verticalScrollBar()->setValue(
            screen->sensitiveButton()->mapTo(scroll->widget(), QPoint(0, 0)).y() - 16);
    };
    scrollToSection();
    saveShot(QStringLiteral("employee-form-masked-1280x720.png"));
    screen->setSensitiveShown(true);
    // Showing the section changes the height of the form, so the view is positioned again before
    // the second picture.
    scrollToSection();
    saveShot(QStringLiteral("employee-form-shown-1280x720.png"));
}

}  // namespace

namespace {

// Adds a way to store allowance types, which decide what the form can offer. The types are stored
// before the editor is opened.
class FixedAllowanceFormTest : public EmployeeEditorTest {
protected:
    void addType(const QString &code, const QString &name, bool fixed, bool active = true) {
        AllowanceType type;
        type.code = code;
        type.name = name;
        type.isFixed = fixed;
        type.isActive = active;
        ops().saveAllowanceType(type);
    }
};

TEST_F(FixedAllowanceFormTest, RowsAreEditedInTheFormAndWrittenByItsSave) {
    // Beside the stored fixed "POSITION"; the fixed "BASE", "MEAL" and "TRANSPORT" are made by the
    // calculation and never offered.
    addType(QStringLiteral("CAR"), QStringLiteral("차량유지비"), true);
    // GIFT is not fixed and OLD_FIXED is no longer active, so neither may be offered. Of the types
    // added here only CAR remains.
    addType(QStringLiteral("GIFT"), QStringLiteral("명절선물"), false);
    addType(QStringLiteral("OLD_FIXED"), QStringLiteral("폐지수당"), true, false);
    const qint64 id = storeFullEmployee();
    // Put into the vault directly, with a code for which there is no type. Such a row must neither
    // vanish from the form nor lose its code.
    store.vault().replaceFixedAllowances(id,
                                         {FixedAllowanceAmount{QStringLiteral("OLD_CODE"), 50000}});
    EmployeeEditorScreen *screen = openEditor(id);
    FixedAllowanceModel *model = screen->fixedAllowances()->model();
    ASSERT_EQ(model->rowCount(), 1);
    // A stored code that no fixed type has stays offered on its own row.
    const auto own = model->choices(0);
    EXPECT_EQ(own.back().first, QStringLiteral("OLD_CODE"));
    // The three choices are POSITION, CAR and the row's own code, which comes last.
    EXPECT_EQ(own.size(), 3u);

    // Each click takes the next type that no row uses yet. The first gives POSITION and the second
    // CAR, as the checks below show.
    screen->fixedAllowances()->addButton()->click();
    screen->fixedAllowances()->addButton()->click();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->index(1, 0).data(Qt::EditRole).toString(), QStringLiteral("POSITION"));
    EXPECT_EQ(model->index(2, 0).data(Qt::EditRole).toString(), QStringLiteral("CAR"));
    // Every fixed type is used: nothing more to add.
    screen->fixedAllowances()->addButton()->click();
    EXPECT_EQ(message(),
              QStringLiteral("추가할 고정 수당이 없습니다. 기준에서 고정 수당을 만드세요."));
    // The click that found nothing to add must leave the rows as they were and add no empty one.
    EXPECT_EQ(model->rowCount(), 3);
    // A row offers only the types no other row has.
    EXPECT_EQ(model->choices(1).size(), 1u);

    // Column 0 holds the type and column 1 the amount. Digits are accepted, but "3만" is not a
    // plain number, so setData returns false and the amount of that row stays at 0.
    EXPECT_TRUE(model->setData(model->index(1, 1), QStringLiteral("200000"), Qt::EditRole));
    EXPECT_FALSE(model->setData(model->index(2, 1), QStringLiteral("3만"), Qt::EditRole));
    // The remove button acts on the table's current row, so the row with the old code is made
    // current first. POSITION with 200,000 and CAR with 0 remain.
    screen->fixedAllowances()->table()->setCurrentIndex(model->index(0, 0));
    screen->fixedAllowances()->removeButton()->click();
    screen->saveButton()->click();
    settle();
    const QList<FixedAllowanceAmount> stored = hr.store().vault().fixedAllowances(id);
    // The row left at 0 is dropped by the store.
    ASSERT_EQ(stored.size(), 1);
    // The old code is gone as well: the save replaces the stored allowances with the rows of the
    // form and does not add to them.
    EXPECT_EQ(stored.front().typeCode, QStringLiteral("POSITION"));
    EXPECT_EQ(stored.front().monthlyAmount, 200000);
}

}  // namespace

namespace {

TEST_F(EmployeeEditorTest, AnEmployeeThatCannotBeReadIsNotEdited) {
    EmployeeEditorScreen *screen = openEditor(4242);
    // No employee has this id. Saving is switched off, since it would otherwise write an empty
    // form over nothing or create an employee that nobody asked for.
    EXPECT_FALSE(screen->saveButton()->isEnabled());
    // The message is there as soon as the form has opened, before anything is clicked.
    EXPECT_EQ(message(), QStringLiteral("사원을 찾을 수 없습니다."));
    EXPECT_TRUE(hr.employees().empty());
}

}  // namespace
