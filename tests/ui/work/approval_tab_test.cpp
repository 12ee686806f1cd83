/*
 * Drives the approval tab through its buttons, pickers and card list, and checks both what the
 * cards show and what the store holds. Requests are filed by the tab's dialog or by the file()
 * helper, and the tab lists them as cards, newest first. Answers to dialogs and prompts are
 * scripted, so a test queues them before the action that opens them. Changes made outside the tab
 * are usually followed by settle() before the tab is read.
 */
#include "work_screen_fixture.h"

#include "db/hr_store.h"
#include "db/work_repository.h"
#include "ui/components/choice_picker.h"
#include "ui/components/empty_state.h"
#include "support/scripted_prompts.h"
#include "ui/scoped_theme.h"
#include "ui/components/work_card_delegate.h"
#include "ui/components/work_card_list.h"
#include "ui/components/work_card_model.h"
#include "ui/work_docs/approval_request_dialog.h"
#include "ui/work_docs/approval_tab.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ApprovalTabTest : public WorkScreenTest {
protected:
    ApprovalTabTest() {
        // The order matters: the first active employee becomes the tab's choice, and the second
        // the default approver in the request dialog.
        kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
        lee = insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
        park = insertEmployee(QStringLiteral("E003"), QStringLiteral("박지호"));
    }
    qint64 file(const QString &title, qint64 author, qint64 approver,
                const QString &docType = QStringLiteral("PURCHASE"),
                const QString &category = QStringLiteral("GENERAL"),
                std::optional<qint64> reference = std::nullopt) {
        // Priority is fixed at NORMAL, which is the 보통 at the end of the card titles expected
        // below.
        return hr.requestApproval({.category = category,
                                   .docType = docType,
                                   .title = title,
                                   .authorEmployeeId = author,
                                   .referenceEmployeeId = reference,
                                   .approverEmployeeId = approver,
                                   .priority = QStringLiteral("NORMAL")});
    }
    static QStringList titles(ApprovalTab *tab) {
        QStringList shown;
        for (int row = 0; row < tab->cards()->rowCount(); ++row)
            shown << tab->cards()->card(row).title;
        return shown;
    }
    // The index is the chip's place in the button group: 1 lists what the employee wrote, 2 what
    // waits for their decision, 3 what is there for reference.
    static void pickScope(ApprovalTab *tab, int index) {
        tab->scopeChips()->buttons().at(index)->click();
    }
    static void press(WorkCardList *list, int row, int button) {
        const QModelIndex index = list->model()->index(row, 0);
        // Boxes follow the order of the card's actions, so on a pending card 0 is 진행, 1 is 승인 and
        // 2 is 반려. visualRect is in viewport coordinates, hence the click on viewport() and not on
        // the list.
        const QList<QRect> boxes = WorkCardDelegate::actionBoxes(list->visualRect(index), index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, boxes.at(button).center());
    }
    // Asks the store and not the cards, so a stale card cannot hide the stored state. An unknown
    // id gives an empty string.
    QString status(qint64 id) {
        for (const ApprovalRequest &document : hr.store().work().approvals()) {
            if (document.id == id) return document.status;
        }
        return {};
    }
    void resign(qint64 id) {
        // Writes past the service, which therefore has to reload before the tab can learn of it.
        ops().db().exec(
            QStringLiteral("UPDATE employees SET employment_status = 'RESIGNED' WHERE id = ?"),
            {id});
        hr.reload();
        settle();
    }

    qint64 kim = 0;
    qint64 lee = 0;
    qint64 park = 0;
};

TEST_F(ApprovalTabTest, TheRequestDialogFilesADocumentWithItsDefaultsAndABlankTitleFilesNothing) {
    auto *tab = show(new ApprovalTab(hr));
    EXPECT_EQ(tab->proxyButton()->text(), "대리 결재 설정");
    EXPECT_FALSE(tab->nothingKept()->isHidden());
    answerDialog<ApprovalRequestDialog>([](ApprovalRequestDialog &dialog) {
        // The author is the chosen employee, the approver the second active one.
        EXPECT_EQ(dialog.authorField()->currentText(), "김민준");
        EXPECT_EQ(dialog.approverField()->currentText(), "이서연");
        EXPECT_EQ(dialog.referenceField()->currentText(), "없음");
        EXPECT_EQ(dialog.priorityField()->currentText(), "보통");
        dialog.titleField()->setText(QStringLiteral("  모니터 구매  "));
        dialog.categoryField()->setCurrentIndex(
            dialog.categoryField()->findData(QStringLiteral("REFERENCE")));
        // Entry 0 is 없음 and the employees follow, so 3 is park, the third one inserted.
        dialog.referenceField()->setCurrentIndex(3);
        dialog.priorityField()->setCurrentIndex(0);
        dialog.bodyField()->setPlainText(QStringLiteral(" 27인치 2대 "));
    });
    tab->requestButton()->click();
    settle();
    const std::vector<ApprovalRequest> stored = hr.store().work().approvals();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].title, "모니터 구매");
    EXPECT_EQ(stored[0].authorEmployeeId, kim);
    EXPECT_EQ(stored[0].approverEmployeeId, lee);
    EXPECT_EQ(stored[0].referenceEmployeeId, park);
    EXPECT_EQ(stored[0].priority, "URGENT");
    EXPECT_EQ(stored[0].body, QStringLiteral("27인치 2대"));
    EXPECT_TRUE(stored[0].docNo.endsWith(QStringLiteral("-001")));
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE action = 'REQUEST_APPROVAL'")),
        1);

    ASSERT_EQ(tab->cards()->rowCount(), 1);
    const WorkCard card = tab->cards()->card(0);
    EXPECT_EQ(card.title, "[참조] 모니터 구매  ·  긴급");
    // The subtitle holds the number and document type, then the people, then the trimmed body on
    // the last line. Only its start and end are compared, which leaves open what follows the
    // reference on the second line.
    EXPECT_TRUE(card.subtitle.startsWith(
        stored[0].docNo +
        QStringLiteral("  ·  물품구매요청서\n작성 김민준  ·  결재 이서연  ·  참조 박지호  ·  ")));
    EXPECT_TRUE(card.subtitle.endsWith(QStringLiteral("\n27인치 2대")));
    EXPECT_EQ(card.chip, "대기중");
    EXPECT_EQ(card.actions, QStringList({"진행", "승인", "반려"}));
    EXPECT_EQ(tab->countLine()->text(), "결재 목록 (1건)");

    // A blank title keeps the dialog with what was typed and says what is missing.
    answerDialog<ApprovalRequestDialog>([](ApprovalRequestDialog &dialog) {
        dialog.titleField()->setText(QStringLiteral("   "));
        dialog.bodyField()->setPlainText(QStringLiteral("본문만"));
    });
    QString kept;
    // Runs when the request opens the dialog again after the blank title. It hands the body out
    // through kept, and returning false leaves the dialog without filing, so the count stays at 1.
    prompts->dialogs.push_back([&](QDialog &dialog) {
        kept = static_cast<ApprovalRequestDialog &>(dialog).bodyField()->toPlainText();
        return false;
    });
    tab->request();
    EXPECT_EQ(hr.store().work().approvals().size(), 1u);
    EXPECT_EQ(kept, QStringLiteral("본문만"));
    EXPECT_EQ(message(), QStringLiteral("제목·작성자·결재선을 모두 넣으세요."));
}

TEST_F(ApprovalTabTest, ScopesFollowTheChosenEmployeeAndTheProxySeesTheWholeOpenQueue) {
    const qint64 toLee = file(QStringLiteral("김의 구매"), kim, lee);
    const qint64 toPark = file(QStringLiteral("이의 보고"), lee, park, QStringLiteral("WEEKLY"));
    file(QStringLiteral("박의 공지"), park, kim, QStringLiteral("SIMPLE"),
         QStringLiteral("REFERENCE"));
    file(QStringLiteral("이의 참조"), lee, park, QStringLiteral("OTHER"), QStringLiteral("GENERAL"),
         kim);
    // Approved before the tab is shown, so 이의 보고 is closed: it still counts among what lee wrote
    // but is gone from the queue of park.
    hr.reviewApproval(toPark, QStringLiteral("APPROVED"));
    auto *tab = show(new ApprovalTab(hr));
    EXPECT_EQ(tab->employeePicker()->value(), kim);  // the first active employee
    EXPECT_EQ(titles(tab).size(), 4);

    struct Case {
        qint64 chosen;
        int scope;
        QStringList shown;
    };
    // Scope 3 shows a document that names the employee as reference, and 박의 공지 as well because its
    // category is REFERENCE: lee sees it although lee has no part in it.
    const Case cases[] = {
        {kim, 1, {"[일반] 김의 구매  ·  보통"}},
        {lee, 1, {"[일반] 이의 참조  ·  보통", "[일반] 이의 보고  ·  보통"}},
        {kim, 2, {"[참조] 박의 공지  ·  보통"}},
        {lee, 2, {"[일반] 김의 구매  ·  보통"}},
        {park, 2, {"[일반] 이의 참조  ·  보통"}},  // his approved one has left the queue
        {kim, 3, {"[일반] 이의 참조  ·  보통", "[참조] 박의 공지  ·  보통"}},
        {lee, 3, {"[참조] 박의 공지  ·  보통"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scope);
        tab->employeePicker()->pick(c.chosen);
        pickScope(tab, c.scope);
        EXPECT_EQ(titles(tab), c.shown);
    }

    // The proxy stands in for every approver; the others still see only their own queue.
    prompts->choices.push_back(2);
    // Entry 0 means no proxy and kim is 1, so the queued 2 picks lee.
    tab->proxyButton()->click();
    settle();
    EXPECT_EQ(hr.approvalProxyEmployeeId(), lee);
    EXPECT_EQ(tab->proxyButton()->text(), "대리 이서연");
    tab->employeePicker()->pick(lee);
    pickScope(tab, 2);
    EXPECT_EQ(titles(tab), QStringList({"[일반] 이의 참조  ·  보통", "[참조] 박의 공지  ·  보통",
                                        "[일반] 김의 구매  ·  보통"}));
    // The scope stays at 2 when the employee changes, so what is left is kim's own queue.
    tab->employeePicker()->pick(kim);
    EXPECT_EQ(titles(tab), QStringList({"[참조] 박의 공지  ·  보통"}));
    EXPECT_EQ(status(toLee), "PENDING");
}

TEST_F(ApprovalTabTest, QuickChipsDropdownsAndSearchNarrowTheList) {
    file(QStringLiteral("3월 주간보고"), kim, lee, QStringLiteral("WEEKLY"));
    file(QStringLiteral("간단 메모"), lee, kim, QStringLiteral("SIMPLE"));
    const qint64 purchase = file(QStringLiteral("Printer toner"), park, kim);
    hr.reviewApproval(purchase, QStringLiteral("REJECTED"));
    auto *tab = show(new ApprovalTab(hr));

    tab->weeklyChip()->click();
    settle();
    EXPECT_EQ(titles(tab), QStringList({"[일반] 3월 주간보고  ·  보통"}));
    EXPECT_EQ(tab->docTypeBox()->currentText(), "주간보고");
    tab->docTypeBox()->setCurrentIndex(tab->docTypeBox()->findData(QStringLiteral("SIMPLE")));
    // Qt emits activated only for a choice made by the user, so after setCurrentIndex the test
    // sends it itself.
    Q_EMIT tab->docTypeBox()->activated(tab->docTypeBox()->currentIndex());
    EXPECT_FALSE(tab->weeklyChip()->isChecked());
    EXPECT_TRUE(tab->simpleChip()->isChecked());
    // Clicking the chip that is already on switches it off and takes the type filter back to ALL,
    // so the three documents show again, the rejected one included.
    tab->simpleChip()->click();
    EXPECT_EQ(tab->filter().docType, "ALL");
    EXPECT_EQ(titles(tab).size(), 3);

    tab->statusBox()->setCurrentIndex(tab->statusBox()->findData(QStringLiteral("REJECTED")));
    Q_EMIT tab->statusBox()->activated(tab->statusBox()->currentIndex());
    EXPECT_EQ(titles(tab), QStringList({"[일반] Printer toner  ·  보통"}));
    EXPECT_EQ(tab->cards()->card(0).chip, "반려");
    EXPECT_TRUE(tab->cards()->card(0).actions.isEmpty());
    tab->statusBox()->setCurrentIndex(0);
    Q_EMIT tab->statusBox()->activated(0);

    // Lower case finds the upper-case number and title; the author's name counts, the approver's
    // not.
    const struct {
        QString text;
        int shown;
    } searches[] = {{QStringLiteral("  printer "), 1},
                    {QStringLiteral("ap-"), 3},
                    {QStringLiteral("박지호"), 1},
                    {QStringLiteral("김민준"), 1},
                    {QStringLiteral("없는 말"), 0}};
    // The fourth text finds 1, the document kim wrote; counting the two sent to kim for approval
    // would give 3. The last text matches nothing, and the empty-state checks after the loop rely
    // on that.
    for (const auto &search : searches) {
        SCOPED_TRACE(search.text.toStdString());
        tab->searchField()->setText(search.text);
        EXPECT_EQ(tab->cards()->rowCount(), search.shown);
    }
    EXPECT_EQ(tab->countLine()->text(), "결재 목록 (0건)");
    EXPECT_FALSE(tab->nothingKept()->isHidden());
}

TEST_F(ApprovalTabTest, ADocumentMovesToInProgressAndADecisionOnAStaleCardIsRefused) {
    const qint64 id = file(QStringLiteral("출장비"), kim, lee);
    auto *tab = show(new ApprovalTab(hr));
    press(tab->list(), 0, 0);  // 진행
    EXPECT_EQ(status(id), "IN_PROGRESS");
    EXPECT_EQ(tab->cards()->card(0).chip, "진행중");

    // Cancelling the comment dialog decides nothing.
    press(tab->list(), 0, 1);
    // No text was queued, which the scripted prompt treats as a cancelled dialog.
    EXPECT_EQ(status(id), "IN_PROGRESS");
    prompts->texts.push_back(QStringLiteral("  확인했습니다 "));
    press(tab->list(), 0, 1);  // 승인
    EXPECT_EQ(prompts->textRequests.back().title, "승인");
    EXPECT_EQ(prompts->textRequests.back().label, "의견 (선택)");
    EXPECT_EQ(status(id), "APPROVED");
    EXPECT_EQ(hr.store().work().approvals().front().reviewComment, QStringLiteral("확인했습니다"));
    EXPECT_TRUE(tab->cards()->card(0).subtitle.endsWith(QStringLiteral("\n의견 확인했습니다")));
    EXPECT_TRUE(tab->cards()->card(0).actions.isEmpty());
    // One entry for the move to 진행중 and one for the approval; the cancelled attempt left none.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE action = 'REVIEW_APPROVAL'")),
        2);

    // Rejected elsewhere while this card still offers its buttons.
    const qint64 other = file(QStringLiteral("교육비"), kim, lee);
    settle();
    // Written straight to the store, so neither the tab nor the audit log hears of it. The card in
    // row 0, the newest document, keeps its buttons, and the log count below stays at 2.
    store.work().reviewApproval(other, QStringLiteral("REJECTED"), std::nullopt);
    // An empty text is a confirmed dialog without a comment, unlike an empty queue, which cancels.
    prompts->texts.push_back(QString());
    tab->decide(0, QStringLiteral("APPROVED"));
    EXPECT_EQ(message(), "대기 중이거나 진행 중인 결재만 처리할 수 있습니다.");
    EXPECT_EQ(status(other), "REJECTED");
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE action = 'REVIEW_APPROVAL'")),
        2);
}

TEST_F(ApprovalTabTest, AResignedChoiceFallsBackAndAnInactiveProxyIsNamedButNotOffered) {
    hr.saveApprovalProxy(park);
    auto *tab = show(new ApprovalTab(hr));
    tab->employeePicker()->pick(park);
    resign(park);
    EXPECT_EQ(tab->filter().employeeId, kim);
    // The stored proxy outlives the resignation, so the button still names park until another
    // choice is saved.
    EXPECT_EQ(tab->proxyButton()->text(), "대리 박지호");
    EXPECT_EQ(tab->employeePicker()->findText(QStringLiteral("박지호")), -1);

    prompts->choices.push_back(0);
    tab->chooseProxy();
    EXPECT_EQ(prompts->choiceRequests.back().choices,
              QStringList({"지정 안 함", "김민준", "이서연"}));
    // The stored proxy is not among the entries offered, and the picker starts at 0, no proxy.
    EXPECT_EQ(prompts->choiceRequests.back().initial, 0);
    EXPECT_EQ(hr.approvalProxyEmployeeId(), std::nullopt);
    EXPECT_EQ(tab->proxyButton()->text(), "대리 결재 설정");

    // Filed while both are still active. It remains after they resign, which is why the count line
    // below reads 1 although the list is hidden.
    file(QStringLiteral("남은 문서"), kim, lee);
    resign(kim);
    resign(lee);
    EXPECT_FALSE(tab->proxyButton()->isEnabled());
    EXPECT_FALSE(tab->requestButton()->isEnabled());
    EXPECT_TRUE(tab->employeePicker()->isHidden());
    EXPECT_FALSE(tab->noEmployee()->isHidden());
    EXPECT_TRUE(tab->list()->isHidden());
    EXPECT_EQ(tab->countLine()->text(), "결재 목록 (1건)");
}

TEST_F(ApprovalTabTest, Screenshot) {
    // Set before the tab is built and kept to the end of the test, so the picture is drawn in the
    // white theme.
    ScopedTheme light{QStringLiteral("white")};
    file(QStringLiteral("사무용 모니터 구매"), kim, lee);
    const qint64 weekly =
        file(QStringLiteral("3월 2주 주간보고"), lee, park, QStringLiteral("WEEKLY"));
    const qint64 simple = file(QStringLiteral("거래처 미팅 결과"), park, kim,
                               QStringLiteral("SIMPLE"), QStringLiteral("REFERENCE"));
    // Together with the untouched first document, these two reviews put a pending, an in-progress
    // and an approved card into one picture, the last with a comment.
    hr.reviewApproval(weekly, QStringLiteral("IN_PROGRESS"));
    hr.reviewApproval(simple, QStringLiteral("APPROVED"), QStringLiteral("수고했습니다"));
    auto *tab = show(new ApprovalTab(hr));
    EXPECT_EQ(tab->cards()->rowCount(), 3);
    EXPECT_EQ(QImage(screenshot(QStringLiteral("work/approvals.png"))).size(), QSize(1280, 720));
}

}  // namespace
