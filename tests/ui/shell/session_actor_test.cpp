/*
 * Plays through the dialog that asks who is working, both as a required prompt and as an optional
 * one, and checks the account that the session ends up with. Each answer is set up with
 * whenModalOf() before promptSessionActor() is called, because that call returns only after the
 * dialogs are closed. Results are then read from the store, where setSessionActorName() has put
 * the accounts that the dialog offers.
 */
#include "shell_fixture.h"

#include "ui/components/input_frame.h"
#include "ui/components/message_bar.h"
#include "ui/components/session_actor_prompt.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class SessionActorTest : public ::testing::Test {
protected:
    SessionActorTest() {
        window.resize(900, 700);
        window.show();
    }

    // Counted before and after, to show that a cancelled prompt leaves no record.
    std::size_t auditRows() { return holders.ops().auditLogs(std::nullopt, QString()).size(); }
    std::size_t accounts() { return holders.ops().appUsers().size(); }
    // Gives 0 when no account has the name.
    qint64 accountOf(const QString &name) {
        for (const AppUser &user : holders.ops().appUsers()) {
            if (user.username == name) return user.id;
        }
        return 0;
    }
    // Setting the index from code does not emit activated(), which Qt keeps for a choice made by
    // the user, so the signal is sent by hand. Without it the dialog would not react to the pick.
    static void pickEntry(SessionActorDialog *dialog, int index) {
        QComboBox *box = dialog->accountBox();
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }

    OpenHolders holders;
    QWidget window;
};

TEST_F(SessionActorTest, RequiredModeAsksAgainUntilSomeoneIsNamed) {
    ASSERT_FALSE(holders.ops().sessionActorUserId());
    int shown = 0;
    QString barAfterEmpty;
    bool secondSeen = false;
    whenModalOf<SessionActorDialog>([&](SessionActorDialog *dialog) {
        ++shown;
        EXPECT_TRUE(dialog->required());
        EXPECT_EQ(dialog->cancelButton(), nullptr);
        // No usable account yet: only the name field, and it has the focus.
        EXPECT_EQ(dialog->accountBox(), nullptr);
        EXPECT_EQ(dialog->focusWidget(), dialog->nameField());
        // Neither Escape nor close() gets rid of a required prompt.
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog->close();
        EXPECT_TRUE(dialog->isVisible());
        // Set up from inside the first dialog, before its OK click, since the second one opens as
        // soon as the first is refused.
        whenModalOf<SessionActorDialog>([&](SessionActorDialog *again) {
            EXPECT_EQ(++shown, 2);
            secondSeen = true;
            // Read while the second prompt is up, so the message is there together with the new
            // question.
            barAfterEmpty = MessageBar::of(&window)->text();
            again->nameField()->setText(QStringLiteral("  김철수 "));
            again->okButton()->click();
        });
        // A name of blanks only counts as empty. In the second dialog "  김철수 " is stored without
        // the blanks around it.
        dialog->nameField()->setText(QStringLiteral("   "));
        dialog->okButton()->click();
    });
    promptSessionActor(&window, holders.hr, true);
    EXPECT_TRUE(secondSeen);
    EXPECT_EQ(barAfterEmpty, QStringLiteral("이름을 넣으세요."));
    EXPECT_EQ(holders.hr.sessionActorName(), QStringLiteral("김철수"));
    EXPECT_TRUE(holders.ops().sessionActorUserId());
}

TEST_F(SessionActorTest, PickingAnAccountHidesTheNameAndANewNameBringsItBack) {
    holders.hr.setSessionActorName(QStringLiteral("박영희"));
    // The later call wins, so 이민수 is the current actor, and both names have an account to pick.
    holders.hr.setSessionActorName(QStringLiteral("이민수"));
    const qint64 park = accountOf(QStringLiteral("박영희"));
    bool seen = false;
    whenModalOf<SessionActorDialog>([&](SessionActorDialog *dialog) {
        seen = true;
        ASSERT_NE(dialog->accountBox(), nullptr);
        QComboBox *box = dialog->accountBox();
        EXPECT_EQ(box->itemText(0), "새로 이름 넣기");
        // The dialog opens on the current actor's account, and a picked account needs no name
        // field.
        EXPECT_TRUE(box->currentText().startsWith(QStringLiteral("이민수  ·  ")));
        EXPECT_TRUE(dialog->nameFrame()->isHidden());
        pickEntry(dialog, 0);
        EXPECT_FALSE(dialog->nameFrame()->isHidden());
        // Entry 0 brings the field back, filled with the current actor's name.
        EXPECT_EQ(dialog->nameField()->text(), "이민수");
        dialog->nameField()->setText(QStringLiteral("새사람"));
        const int parkIndex = box->findText(QStringLiteral("박영희"), Qt::MatchStartsWith);
        pickEntry(dialog, parkIndex);
        EXPECT_TRUE(dialog->nameFrame()->isHidden());
        pickEntry(dialog, 0);
        // What was typed is kept while the field is hidden behind a picked account.
        EXPECT_EQ(dialog->nameField()->text(), "새사람");
        pickEntry(dialog, parkIndex);
        dialog->okButton()->click();
    });
    promptSessionActor(&window, holders.hr, false);
    EXPECT_TRUE(seen);
    // The picked account decides; the text left in the hidden field, 새사람, is not used.
    EXPECT_EQ(holders.ops().sessionActorUserId(), park);
}

TEST_F(SessionActorTest, TypingAnExistingNameReusesItsAccount) {
    holders.hr.setSessionActorName(QStringLiteral("박영희"));
    holders.hr.setSessionActorName(QStringLiteral("이민수"));
    // Counted after both accounts exist, so a second 박영희 would show as one more.
    const std::size_t before = accounts();
    whenModalOf<SessionActorDialog>([&](SessionActorDialog *dialog) {
        pickEntry(dialog, 0);
        dialog->nameField()->setText(QStringLiteral("박영희"));
        dialog->okButton()->click();
    });
    promptSessionActor(&window, holders.hr, false);
    EXPECT_EQ(accounts(), before);
    EXPECT_EQ(holders.ops().sessionActorUserId(), accountOf(QStringLiteral("박영희")));
}

TEST_F(SessionActorTest, OptionalModeCancelsWithoutARecord) {
    holders.hr.setSessionActorName(QStringLiteral("이민수"));
    // Rows and actor are noted after the setup, as naming the actor comes before what is being
    // tested.
    const std::size_t rows = auditRows();
    const auto actor = holders.ops().sessionActorUserId();
    whenModalOf<SessionActorDialog>([&](SessionActorDialog *dialog) {
        EXPECT_FALSE(dialog->required());
        ASSERT_NE(dialog->cancelButton(), nullptr);
        pickEntry(dialog, 0);
        dialog->nameField()->setText(QStringLiteral("다른사람"));
        dialog->cancelButton()->click();
    });
    promptSessionActor(&window, holders.hr, false);
    // Escape is allowed here, unlike in required mode, and counts as a cancel.
    whenModalOf<SessionActorDialog>(
        [&](SessionActorDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    promptSessionActor(&window, holders.hr, false);
    // Confirming an empty name in optional mode changes nothing either.
    whenModalOf<SessionActorDialog>([&](SessionActorDialog *dialog) {
        pickEntry(dialog, 0);
        dialog->nameField()->clear();
        dialog->okButton()->click();
    });
    promptSessionActor(&window, holders.hr, false);
    // One comparison after all three prompts: the cancel button, Escape and the empty name
    // together have added nothing.
    EXPECT_EQ(auditRows(), rows);
    EXPECT_EQ(holders.ops().sessionActorUserId(), actor);
}

}  // namespace
