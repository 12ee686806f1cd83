/*
 * Runs the leave tab's flows for requests, grants and cancellations from the click or call down to
 * the stored row. Dialogs and yes/no questions are scripted: a test queues its answers first, then
 * calls the tab, which takes them in order. A refused entry brings the dialog back, so such a test
 * queues a second handler that corrects the entry or closes the dialog. openTab() fixes today at
 * Saturday 8 March 2025, and the expected day counts, years and opening dates rest on that day.
 */
#include "work_screen_fixture.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/work_repository.h"
#include "ui/components/choice_picker.h"
#include "ui/components/date_field.h"
#include "ui/components/empty_state.h"
#include "ui/work/leave_grant_dialog.h"
#include "ui/work/leave_request_dialog.h"
#include "ui/work/leave_tab.h"
#include "ui/components/work_card_delegate.h"
#include "ui/components/work_card_model.h"

#include "support/screen_picture.h"
#include "ui/components/message_bar.h"
#include "ui/modal_driver.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>

namespace {

class LeaveTabTest : public WorkScreenTest {
protected:
    LeaveTabTest() { kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준")); }

    // Seen from Saturday 8 March 2025.
    LeaveTab *openTab() {
        // Some tests change tables by direct SQL before they open the tab; the reload makes those
        // rows known to hr first.
        hr.reload();
        auto *tab = show(new LeaveTab(hr));
        tab->setToday([] { return QDate(2025, 3, 8); });
        return tab;
    }
    // Setting the index in code does not emit activated(), which Qt keeps for the user's own
    // choice. It is emitted by hand so that the dialog reacts as it would to a real pick.
    static void choosePart(LeaveRequestDialog &dialog, const QString &label) {
        QComboBox *box = dialog.partBox()->comboBox();
        box->setCurrentIndex(box->findText(label));
        Q_EMIT box->activated(box->currentIndex());
    }
    qint64 annualId() { return *hr.store().work().annualLeaveTypeId(); }
    // Without a matching row this returns a default LeaveBalance, so a missing balance is not
    // reported as such.
    LeaveBalance annual(int year = 2025) {
        for (const LeaveBalance &balance : hr.store().work().leaveBalances(year, kim)) {
            if (balance.leaveTypeId == annualId()) return balance;
        }
        return {};
    }

    qint64 kim = 0;
};

TEST_F(LeaveTabTest, TheRequestDialogCountsScheduledDaysAndHalfDays) {
    LeaveTab *tab = openTab();
    QStringList seen;
    // The handler runs while the dialog is open and collects the day count after each change.
    // Monday 10 to Friday 14 March gives 5; a morning half day gives 0.5 and pulls the end date
    // back to the start.
    answerDialog<LeaveRequestDialog>([&](LeaveRequestDialog &dialog) {
        seen << dialog.daysField()->text();  // opened on a Saturday
        dialog.startField()->pick(QDate(2025, 3, 10));
        dialog.endField()->pick(QDate(2025, 3, 14));
        seen << dialog.daysField()->text();
        choosePart(dialog, QStringLiteral("오전반차"));
        seen << dialog.daysField()->text() << dialog.endField()->text();
        choosePart(dialog, QStringLiteral("종일"));
        seen << dialog.daysField()->text();
        dialog.endField()->pick(QDate(2025, 3, 11));
        seen << dialog.daysField()->text();
        // The blanks around the reason are there to show that it is stored trimmed.
        dialog.reasonField()->setText(QStringLiteral("  가족 여행 "));
    });
    tab->requestButton()->click();
    // Back to a whole day the end date stays on the start, one day; then two.
    EXPECT_EQ(seen, QStringList({"0", "5", "0.5", "2025-03-10", "1", "2"}));
    const std::vector<LeaveRequest> requests = hr.store().work().leaveRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().days, 2.0);
    EXPECT_EQ(requests.front().status, "PENDING");
    EXPECT_EQ(requests.front().reason, QStringLiteral("가족 여행"));
    EXPECT_EQ(tab->requests()->card(0).title, "김민준  ·  연차 2.0일");
    EXPECT_EQ(tab->requests()->card(0).subtitle, "2025-03-10 ~ 2025-03-11\n가족 여행");
    EXPECT_EQ(tab->requests()->card(0).chip, "대기");
    // A waiting request has no button on this tab; an approved one offers 취소.
    EXPECT_TRUE(tab->requests()->card(0).actions.isEmpty());
}

TEST_F(LeaveTabTest, AHalfDayIsFiledAsHalfOfItsStartDate) {
    LeaveTab *tab = openTab();
    answerDialog<LeaveRequestDialog>([&](LeaveRequestDialog &dialog) {
        dialog.startField()->pick(QDate(2025, 3, 12));
        // A later end date is picked on purpose: choosing the half day must override it, so the
        // stored leave ends on the 12th, where it starts.
        dialog.endField()->pick(QDate(2025, 3, 20));
        choosePart(dialog, QStringLiteral("오후반차"));
    });
    tab->requestLeave();
    const LeaveRequest request = hr.store().work().leaveRequests().front();
    EXPECT_EQ(request.days, 0.5);
    EXPECT_EQ(request.endDate, "2025-03-12");
    EXPECT_EQ(request.halfDay, "PM");
    EXPECT_EQ(tab->requests()->card(0).title, "김민준  ·  연차 0.5일 (오후)");
}

TEST_F(LeaveTabTest, ARefusedRequestIsNamedAndTheDialogComesBackAsTyped) {
    LeaveTab *tab = openTab();
    answerDialog<LeaveRequestDialog>([&](LeaveRequestDialog &dialog) {
        // The picks are ordered so that a valid count comes before the bad range. The 14th to the
        // 14th is one Friday and counts 1; moving the end to the 12th then turns the range round.
        dialog.endField()->pick(QDate(2025, 3, 14));
        dialog.startField()->pick(QDate(2025, 3, 14));
        dialog.endField()->pick(QDate(2025, 3, 12));
        dialog.reasonField()->setText(QStringLiteral("병원"));
    });
    QString second;
    // A handler pushed directly can return false, which closes the reopened dialog without filing
    // and ends the retries.
    prompts->dialogs.push_back([&](QDialog &dialog) {
        auto &request = static_cast<LeaveRequestDialog &>(dialog);
        // The end before the start could not be counted: the days kept the last count.
        second = request.startDate() + QLatin1Char('|') + request.endDate() + QLatin1Char('|') +
                 request.daysField()->text() + QLatin1Char('|') + *request.reason();
        return false;
    });
    tab->requestLeave();
    EXPECT_EQ(message(), "종료일이 시작일보다 앞입니다.");
    EXPECT_TRUE(hr.store().work().leaveRequests().empty());
    EXPECT_EQ(second, "2025-03-14|2025-03-12|1|병원");
    EXPECT_FALSE(tab->noRequests()->isHidden());

    // Days typed as 0 are refused the same way; the corrected second try is filed.
    answerDialog<LeaveRequestDialog>([&](LeaveRequestDialog &dialog) {
        dialog.startField()->pick(QDate(2025, 3, 14));
        dialog.endField()->pick(QDate(2025, 3, 14));
        // Typed after the dates, because picking a date counts the days again and would overwrite
        // the 0.
        dialog.daysField()->setText(QStringLiteral("0"));
    });
    answerDialog<LeaveRequestDialog>([&](LeaveRequestDialog &dialog) {
        // Read before it is corrected: the dialog came back with the typed 0 and not with a fresh
        // count of 1.
        second = dialog.daysField()->text();
        dialog.daysField()->setText(QStringLiteral("1"));
    });
    // One call goes through both queued dialogs: the first is refused, the second is filed.
    tab->requestLeave();
    EXPECT_EQ(message(), "휴가 일수는 0보다 커야 합니다.");
    EXPECT_EQ(second, "0");
    ASSERT_EQ(hr.store().work().leaveRequests().size(), 1u);
    EXPECT_EQ(hr.store().work().leaveRequests().front().days, 1.0);
}

// The refusal of a request is repeated in the dialog that comes back; it stands over the row of
// 취소 and 신청, never on it.
TEST_F(LeaveTabTest, TheRefusalInTheReopenedDialogStandsClearOfItsButtonsInAScreenshot) {
    // The window size is set before anything is shown, since the positions compared below depend
    // on the layout.
    stack.resize(1366, 768);
    LeaveTab *tab = openTab();
    answerDialog<LeaveRequestDialog>([](LeaveRequestDialog &dialog) {
        dialog.startField()->pick(QDate(2025, 3, 14));
        dialog.endField()->pick(QDate(2025, 3, 12));
    });
    QRect bar;
    QRect buttons;
    QString shown;
    prompts->dialogs.push_back([&](QDialog &dialog) {
        // The reopened dialog as the operator sees it, on the screen.
        whenModalShown([&](QWidget *modal) {
            // Lets pending layout and paint work finish before any geometry is read.
            QCoreApplication::processEvents();
            if (auto *inside =
                    modal->findChild<MessageBar *>(QString(), Qt::FindDirectChildrenOnly);
                inside && inside->isShowing()) {
                bar = inside->geometry();
                shown = inside->text();
            }
            for (QPushButton *button : modal->findChildren<QPushButton *>()) {
                if (button->objectName() == QLatin1String("confirmButton") ||
                    button->objectName() == QLatin1String("cancelButton")) {
                    // Uniting with the initially null rectangle yields the first button's box; the
                    // second one widens it to cover both.
                    buttons |= QRect(button->mapTo(modal, QPoint(0, 0)), button->size());
                }
            }
            testsupport::savePicture(modal->grab().toImage(),
                                     QStringLiteral("leave-refusal-over-buttons.png"),
                                     modal->size());
            static_cast<QDialog *>(modal)->reject();
        });
        dialog.exec();
        return false;
    });
    tab->requestLeave();
    EXPECT_EQ(shown, "종료일이 시작일보다 앞입니다.");
    // Empty rectangles intersect nothing, so without these two checks a missing bar or missing
    // buttons would pass the overlap test.
    ASSERT_FALSE(buttons.isEmpty());
    ASSERT_FALSE(bar.isEmpty());
    EXPECT_FALSE(bar.intersects(buttons));
    // QRect::bottom() is the last row inside the rectangle, so being less than the top of the
    // buttons means that no pixel row is shared.
    EXPECT_LT(bar.bottom(), buttons.top());
}

TEST_F(LeaveTabTest, TwentyDaysForASaturdayAndAnOverlapAreRefusedOnFilingAsTyped) {
    LeaveTab *tab = openTab();
    // Opened on Saturday 8 March with twenty days typed over the counted 0.
    answerDialog<LeaveRequestDialog>(
        [](LeaveRequestDialog &dialog) { dialog.daysField()->setText(QStringLiteral("20")); });
    QString typed;
    prompts->dialogs.push_back([&](QDialog &dialog) {
        auto &request = static_cast<LeaveRequestDialog &>(dialog);
        typed = request.startDate() + QLatin1Char('|') + request.daysField()->text();
        // Moved to the working week and counted again.
        request.startField()->pick(QDate(2025, 3, 10));
        request.endField()->pick(QDate(2025, 3, 12));
        return true;
    });
    tab->requestLeave();
    EXPECT_EQ(message(),
              "신청한 날(2025-03-08)에는 소정 근로일이 없습니다. 근무하는 날을 고르세요.");
    EXPECT_EQ(typed, "2025-03-08|20");
    ASSERT_EQ(hr.store().work().leaveRequests().size(), 1u);
    EXPECT_EQ(hr.store().work().leaveRequests().front().days, 3.0);

    // A second request over the waiting one is refused and names it.
    clearMessage();
    answerDialog<LeaveRequestDialog>([](LeaveRequestDialog &dialog) {
        // The 12th belongs to both ranges, 10 to 12 and 12 to 13, and that one shared day is
        // enough for a refusal.
        dialog.startField()->pick(QDate(2025, 3, 12));
        dialog.endField()->pick(QDate(2025, 3, 13));
    });
    tab->requestLeave();
    EXPECT_EQ(message(), "이 날짜에 이미 대기 중인 휴가 신청이 있습니다: 연차 2025-03-10 ~ "
                         "2025-03-12. 날짜를 바꾸거나 그 신청을 먼저 반려하세요.");
    EXPECT_EQ(hr.store().work().leaveRequests().size(), 1u);
}

TEST_F(LeaveTabTest, WithoutAnActiveLeaveTypeNoDialogOpens) {
    // Switched off before openTab(), whose reload brings the change in.
    ops().db().exec(QStringLiteral("UPDATE leave_types SET is_active = 0"));
    LeaveTab *tab = openTab();
    tab->requestLeave();
    // The empty log shows that the tab gave up before opening a dialog, instead of opening one
    // with nothing to choose.
    EXPECT_TRUE(prompts->log.isEmpty());
    EXPECT_EQ(message(), "재직 사원과 휴가 종류가 있어야 신청할 수 있습니다.");
}

// One typed grant with the message and the balance expected after it. The cases run on the same
// employee one after another, so each starts from the balance the previous one left.
struct GrantCase {
    const char *label;
    const char *typed;
    const char *refusal;  // "" when the grant is stored
    double granted;
};

TEST_F(LeaveTabTest, AGrantMustBeANumberFromZeroUp) {
    hr.grantAnnualLeave(kim, 2025, 10);
    LeaveTab *tab = openTab();
    // Order matters here. The three refused entries leave the first grant of 10 alone; 12.5 then
    // replaces it, and 0 replaces 12.5. A grant sets the figure and does not add to it.
    const GrantCase cases[] = {
        {"negative", "-1", "부여 일수는 0 이상이어야 합니다.", 10},
        {"not a number", "열다섯", "부여 일수는 숫자로 넣어야 합니다.", 10},
        {"empty", " ", "부여 일수는 숫자로 넣어야 합니다.", 10},
        {"a half day", "12.5", "", 12.5},
        {"zero", "0", "", 0},
    };
    for (const GrantCase &c : cases) {
        SCOPED_TRACE(c.label);
        clearMessage();
        prompts->log.clear();
        answerDialog<LeaveGrantDialog>([&](LeaveGrantDialog &dialog) {
            dialog.daysField()->setText(QString::fromUtf8(c.typed));
        });
        QString kept;
        // Used only after a refusal, when the dialog returns: it notes what the field still holds
        // and closes the dialog.
        prompts->dialogs.push_back([&](QDialog &dialog) {
            kept = static_cast<LeaveGrantDialog &>(dialog).daysField()->text();
            return false;
        });
        tab->grant();
        EXPECT_EQ(message(), QString::fromUtf8(c.refusal));
        EXPECT_EQ(annual().grantedDays, c.granted);
        // Tests the first character, so an empty text means that the grant was stored.
        if (*c.refusal) {
            EXPECT_EQ(kept, QString::fromUtf8(c.typed));
        } else {
            // After an accepted grant the second handler was never used. Left in the queue, it
            // would answer the next case's first dialog.
            prompts->dialogs.clear();
        }
    }
}

TEST_F(LeaveTabTest, TheBalanceChipsShowRemainingGrantedCarriedAndExpiredDays) {
    hr.grantAnnualLeave(kim, 2025, 15);
    ops().db().exec(
        QStringLiteral("UPDATE leave_balances SET used_days = 3, carried_days = 2, expired_days = "
                       "1 WHERE employee_id = ? AND year = 2025 AND leave_type_id = ?"),
        {kim, annualId()});
    const qint64 lee = insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
    hr.grantAnnualLeave(lee, 2025, 1);
    ops().db().exec(
        QStringLiteral(
            "UPDATE leave_balances SET used_days = 3 WHERE employee_id = ? AND year = 2025"),
        {lee});
    LeaveTab *tab = openTab();
    // Remaining days are granted plus carried, less expired and used: 15 + 2 - 1 - 3 = 13. The
    // second employee used 3 of 1 day, and the result is shown as 0.0 instead of -2. Carried and
    // expired parts that are zero are left out.
    EXPECT_EQ(tab->balanceChips()->stringList(),
              QStringList({"김민준  13.0일 / 부여 15.0 · 이월 2.0 · 소멸 1.0",
                           "이서연  0.0일 / 부여 1.0"}));
    tab->yearPicker()->pick(2022);
    EXPECT_TRUE(tab->balanceChips()->stringList().isEmpty());
    QStringList years;
    for (int i = 0; i < tab->yearPicker()->count(); ++i) years << tab->yearPicker()->itemText(i);
    // The years run from three before the fixed today to one after it, and picking 2022 does not
    // move that range.
    EXPECT_EQ(years, QStringList({"2022년", "2023년", "2024년", "2025년", "2026년"}));
}

TEST_F(LeaveTabTest, TheStatutoryGrantReportsItsCount) {
    LeaveTab *tab = openTab();
    // Says yes to the confirmation question, which names the year it is about to apply.
    prompts->answers.push_back(true);
    tab->applyStatutory();
    EXPECT_TRUE(prompts->questions.front().text.startsWith(QStringLiteral("2025년 기준으로")));
    EXPECT_EQ(message(), "1명에게 반영했습니다.");
    // Only a lower bound is checked, so the test does not depend on the exact number of days
    // granted.
    EXPECT_GE(annual().grantedDays, 15.0);

    // Nobody left to raise.
    prompts->answers.push_back(true);
    tab->applyStatutory();
    EXPECT_EQ(message(), "대상이 없습니다.");
}

TEST_F(LeaveTabTest, CancellingAnApprovedLeaveGivesTheDaysAndTheAttendanceBack) {
    hr.grantAnnualLeave(kim, 2025, 15);
    // Filed and approved through hr before the tab exists, so the tab starts out with an approved
    // leave that has already used 3 days.
    hr.requestLeave(kim, annualId(), QStringLiteral("2025-03-10"), QStringLiteral("2025-03-12"), 3,
                    QStringLiteral("FULL"), std::nullopt);
    hr.reviewLeave(hr.store().work().leaveRequests().front().id, QStringLiteral("APPROVED"),
                   std::nullopt);
    LeaveTab *tab = openTab();
    ASSERT_EQ(annual().usedDays, 3.0);
    ASSERT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM attendance_records WHERE status = 'LEAVE'")), 3);
    EXPECT_EQ(tab->requests()->card(0).actions, QStringList({"취소"}));

    // "닫기" changes nothing.
    prompts->answers.push_back(false);
    tab->cancel(0);
    // The question is asked before anything changes; the figures below stay the same after a no.
    EXPECT_EQ(prompts->questions.front().text,
              "김민준 2025-03-10 ~ 2025-03-12 승인을 취소합니다. 잔여와 근태를 되돌립니다.");
    EXPECT_EQ(annual().usedDays, 3.0);

    prompts->answers.push_back(true);
    tab->cancel(0);
    // Cancelling gives back all 3 days and removes the three attendance rows.
    EXPECT_EQ(annual().usedDays, 0.0);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM attendance_records WHERE status = 'LEAVE'")), 0);
    EXPECT_EQ(tab->requests()->card(0).chip, "취소");
    EXPECT_TRUE(tab->requests()->card(0).actions.isEmpty());
}

TEST_F(LeaveTabTest, CancellingALeaveInAClosedMonthIsRefused) {
    hr.grantAnnualLeave(kim, 2025, 15);
    hr.requestLeave(kim, annualId(), QStringLiteral("2025-03-10"), QStringLiteral("2025-03-10"), 1,
                    QStringLiteral("FULL"), std::nullopt);
    // Approved first and closed afterwards, so that only the cancellation meets the closed month.
    hr.reviewLeave(hr.store().work().leaveRequests().front().id, QStringLiteral("APPROVED"),
                   std::nullopt);
    hr.setAttendanceMonthLocked(2025, 3, true);
    LeaveTab *tab = openTab();
    // The question is answered with yes, so the refusal comes from the closed month and not from
    // the operator.
    prompts->answers.push_back(true);
    tab->cancel(0);
    EXPECT_EQ(message(), "2025년 3월 근태가 마감되어 수정할 수 없습니다.");
    EXPECT_EQ(hr.store().work().leaveRequests().front().status, "APPROVED");
}

}  // namespace
