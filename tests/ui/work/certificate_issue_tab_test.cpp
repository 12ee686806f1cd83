/*
 * Tests employee certificates, from the form and history on one tab to the page that previews,
 * prints, saves and signs a certificate. A test shows the tab or the page, works its controls and
 * calls settle before it reads what opened or changed. Issuing from the tab stores a record and
 * puts the page on top of the stack, while a reprint from the history opens the page without a new
 * record. Results are read from the widgets, the store, the scripted printer and prompts, and the
 * saved files.
 */
#include "work_screen_fixture.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/org_repository.h"
#include "services/payroll/work_time.h"
#include "services/platform/platform_services.h"
#include "support/scripted_system_printer.h"
#include "support/temp_home.h"
#include "ui/work_docs/certificate_issue_tab.h"
#include "ui/work_docs/certificate_screen.h"
#include "ui/components/work_card_delegate.h"
#include "ui/components/work_card_list.h"
#include "ui/components/work_card_model.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

namespace {

class CertificateIssueTabTest : public WorkScreenTest {
protected:
    // Kim is inserted first, and the tab starts with that employee chosen; tests that need another
    // choice pick Lee.
    CertificateIssueTabTest() {
        kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
        lee = insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
    }
    // Finds the entry by its data, not its label, and sends activated by hand because
    // setCurrentIndex doesn't. A value missing from the box gives index -1, which clears the
    // selection.
    static void choose(QComboBox *box, const QVariant &value) {
        box->setCurrentIndex(box->findData(value));
        box->activated(box->currentIndex());
    }
    // Keeps the store's order, newest first. An issue without a number gives an empty string, so
    // the list still has one entry per issue.
    QStringList docNumbers() {
        QStringList numbers;
        for (const CertificateIssue &issue : hr.store().org().certificates())
            numbers << issue.docNo.value_or(QString());
        return numbers;
    }
    // Joins today's date without its dashes and a counter padded to three digits: on 2025-04-10, n
    // = 2 gives CERT-20250410-002.
    static QString number(int n) {
        return QStringLiteral("CERT-") + QString(WorkTime::today()).remove(QLatin1Char('-')) +
               QStringLiteral("-%1").arg(n, 3, 10, QLatin1Char('0'));
    }

    qint64 kim = 0;
    qint64 lee = 0;
};

TEST_F(CertificateIssueTabTest,
       IssuesWithTheNextNumberOpensThePageAndReprintsWithoutANewIssueInAScreenshot) {
    auto *tab = show(new CertificateIssueTab(hr));
    ASSERT_EQ(tab->chosenEmployee(), kim);
    choose(tab->employeeBox(), lee);
    choose(tab->kindBox(), QStringLiteral("CAREER"));
    choose(tab->purposeBox(), QStringLiteral("기타"));
    EXPECT_TRUE(tab->ownPurpose()->isVisibleTo(tab));
    // The spaces around the recipient are trimmed before it is shown or stored. The free purpose
    // field stays empty, so the purpose falls back to 기타 itself and the line reads 기타 (국민은행).
    tab->submitTo()->setText(QStringLiteral("  국민은행 "));
    tab->issue();
    settle();

    // qobject_cast gives null for another kind of page, so the assertion has to come before the
    // page is used.
    auto *page = qobject_cast<CertificateScreen *>(stack.top());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->kind(), QStringLiteral("CAREER"));
    EXPECT_EQ(page->title()->text(), QStringLiteral("경력증명서"));
    EXPECT_EQ(page->purposeText(), QStringLiteral("기타"));
    EXPECT_EQ(page->purposeLine(), QStringLiteral("기타 (국민은행)"));
    stack.pop(page);
    settle();

    // The form keeps its inputs: the second issue of the day takes the next number, listed first.
    tab->issue();
    settle();
    stack.pop(stack.top());
    settle();
    EXPECT_EQ(docNumbers(), QStringList({number(2), number(1)}));
    const std::vector<CertificateIssue> issues = hr.store().org().certificates();
    EXPECT_EQ(issues.front().purpose, QStringLiteral("기타"));
    EXPECT_EQ(issues.front().submitTo, QStringLiteral("국민은행"));

    tab->historySwitch()->click();
    settle();
    ASSERT_EQ(tab->history()->rowCount(), 2);
    EXPECT_EQ(tab->history()->card(0).title, number(2) + QStringLiteral("  ·  경력증명서"));
    EXPECT_EQ(tab->history()->card(0).subtitle,
              QStringLiteral("이서연  E002\n기타 → 국민은행\n") + WorkTime::today());
    // Every row carries its own button; the second row's opens the older issue.
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(tab->history()->card(row).actions, QStringList{QStringLiteral("다시 인쇄")});
    WorkCardList *list = tab->historyList();
    const QModelIndex second = tab->history()->index(1);
    // The buttons belong to the delegate and aren't widgets of their own, so their place is
    // computed from the row's rectangle and the click goes to the viewport at that point.
    const QList<QRect> buttons = WorkCardDelegate::actionBoxes(list->visualRect(second), second);
    ASSERT_EQ(buttons.size(), 1);
    screenshot(QStringLiteral("work/certificate_history.png"));
    testsupport::expectVisibleText(stack, number(2) + QStringLiteral("  ·  경력증명서"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, buttons.front().center());
    settle();
    page = qobject_cast<CertificateScreen *>(stack.top());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->submitTo()->text(), QStringLiteral("국민은행"));
    EXPECT_EQ(page->purposeBox()->currentData().toString(), QStringLiteral("기타"));
    // Still the two issues made from the form, so opening one from the history stored nothing.
    EXPECT_EQ(hr.store().org().certificates().size(), 2u);
}

TEST_F(CertificateIssueTabTest, TheOwnPurposeCaptionComesAndGoesWithItsField) {
    auto *tab = show(new CertificateIssueTab(hr));
    // isVisibleTo asks whether a widget would show if the tab did, so the result doesn't depend on
    // the window being on screen. Reading both as a pair catches a caption left behind without its
    // field.
    const auto shown = [tab] {
        return std::make_pair(tab->ownPurpose()->isVisibleTo(tab),
                              tab->ownPurposeCaption()->isVisibleTo(tab));
    };
    EXPECT_EQ(tab->ownPurposeCaption()->text(), QStringLiteral("용도 직접 입력"));
    EXPECT_EQ(shown(), std::make_pair(false, false));
    choose(tab->purposeBox(), QStringLiteral("기타"));
    EXPECT_EQ(shown(), std::make_pair(true, true));
    choose(tab->purposeBox(), QStringLiteral("관공서 제출"));
    EXPECT_EQ(shown(), std::make_pair(false, false));
}

TEST_F(CertificateIssueTabTest, ThePreviewKeepsItsPlaceWhileThePurposeIsTyped) {
    auto *page = show(new CertificateScreen(hr, kim, QStringLiteral("EMPLOYMENT"),
                                            QStringLiteral("기타"), QString()));
    QScrollBar *down = page->preview()->verticalScrollBar();
    // A scroll bar clamps its value to the maximum, so on a shorter paper setValue(120) would stop
    // lower and the last comparison would fail for the wrong reason.
    ASSERT_GT(down->maximum(), 120) << "the paper is taller than the page";
    down->setValue(120);
    QTest::keyClicks(page->ownPurpose(), QStringLiteral("Loan"));
    settle();
    EXPECT_EQ(page->purposeText(), QStringLiteral("Loan"));
    EXPECT_EQ(down->value(), 120);
}

TEST_F(CertificateIssueTabTest, AnIssueWithoutANumberIsTitledByItsId) {
    hr.issueCertificate(QStringLiteral("EMPLOYMENT"), kim, QStringLiteral("은행 제출"), QString());
    // Issuing assigns a number, so it is cleared directly in the table, before the tab is shown.
    // The update has no condition because this is the only certificate.
    ops().db().exec(QStringLiteral("UPDATE certificates SET doc_no = NULL"));
    auto *tab = show(new CertificateIssueTab(hr));
    tab->historySwitch()->click();
    settle();
    ASSERT_EQ(tab->history()->rowCount(), 1);
    EXPECT_TRUE(tab->history()->card(0).title.startsWith(QStringLiteral("이력 ")));
    EXPECT_FALSE(tab->emptyLine()->isVisibleTo(tab));
}

TEST_F(CertificateIssueTabTest,
       PageFollowsItsInputsPrintsAndIssuesConsecutiveNumbersInAScreenshot) {
    auto *page = show(new CertificateScreen(hr, kim, QStringLiteral("EMPLOYMENT"),
                                            QStringLiteral("대출 심사"), QString()));
    // 대출 심사 isn't an entry of the box, so the page selects 기타 and puts the text in the free field.
    // That keeps a purpose typed by hand intact when its certificate is opened again.
    EXPECT_EQ(page->purposeBox()->currentData().toString(), QStringLiteral("기타"));
    EXPECT_EQ(page->ownPurpose()->text(), QStringLiteral("대출 심사"));
    EXPECT_TRUE(page->preview()->isVisibleTo(page));
    // Blank input counts as no recipient, so no empty brackets appear. KB is then typed after
    // those three spaces, and the line shows (KB) without them.
    QTest::keyClicks(page->submitTo(), QStringLiteral("   "));
    EXPECT_EQ(page->purposeLine(), QStringLiteral("대출 심사"));
    QTest::keyClicks(page->submitTo(), QStringLiteral("KB"));
    EXPECT_EQ(page->purposeLine(), QStringLiteral("대출 심사 (KB)"));
    choose(page->kindBox(), QStringLiteral("RESIGNATION"));
    EXPECT_EQ(page->title()->text(), QStringLiteral("퇴직증명서"));

    auto printer = std::make_shared<ScriptedSystemPrinter>();
    PlatformServices::setPrinter(printer);
    page->printButton()->click();
    settle();
    // Reset before the assertions, since a failed ASSERT leaves the test at once and the scripted
    // printer would stay in place for later tests. The shared pointer keeps the printed output
    // readable afterwards.
    PlatformServices::reset();
    ASSERT_EQ(printer->printed.size(), 1);
    EXPECT_TRUE(printer->printedBytes.front().startsWith("%PDF"));

    // Two clicks without a settle between them still have to take two numbers. Printing stored no
    // issue, or the list would be longer.
    page->issueButton()->click();
    page->issueButton()->click();
    settle();
    EXPECT_EQ(docNumbers(), QStringList({number(2), number(1)}));
    EXPECT_EQ(QImage(screenshot(QStringLiteral("work/certificate_preview.png"))).size(),
              QSize(1280, 720));
    testsupport::expectVisibleText(stack, QStringLiteral("퇴직증명서"));

    // 9999 is no employee's id. The page still opens, but it shows a line saying so and disables
    // printing.
    auto *missing = show(new CertificateScreen(hr, 9999, QStringLiteral("EMPLOYMENT"),
                                               QStringLiteral("은행 제출"), QString()));
    EXPECT_EQ(missing->emptyLine()->text(), QStringLiteral("사원을 찾을 수 없습니다."));
    EXPECT_FALSE(missing->printButton()->isEnabled());
}

TEST_F(CertificateIssueTabTest, PageSavesItsPdfAndWorkbookAndTakesTheIssuerSignature) {
    // Set before the signing, because the signature takes its signer's name from the session.
    hr.setSessionActorName(QStringLiteral("김담당"));
    auto *page = show(new CertificateScreen(hr, kim, QStringLiteral("CAREER"),
                                            QStringLiteral("은행 제출"), QString()));
    const QString pdf =
        QDir(testsupport::outputDir()).filePath(QStringLiteral("certificate-page.pdf"));
    const QString xlsx =
        QDir(testsupport::outputDir()).filePath(QStringLiteral("certificate-page.xlsx"));
    QFile::remove(pdf);
    QFile::remove(xlsx);

    // A cancel writes nothing; a chosen path gets the document and the path is reported.
    prompts->files.saveAnswers = {std::nullopt, pdf, xlsx};
    // The clicks use up the three answers in order: a cancel, the PDF path, the workbook path. The
    // cancelled request is recorded too, so there are 3 requests, and index 2 is the workbook's.
    page->pdfButton()->click();
    settle();
    page->pdfButton()->click();
    settle();
    EXPECT_EQ(message(), QStringLiteral("저장했습니다. ") + pdf);
    EXPECT_EQ(messageTone(), MessageBar::Tone::Success);
    page->excelButton()->click();
    settle();
    EXPECT_EQ(message(), QStringLiteral("저장했습니다. ") + xlsx);
    ASSERT_EQ(prompts->files.saveRequests.size(), 3u);
    EXPECT_TRUE(prompts->files.saveRequests[0].suggestedName.endsWith(QStringLiteral(".pdf")));
    EXPECT_TRUE(prompts->files.saveRequests[2].suggestedName.endsWith(QStringLiteral(".xlsx")));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
    EXPECT_TRUE(QFile::exists(xlsx));

    // A cancelled pad stores nothing; a drawn one is the issuer's signature for this kind.
    const QString signatures =
        QStringLiteral("SELECT COUNT(*) FROM electronic_signatures WHERE document_type = "
                       "'CERTIFICATE' AND document_id = ? "
                       "AND document_key = 'CAREER' AND signer_role = 'ISSUER'");
    // The signature is filed under the employee's id and the certificate kind, not under an issued
    // certificate: this test never issues one.
    prompts->signatures = {std::nullopt, ScriptedPrompts::drawnSignature()};
    page->signButton()->click();
    settle();
    EXPECT_EQ(count(signatures, {kim}), 0);
    page->signButton()->click();
    settle();
    EXPECT_EQ(count(signatures, {kim}), 1);
    EXPECT_EQ(prompts->signatureTitles.back(), QStringLiteral("증명서 발급 전자서명"));
    // Issued by the operator at work, by name.
    EXPECT_EQ(hr.store()
                  .ops()
                  .signatureOf(QStringLiteral("CERTIFICATE"), kim, QStringLiteral("ISSUER"),
                               QStringLiteral("CAREER"))
                  ->signerName,
              QStringLiteral("김담당"));
}

}  // namespace
