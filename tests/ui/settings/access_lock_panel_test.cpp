/*
 * Drives the access lock settings as an operator would, with clicks and typed passwords, and
 * compares the stored state, the message bar and the widgets afterwards. AccessLockPanelTest shows
 * the panel over the fixture's hr; the reaction to a password dialog is arranged before the click
 * that opens it. Changes made through hr also reach the panel, which may replace tiles and row
 * contents, so tests look widgets up again after a change. PasswordPromptTest covers the dialog by
 * itself, and a last test covers the capability labels.
 */
#include "settings_fixture.h"

#include "support/screen_picture.h"
#include "support/temp_home.h"
#include "ui/scoped_theme.h"

#include "db/sqlite_connection.h"
#include "services/access/access_lock.h"
#include "ui/settings/access_lock_panel.h"
#include "ui/components/access_password_dialog.h"
#include "ui/settings/expandable_row.h"
#include "ui/settings/lock_scope_list.h"
#include "ui/settings/password_tile.h"
#include "ui/settings/switch_row.h"
#include "ui/components/toggle_switch.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QCheckBox>
#include <QFrame>
#include <QStyle>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

// Longer than the four characters that 확인 demands, so the dialog accepts it and the panel gets to
// compare it.
const QString kAdminPassword = QStringLiteral("관리1234");

class AccessLockPanelTest : public SettingsTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the panel is built on the fixture's hr and window.
        SettingsTest::SetUp();
        panel = new AccessLockPanel(hr, &window);
        panel->resize(900, 600);
        panel->show();
    }

    // Answers the next password prompt: the texts typed, then "확인" (or Enter); records the title.
    void answerPrompt(const QString &password,
                      const std::optional<QString> &confirmation = std::nullopt) {
        // This only arranges the answer. The callback runs when the dialog opens later, so the
        // texts are captured by value; the caller's temporaries are gone by then. Two calls in a
        // row answer two successive prompts in the same order.
        whenModal<AccessPasswordDialog>(
            [this, password, confirmation](AccessPasswordDialog *dialog) {
                titles.append(dialog->windowTitle());
                type(dialog->passwordField(), password);
                // Left out when no confirmation was given, since a prompt that asks once has no
                // second entry to fill.
                if (confirmation) type(dialog->confirmField(), *confirmation);
                dialog->okButton()->click();
            });
    }
    // Records the title as well, so a test can tell a cancelled prompt from one that never opened.
    void cancelPrompt() {
        whenModal<AccessPasswordDialog>([this](AccessPasswordDialog *dialog) {
            titles.append(dialog->windowTitle());
            dialog->cancelButton()->click();
        });
    }
    // Goes straight to hr, past the panel's switch and its prompt, and stores kAdminPassword as
    // the administrator password that later prompts are checked against.
    void switchOn() { hr.enableAccessLock(kAdminPassword); }
    // Searches again on each call and gives null when there is no such tile. After a change, call
    // it again instead of keeping the old pointer.
    PasswordTile *tile(const QString &name) { return panel->findChild<PasswordTile *>(name); }
    // Clicks the folded row of the key in the positions' or employees' list, as the operator does.
    static void unfold(LockScopeList *list, const QString &key) {
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            // rows() and the model share one order, so the row found by its key also gives the
            // rectangle to click.
            if (list->rows()[static_cast<size_t>(row)].key == key) {
                const QRect at = list->visualRect(list->model()->index(row, 0));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
                return;
            }
        }
        // Records a failure but lets the test run on, so a caller that uses the opened row still
        // has to check it for null.
        ADD_FAILURE() << "no row " << key.toStdString();
    }
    bool hasSection(const char *name) {
        // findChild finds hidden children too, so false means that the card is gone from the panel
        // and not just out of sight.
        return panel->findChild<QFrame *>(QString::fromLatin1(name)) != nullptr;
    }

    // Owned by its Qt parent, which is the window until a test moves the panel elsewhere.
    AccessLockPanel *panel = nullptr;
    // Window titles of the prompts handled by the helpers, oldest first.
    QStringList titles;
};

TEST_F(AccessLockPanelTest, FirstSwitchOnChoosesTheAdministratorPasswordAndLocksTheDefaults) {
    EXPECT_FALSE(hasSection("lockedMenusCard"));
    // Too short, then two different ones: the prompt stays open with the reason each time.
    QStringList errors;
    // One callback covers three attempts, because a refused 확인 leaves the same dialog open: abc is
    // too short, abcd against abce differs, and abcd twice is accepted. Each error is read before
    // the next attempt can replace it.
    whenModal<AccessPasswordDialog>([&](AccessPasswordDialog *dialog) {
        titles.append(dialog->windowTitle());
        EXPECT_NE(dialog->confirmField(), nullptr);
        type(dialog->passwordField(), QStringLiteral("abc"));
        type(dialog->confirmField(), QStringLiteral("abc"));
        dialog->okButton()->click();
        errors.append(dialog->errorText());
        type(dialog->passwordField(), QStringLiteral("abcd"));
        type(dialog->confirmField(), QStringLiteral("abce"));
        dialog->okButton()->click();
        errors.append(dialog->errorText());
        EXPECT_TRUE(dialog->isVisible());
        // Only the second field is typed again; the first must still hold abcd from the refused
        // attempt.
        type(dialog->confirmField(), QStringLiteral("abcd"));
        dialog->okButton()->click();
    });
    QTest::mouseClick(panel->lockSwitch(), Qt::LeftButton);

    EXPECT_EQ(titles, QStringList{QStringLiteral("관리 비밀번호 설정")});
    EXPECT_EQ(errors, QStringList({QStringLiteral("비밀번호는 4자 이상이어야 합니다."),
                                   QStringLiteral("비밀번호가 서로 다릅니다.")}));
    // Asserted, because the checks of rows and cards below mean nothing while the lock is off.
    ASSERT_TRUE(hr.store().ops().accessLockEnabled());
    EXPECT_TRUE(ops().adminPasswordMatches(QStringLiteral("abcd")));
    for (const QString &capability : AccessLock::capabilities()) {
        // A capability outside these three is expected to start locked, so a new one must either
        // be locked by default or be added here.
        const bool lockedByDefault =
            !QStringList({"dashboard", "employees", "work"}).contains(capability);
        EXPECT_EQ(ops().isCapabilityLocked(capability), lockedByDefault)
            << capability.toStdString();
        auto *row = panel->findChild<SwitchRow *>(QStringLiteral("lockCap_") + capability);
        ASSERT_NE(row, nullptr);
        // The switch is held against the same expected value as the stored flag, so a row that
        // shows something else than the store fails.
        EXPECT_EQ(row->toggle()->isChecked(), lockedByDefault);
    }
    // The run that switched it on keeps the settings open.
    EXPECT_EQ(hr.unlockedCapabilities(), QSet<QString>{QStringLiteral("settings")});
    EXPECT_TRUE(panel->lockSwitch()->isChecked());
    for (const char *section :
         {"lockedMenusCard", "positionRightsCard", "employeeRightsCard", "passwordCard"}) {
        EXPECT_TRUE(hasSection(section)) << section;
    }
}

TEST_F(AccessLockPanelTest, ACancelledFirstPromptLeavesTheLockOff) {
    cancelPrompt();
    QTest::mouseClick(panel->lockSwitch(), Qt::LeftButton);
    EXPECT_EQ(titles, QStringList{QStringLiteral("관리 비밀번호 설정")});
    EXPECT_FALSE(hr.store().ops().accessLockEnabled());
    // The click landed on the switch itself, so a cancel has to leave it showing off, in step with
    // the store.
    EXPECT_FALSE(panel->lockSwitch()->isChecked());
    // A cancel is not a failure and leaves no message.
    EXPECT_EQ(message(), QString());
}

TEST_F(AccessLockPanelTest, SwitchingOffNeedsTheAdministratorPasswordAndOnAgainAsksNothing) {
    switchOn();
    // Long enough to pass the dialog's length check, so the refusal comes from the comparison with
    // the stored password.
    answerPrompt(QStringLiteral("틀린비밀번호"));
    QTest::mouseClick(panel->lockSwitch(), Qt::LeftButton);
    EXPECT_EQ(titles, QStringList{QStringLiteral("기능 잠금 끄기")});
    EXPECT_EQ(message(), QStringLiteral("관리 비밀번호가 올바르지 않습니다."));
    EXPECT_TRUE(hr.store().ops().accessLockEnabled());
    EXPECT_TRUE(panel->lockSwitch()->isChecked());

    // The first answer was used up by the refused attempt, so the retry needs its own.
    answerPrompt(kAdminPassword);
    QTest::mouseClick(panel->lockSwitch(), Qt::LeftButton);
    EXPECT_FALSE(hr.store().ops().accessLockEnabled());
    EXPECT_FALSE(hasSection("lockedMenusCard"));

    // The stored password stays the key: no prompt the second time.
    QStringList unexpected;
    // Arranged before the click; a dialog that opened all the same would be noted in the list, so
    // an empty list means that nothing was asked.
    refuseModals(unexpected);
    QTest::mouseClick(panel->lockSwitch(), Qt::LeftButton);
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(',').toStdString();
    EXPECT_TRUE(hr.store().ops().accessLockEnabled());
}

TEST_F(AccessLockPanelTest, TheAdministratorPasswordIsDeletedOrChangedOnlyWithItself) {
    switchOn();
    answerPrompt(QStringLiteral("아무거나1"));
    tile(QStringLiteral("password_ADMIN"))->deleteButton()->click();
    EXPECT_EQ(message(), QStringLiteral("관리 비밀번호가 올바르지 않습니다."));
    EXPECT_TRUE(ops().hasAccessPassword(QStringLiteral("ADMIN")));

    // A wrong current password ends the change before a new one is asked for.
    answerPrompt(QStringLiteral("아무거나1"));
    // One click can lead to two prompts. The last title is still that of the check on the current
    // password, so the change ended there and the stored password stayed.
    tile(QStringLiteral("password_ADMIN"))->setButton()->click();
    EXPECT_EQ(titles.last(), QStringLiteral("관리 비밀번호 확인"));
    EXPECT_TRUE(ops().adminPasswordMatches(kAdminPassword));

    // The answers are queued in the order of the prompts: the current password once, then the new
    // one with its confirmation.
    answerPrompt(kAdminPassword);
    answerPrompt(QStringLiteral("새관리번호"), QStringLiteral("새관리번호"));
    tile(QStringLiteral("password_ADMIN"))->setButton()->click();
    EXPECT_EQ(titles.last(), QStringLiteral("비밀번호 지정"));
    EXPECT_TRUE(ops().adminPasswordMatches(QStringLiteral("새관리번호")));

    answerPrompt(QStringLiteral("새관리번호"));
    tile(QStringLiteral("password_ADMIN"))->deleteButton()->click();
    EXPECT_EQ(titles.last(), QStringLiteral("관리 비밀번호 삭제"));
    EXPECT_FALSE(ops().hasAccessPassword(QStringLiteral("ADMIN")));
    // Deleting the administrator password does not switch the lock off.
    EXPECT_TRUE(hr.store().ops().accessLockEnabled());
    // The tile is looked up again; with nothing stored it offers no delete button.
    EXPECT_EQ(tile(QStringLiteral("password_ADMIN"))->deleteButton(), nullptr);
}

TEST_F(AccessLockPanelTest, OtherPasswordsAreSetAndDeletedFromTheirTiles) {
    switchOn();
    PasswordTile *payroll = tile(QStringLiteral("password_CAP_payroll"));
    ASSERT_NE(payroll, nullptr);
    EXPECT_EQ(payroll->title(), QStringLiteral("급여 비밀번호"));
    EXPECT_EQ(payroll->subtitle(), QStringLiteral("이 메뉴만 엽니다."));
    EXPECT_EQ(payroll->setButton()->text(), QStringLiteral("지정"));

    // One prompt is enough here: a screen's password is set without asking for the administrator's
    // first.
    answerPrompt(QStringLiteral("급여열쇠"), QStringLiteral("급여열쇠"));
    payroll->setButton()->click();
    EXPECT_TRUE(ops().hasAccessPassword(QStringLiteral("CAP"), QStringLiteral("payroll")));
    // Storing the password changes what the tile shows, so the tile is looked up again instead of
    // trusting the earlier pointer.
    payroll = tile(QStringLiteral("password_CAP_payroll"));
    EXPECT_EQ(payroll->subtitle(), QStringLiteral("이 메뉴만 엽니다. · 지정됨"));
    EXPECT_EQ(payroll->setButton()->text(), QStringLiteral("바꾸기"));

    // No question for a screen's own password.
    QStringList unexpected;
    refuseModals(unexpected);
    payroll->deleteButton()->click();
    EXPECT_TRUE(unexpected.isEmpty());
    EXPECT_FALSE(ops().hasAccessPassword(QStringLiteral("CAP"), QStringLiteral("payroll")));
}

TEST_F(AccessLockPanelTest, ResetNeedsTheStoredAdministratorPassword) {
    switchOn();
    // The dashboard is open by default, so locking it gives the reset something to undo.
    hr.setCapabilityLocked(QStringLiteral("dashboard"), true);
    answerPrompt(QStringLiteral("틀린비밀번호"));
    panel->resetButton()->click();
    EXPECT_EQ(titles, QStringList{QStringLiteral("기능 잠금 초기화")});
    EXPECT_EQ(message(), QStringLiteral("관리 비밀번호가 올바르지 않습니다."));
    // A refused reset must leave everything as it was, the lock included.
    EXPECT_TRUE(hr.store().ops().accessLockEnabled());

    answerPrompt(kAdminPassword);
    panel->resetButton()->click();
    EXPECT_FALSE(hr.store().ops().accessLockEnabled());
    EXPECT_FALSE(ops().hasAccessPassword(QStringLiteral("ADMIN")));
    // The lock is off by now, so the stored flag itself is read to see that the change made above
    // was undone too.
    EXPECT_FALSE(ops().accessLock().capabilityLockFlag(QStringLiteral("dashboard")));
}

TEST_F(AccessLockPanelTest, EmployeeModesAndPositionGrantsAreStoredFromTheUnfoldedRows) {
    const qint64 employee = addEmployee(QStringLiteral("E100"), QStringLiteral("박직원"));
    // The resigned employee is there to be left out: the list below must hold one row, not two.
    addEmployee(QStringLiteral("E101"), QStringLiteral("퇴사자"), QStringLiteral("RESIGNED"));
    switchOn();
    // Only the active employee is listed; no row is a widget until it is unfolded.
    LockScopeList *employees = panel->employeeList();
    ASSERT_EQ(employees->rows().size(), 1u);
    const QString key = QStringLiteral("employee_%1").arg(employee);
    EXPECT_EQ(employees->rows().front().key, key);
    EXPECT_EQ(panel->findChild<ExpandableRow *>(key), nullptr);
    unfold(employees, key);
    auto *row = employees->openRow(key);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->header()->text(),
              QStringLiteral("박직원\nE100 · ") + hr.positions().front().name);
    ASSERT_TRUE(row->isExpanded());
    EXPECT_TRUE(panel->expandedRows().contains(key));

    // Looks the row up on each call, because a click on a choice rebuilds the contents and would
    // leave a kept button pointer dangling. Gives null when the row is folded or has no such
    // button.
    const auto chip = [&](const char *name) {
        auto *open = panel->findChild<ExpandableRow *>(key);
        return open && open->body()
                   ? open->body()->findChild<QPushButton *>(QString::fromLatin1(name))
                   : nullptr;
    };
    ASSERT_NE(chip("mode_payroll_0"), nullptr);
    EXPECT_TRUE(chip("mode_payroll_0")->isChecked());  // no stored choice: follows the position
    // The number at the end of the name selects the state: 1 stores a permission, 2 stores a
    // refusal, and 0 removes the stored choice.
    chip("mode_payroll_1")->click();
    EXPECT_EQ(ops().employeeCapOverride(employee, QStringLiteral("payroll")),
              std::optional<bool>(true));
    // The rebuilt panel keeps the row open and shows the stored choice.
    ASSERT_NE(chip("mode_payroll_1"), nullptr);
    EXPECT_TRUE(chip("mode_payroll_1")->isChecked());
    chip("mode_payroll_2")->click();
    EXPECT_EQ(ops().employeeCapOverride(employee, QStringLiteral("payroll")),
              std::optional<bool>(false));
    chip("mode_payroll_0")->click();
    // nullopt and not false: the employee follows the position again instead of keeping a refusal.
    EXPECT_EQ(ops().employeeCapOverride(employee, QStringLiteral("payroll")), std::nullopt);

    const Position &position = hr.positions().front();
    const QString positionKey = QStringLiteral("position_%1").arg(position.id);
    unfold(panel->positionList(), positionKey);
    auto *positionRow = panel->positionList()->openRow(positionKey);
    ASSERT_NE(positionRow, nullptr);
    // The position's name, never its code.
    EXPECT_EQ(positionRow->header()->text(), position.name);
    auto *grant = positionRow->body()->findChild<QCheckBox *>(QStringLiteral("grant_master"));
    ASSERT_NE(grant, nullptr);
    EXPECT_EQ(grant->text(), QStringLiteral("기준"));
    grant->click();
    // The click toggles the box, so this also relies on the position not having the right
    // beforehand.
    EXPECT_TRUE(ops().positionCapAllowed(position.id, QStringLiteral("master")));
}

TEST_F(AccessLockPanelTest, ANotificationChangesRowsInPlaceAndKeepsTheScrollAndTheOpenRows) {
    std::vector<qint64> ids;
    for (int i = 0; i < 40; ++i) {
        // The padded numbers run from E000 to E039, which keeps text order equal to insertion
        // order. The checks on rows 5 and 6 below rely on ids[5] standing in row 5.
        ids.push_back(insertEmployee(QStringLiteral("E%1").arg(i, 3, 10, QLatin1Char('0')),
                                     QStringLiteral("사원%1").arg(i)));
    }
    // The employees were inserted without telling hr, so this one reload brings in all forty
    // before the panel is examined.
    hr.reload();
    switchOn();
    QScrollArea page(&window);
    page.setWidgetResizable(true);
    // Taken from the window first, then handed to the scroll area, which becomes its owner. The
    // panel is therefore deleted with page at the end of this test.
    panel->setParent(nullptr);
    page.setWidget(panel);
    page.resize(900, 600);
    page.show();
    QCoreApplication::processEvents();
    LockScopeList *employees = panel->employeeList();
    ASSERT_EQ(employees->rows().size(), 40u);
    const QString key = QStringLiteral("employee_%1").arg(ids[30]);
    unfold(employees, key);
    QCoreApplication::processEvents();
    // Halfway down, so that a jump to either end would change the value.
    page.verticalScrollBar()->setValue(page.verticalScrollBar()->maximum() / 2);
    const int scrolled = page.verticalScrollBar()->value();
    // At 0 the later comparison would pass even if the scroll position had been reset.
    ASSERT_GT(scrolled, 0);
    // The address is kept on purpose: finding the same pointer later proves that the widget
    // survived, where an equal looking row could have been rebuilt.
    ExpandableRow *open = employees->openRow(key);
    ASSERT_NE(open, nullptr);

    // Two changes of different kinds, one to a menu and one to employee 5, while employee 30 is
    // unfolded. The affected rows must be refreshed without touching the open one.
    hr.setCapabilityLocked(QStringLiteral("work"), true);
    hr.setAccessPassword(QStringLiteral("사원열쇠"), QString::number(ids[5]),
                         QStringLiteral("EMPLOYEE"));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->employeeList(), employees);
    EXPECT_EQ(employees->openRow(key), open);
    EXPECT_EQ(page.verticalScrollBar()->value(), scrolled);
    EXPECT_TRUE(
        panel->findChild<SwitchRow *>(QStringLiteral("lockCap_work"))->toggle()->isChecked());
    EXPECT_TRUE(employees->rows()[5].subtitle.endsWith(QStringLiteral("비밀번호 지정됨")));
    EXPECT_FALSE(employees->rows()[6].subtitle.contains(QStringLiteral("비밀번호")));
    // Only unfolded rows are widgets.
    EXPECT_EQ(panel->findChildren<ExpandableRow *>().size(), 1);
}

TEST_F(AccessLockPanelTest, AScreenshotOfTheRightsWithOneEmployeeUnfolded) {
    // Held until the end of the test, because the picture is painted late in it.
    const ScopedTheme look(QStringLiteral("white"));
    std::vector<qint64> ids;
    for (int i = 0; i < 6; ++i) {
        ids.push_back(insertEmployee(
            QStringLiteral("E%1").arg(i + 1, 3, 10, QLatin1Char('0')),
            QStringList{"김민준", "이서연", "박지호", "최수아", "정하준", "강지유"}[i]));
    }
    hr.reload();
    switchOn();
    // The employee who gets a password is the one unfolded below, so the picture shows both on one
    // row.
    hr.setAccessPassword(QStringLiteral("사원열쇠"), QString::number(ids[1]),
                         QStringLiteral("EMPLOYEE"));
    unfold(panel->employeeList(), QStringLiteral("employee_%1").arg(ids[1]));
    QCoreApplication::processEvents();
    // The unfolded row makes the panel taller. Events run first so that sizeHint() counts it, and
    // once more after the resize so that the layout is in place for the picture.
    panel->resize(900, panel->sizeHint().height());
    QCoreApplication::processEvents();
    // An empty path means that the picture was not written.
    EXPECT_FALSE(testsupport::savePicture(*panel, QStringLiteral("access-lock-panel.png"),
                                          QSize(900, panel->sizeHint().height()))
                     .isEmpty());
    // The list takes its full height inside the panel, so none of its rows is cut off in the
    // picture.
    EXPECT_EQ(panel->employeeList()->height(), panel->employeeList()->sizeHint().height());
    for (const char *name : {"김민준", "강지유"})
        testsupport::expectVisibleText(*panel, QString::fromUtf8(name));
}

TEST_F(AccessLockPanelTest, WithoutPositionsOrActiveEmployeesTheCardsSaySo) {
    for (const Position &position : hr.positions()) {
        // Written past hr, which keeps its old positions until reload(), so the loop can walk them
        // while the table changes.
        ops().db().exec(QStringLiteral("UPDATE positions SET is_active = 0 WHERE id = ?"),
                        {position.id});
    }
    hr.reload();
    ASSERT_TRUE(hr.positions().empty());
    switchOn();
    QStringList texts;
    for (QLabel *label : panel->findChildren<QLabel *>()) {
        // Asks whether the label would show whenever the panel does, which leaves out texts hidden
        // inside it.
        if (label->isVisibleTo(panel)) texts.append(label->text());
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("등록된 직급이 없습니다.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("재직 사원이 없습니다.")));
    for (PasswordTile *tile : panel->findChildren<PasswordTile *>()) {
        if (!tile->isVisibleTo(panel)) continue;
        // With no position and no active employee there must be no password tile for one either.
        EXPECT_FALSE(tile->objectName().startsWith(QStringLiteral("password_POSITION_")));
        EXPECT_FALSE(tile->objectName().startsWith(QStringLiteral("password_EMPLOYEE_")));
    }
}

// ---- The prompt ---------------------------------------------------------------------------------

class PasswordPromptTest : public SettingsTest {
protected:
    // Arranges act, then opens the prompt and waits for it. act has to close the dialog, by
    // confirming or rejecting, or the call does not return. Gives the entry, or nullopt after a
    // reject.
    std::optional<QString> ask(bool confirm,
                               const std::function<void(AccessPasswordDialog *)> &act) {
        whenModal<AccessPasswordDialog>([act](AccessPasswordDialog *dialog) { act(dialog); });
        return promptAccessPassword(&window, QStringLiteral("제목"), confirm,
                                    QStringLiteral("안내"));
    }
};

TEST_F(PasswordPromptTest, EnterHandsOverAnyEntryOutsideConfirmMode) {
    // Enter skips the length check, so three characters are handed over as they are. An untouched
    // field gives an empty string, which is not the nullopt of a cancel.
    EXPECT_EQ(ask(false,
                  [](AccessPasswordDialog *d) {
                      type(d->passwordField(), QStringLiteral("abc"));
                      QTest::keyClick(d->passwordField(), Qt::Key_Return);
                  }),
              std::optional<QString>(QStringLiteral("abc")));
    EXPECT_EQ(
        ask(false,
            [](AccessPasswordDialog *d) { QTest::keyClick(d->passwordField(), Qt::Key_Return); }),
        std::optional<QString>(QString()));
    // "확인" checks the length.
    QString error;
    EXPECT_EQ(ask(false,
                  [&](AccessPasswordDialog *d) {
                      type(d->passwordField(), QStringLiteral("abc"));
                      d->okButton()->click();
                      // Read while the dialog is still there. The refusal keeps it open, so
                      // reject() is needed to end the prompt.
                      error = d->errorText();
                      d->reject();
                  }),
              std::nullopt);
    EXPECT_EQ(error, QStringLiteral("비밀번호는 4자 이상이어야 합니다."));
}

TEST_F(PasswordPromptTest, ConfirmModeIgnoresEnterAndKeepsBlanks) {
    bool stillOpen = false;
    const std::optional<QString> result = ask(true, [&](AccessPasswordDialog *d) {
        type(d->passwordField(), QStringLiteral(" ab cd "));
        type(d->confirmField(), QStringLiteral(" ab cd "));
        // Return on the main keys and Enter on the keypad are separate key codes; in confirm mode
        // neither may close the dialog, whichever field has it.
        QTest::keyClick(d->passwordField(), Qt::Key_Return);
        QTest::keyClick(d->confirmField(), Qt::Key_Enter);
        // Taken before 확인 closes the dialog, and checked after the prompt has returned.
        stillOpen = d->isVisible();
        d->okButton()->click();
    });
    EXPECT_TRUE(stillOpen);
    // The blanks at both ends and in the middle survive, so the entry is not trimmed.
    EXPECT_EQ(result, std::optional<QString>(QStringLiteral(" ab cd ")));
}

TEST_F(PasswordPromptTest, TheEyeShowsAndHidesBothFields) {
    QString hiddenGlyph;
    ask(true, [&](AccessPasswordDialog *d) {
        EXPECT_EQ(d->passwordField()->echoMode(), QLineEdit::Password);
        // Asked of the style the field really uses, and copied into a string because the dialog is
        // gone once ask returns.
        hiddenGlyph = QString(QChar(d->passwordField()->style()->styleHint(
            QStyle::SH_LineEdit_PasswordCharacter, nullptr, d->passwordField())));
        // One button serves both fields, so the confirmation is checked along with the password in
        // each direction.
        d->eyeButton()->click();
        EXPECT_EQ(d->passwordField()->echoMode(), QLineEdit::Normal);
        EXPECT_EQ(d->confirmField()->echoMode(), QLineEdit::Normal);
        d->eyeButton()->click();
        EXPECT_EQ(d->confirmField()->echoMode(), QLineEdit::Password);
        d->reject();
    });
    EXPECT_EQ(hiddenGlyph, QStringLiteral("•"));
}

TEST(AccessLockLabels, KnownCapabilitiesHaveLabelsAndOthersStayAsGiven) {
    EXPECT_EQ(AccessLock::capabilities().size(), 8);
    EXPECT_EQ(AccessLock::label(QStringLiteral("leave_approve")), QStringLiteral("휴가 허락"));
    EXPECT_EQ(AccessLock::label(QStringLiteral("settings")), QStringLiteral("설정"));
    // An identifier without a label is given back unchanged instead of as an empty text.
    EXPECT_EQ(AccessLock::label(QStringLiteral("orgchart")), QStringLiteral("orgchart"));
    // Matching minds the case: payroll is a capability, Payroll is not, so it stays as given.
    EXPECT_EQ(AccessLock::label(QStringLiteral("Payroll")), QStringLiteral("Payroll"));
}

}  // namespace
