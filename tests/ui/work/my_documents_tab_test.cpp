/*
 * Checks the tab that gathers one employee's papers of several kinds into a single list, with four
 * counts, a band for what waits for him, filter chips and one button per entry.
 * fileKimsDocuments() stores one document of each of five kinds and runs before the tab is built.
 * The feature switches change both list and counts, while a chip narrows only the list. Opening an
 * entry either emits a signal or leaves a navigation target in hr, and the tests read whichever
 * applies.
 */
#include "work_screen_fixture.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/org_repository.h"
#include "db/work_repository.h"
#include "models/severance_settlement.h"
#include "support/record_builders.h"
#include "ui/components/choice_picker.h"
#include "ui/components/empty_state.h"
#include "ui/components/work_card_list.h"
#include "ui/components/work_card_model.h"
#include "ui/work_docs/certificate_screen.h"
#include "ui/work_docs/my_documents_tab.h"

#include <QButtonGroup>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

class MyDocumentsTabTest : public WorkScreenTest {
protected:
    MyDocumentsTabTest() {
        kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
        lee = insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
    }
    // Kim's documents: an unsigned contract, a certificate, an approval he has to decide, a
    // pending leave request and an interim severance.
    void fileKimsDocuments() {
        contract = store.work().saveContract(testsupport::weekdayContract(
            kim, QStringLiteral("CT-1"), QStringLiteral("2025-01-01"), QStringLiteral("DRAFT")));
        certificate =
            store.org().issueCertificate(kim, QStringLiteral("CAREER"), QStringLiteral("이직"),
                                         QString(), store.org().company());
        // One employee writes the approval and the other decides it, so the same document can be
        // looked at from both sides.
        hr.requestApproval({.category = QStringLiteral("GENERAL"),
                            .docType = QStringLiteral("SIMPLE"),
                            .title = QStringLiteral("비품 구매"),
                            .authorEmployeeId = lee,
                            .approverEmployeeId = kim,
                            .priority = QStringLiteral("NORMAL")});
        const qint64 annual = *store.ops().leaveLedger().annualLeaveTypeId();
        store.work().grantAnnualLeave(kim, 2025, 15);
        store.work().insertLeaveRequest(kim, annual, QStringLiteral("2025-03-10"),
                                        QStringLiteral("2025-03-11"), 2.0, QStringLiteral("FULL"),
                                        QStringLiteral("여행"));
        SeveranceSettlement severance;
        severance.employeeId = kim;
        severance.kind = QStringLiteral("INTERIM");
        severance.asOfDate = QStringLiteral("2025-06-30");
        severance.hireDateSnapshot = QStringLiteral("2024-01-02");
        severance.result.amount = 1234560;
        severance.status = QStringLiteral("CALCULATED");
        store.ops().upsertSeverance(severance);
        // Most of these rows were written through the store and not through hr, so hr has to load
        // them before a tab is built on it.
        hr.reload();
        settle();
    }
    // The figures in card order: all documents, those waiting for him, those under way and those
    // finished.
    static QStringList counts(MyDocumentsTab *tab) {
        QStringList figures;
        for (int card = 0; card < 4; ++card) figures << tab->countFigure(card)->text();
        return figures;
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // content.
    static QStringList kinds(MyDocumentsTab *tab) {
        QStringList shown;
        for (const InboxDocument &entry : tab->shown()) shown << entry.kind;
        return shown;
    }
    // Finds a row by its kind, so that tests need not know the sort order; -1 when the kind is not
    // listed.
    static int rowOf(MyDocumentsTab *tab, const char *kind) {
        for (std::size_t row = 0; row < tab->shown().size(); ++row) {
            if (tab->shown()[row].kind == QLatin1String(kind)) return static_cast<int>(row);
        }
        return -1;
    }
    // Looks the chip up by its "kind" property and not by its label; nullptr when there is none.
    static QPushButton *chip(MyDocumentsTab *tab, const char *kind) {
        for (QAbstractButton *button : tab->kindChips()->buttons()) {
            if (button->property("kind").toString() == QLatin1String(kind))
                return static_cast<QPushButton *>(button);
        }
        return nullptr;
    }
    qint64 kim = 0;
    qint64 lee = 0;
    qint64 contract = 0;
    qint64 certificate = 0;
};

TEST_F(MyDocumentsTabTest, CountsTheBandAndTheButtonsFollowTheStatesAndTheFeatureSwitches) {
    fileKimsDocuments();
    auto *tab = show(new MyDocumentsTab(hr));
    ASSERT_EQ(tab->employeeId(), kim);
    // As gathered: what waits for him first, then what is under way, the later date first.
    EXPECT_EQ(kinds(tab),
              QStringList({"APPROVAL", "CONTRACT", "SEVERANCE", "LEAVE", "CERTIFICATE"}));
    // Five in all: the approval and the contract wait for him, the severance and the leave are
    // under way, the certificate is finished.
    EXPECT_EQ(counts(tab), QStringList({"5", "2", "2", "1"}));
    EXPECT_FALSE(tab->actionBand()->isHidden());
    EXPECT_TRUE(tab->actionBand()->text().contains(QStringLiteral("결재·평가가 2건 있습니다.")));
    EXPECT_EQ(tab->countLine()->text(), "문서 목록 (5건)");
    QStringList buttons;
    for (int row = 0; row < tab->cards()->rowCount(); ++row)
        buttons << tab->cards()->card(row).actions.join(QLatin1Char('/'));
    // Only the two documents that wait for him have a verb of their own; the others can just be
    // viewed.
    EXPECT_EQ(buttons, QStringList({"결재하기", "서명하기", "보기", "보기", "보기"}));

    // Switching off the settlements and the contracts drops their entries and their counts, the
    // chips stay.
    hr.setFeatureGroupEnabled(QStringLiteral("settlement"), false);
    hr.setFeatureGroupEnabled(QStringLiteral("contract"), false);
    settle();
    EXPECT_EQ(kinds(tab), QStringList({"APPROVAL", "LEAVE", "CERTIFICATE"}));
    // The contract was one of those waiting and the severance one of those under way, so 5, 2, 2,
    // 1 becomes 3, 1, 1, 1.
    EXPECT_EQ(counts(tab), QStringList({"3", "1", "1", "1"}));
    EXPECT_TRUE(tab->actionBand()->text().contains(QStringLiteral("1건")));
    EXPECT_EQ(tab->kindChips()->buttons().size(), 10);
    ASSERT_NE(chip(tab, "SEVERANCE"), nullptr);
    EXPECT_FALSE(chip(tab, "SEVERANCE")->isHidden());

    // Without anything waiting for him the band goes away.
    hr.setFeatureGroupEnabled(QStringLiteral("approval"), false);
    settle();
    // Only the leave, under way, and the finished certificate are left.
    EXPECT_EQ(counts(tab), QStringList({"2", "0", "1", "1"}));
    EXPECT_TRUE(tab->actionBand()->isHidden());
}

TEST_F(MyDocumentsTabTest, AKindChipFiltersTheListButNotTheCountsAndAnotherEmployeeCanBeChosen) {
    fileKimsDocuments();
    auto *tab = show(new MyDocumentsTab(hr));
    // No payslip was filed, so this filter empties the list while the counts stay as they were.
    chip(tab, "PAYSLIP")->click();
    settle();
    EXPECT_EQ(tab->kindFilter(), "PAYSLIP");
    EXPECT_TRUE(tab->shown().empty());
    EXPECT_EQ(tab->countLine()->text(), "문서 목록 (0건)");
    EXPECT_FALSE(tab->nothingShown()->isHidden());
    EXPECT_TRUE(tab->list()->isHidden());
    EXPECT_EQ(counts(tab), QStringList({"5", "2", "2", "1"}));

    chip(tab, "LEAVE")->click();
    settle();
    EXPECT_EQ(kinds(tab), QStringList({"LEAVE"}));
    EXPECT_TRUE(chip(tab, "LEAVE")->isChecked());
    EXPECT_FALSE(chip(tab, "PAYSLIP")->isChecked());

    // Lee is the author of the approval: for him it is under way, labelled as filed.
    tab->employeePicker()->pick(lee);
    settle();
    // Back to all kinds, so that the LEAVE filter chosen above cannot hide the approval.
    chip(tab, "ALL")->click();
    settle();
    ASSERT_EQ(kinds(tab), QStringList({"APPROVAL"}));
    // The state depends on who is looking: this approval waits for its approver but counts as
    // signed and filed for its author.
    EXPECT_EQ(tab->shown().front().state, "SIGNED");
    EXPECT_EQ(tab->shown().front().stateLabel, "제출됨");
    EXPECT_EQ(counts(tab), QStringList({"1", "0", "1", "0"}));
}

TEST_F(MyDocumentsTabTest, EachKindOpensWhereItIsHandledInAScreenshot) {
    fileKimsDocuments();
    auto *tab = show(new MyDocumentsTab(hr));
    // A spy records only what is emitted after it was created, so both are attached before
    // anything is opened.
    QSignalSpy contracts(tab, &MyDocumentsTab::contractRequested);
    QSignalSpy certificates(tab, &MyDocumentsTab::certificateRequested);

    tab->open(rowOf(tab, "CONTRACT"));
    ASSERT_EQ(contracts.size(), 1);
    EXPECT_EQ(contracts.front().at(0).toLongLong(), contract);

    tab->open(rowOf(tab, "CERTIFICATE"));
    ASSERT_EQ(certificates.size(), 1);
    EXPECT_EQ(certificates.front().at(0).toLongLong(), kim);
    EXPECT_EQ(certificates.front().at(1).toString(), "CAREER");
    EXPECT_EQ(certificates.front().at(2).toString(), "이직");
    EXPECT_EQ(certificates.front().at(3).toString(), "");
    settle();
    // The certificate's paper page lies over the tab, for that employee and kind.
    auto *page = qobject_cast<CertificateScreen *>(stack.top());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->kind(), "CAREER");
    // The page is taken off again so that the tab is on top for the routes and the screenshot
    // below.
    stack.pop(page);
    settle();

    // Each kind with the area it leads to and the index of the tab that has to open there.
    const std::pair<const char *, std::pair<const char *, int>> routes[] = {
        {"APPROVAL", {"work", 7}}, {"LEAVE", {"work", 2}}, {"SEVERANCE", {"payroll", 5}}};
    for (const auto &[kind, where] : routes) {
        tab->open(rowOf(tab, kind));
        settle();
        EXPECT_EQ(hr.pendingNav(), QString::fromLatin1(where.first)) << kind;
        // The two areas keep their tab index apart, so the one to compare is chosen by the area's
        // name.
        const int opened = where.first == QLatin1String("work") ? hr.workTab() : hr.payrollTab();
        EXPECT_EQ(opened, where.second) << kind;
        // Cleared after each round: two of the routes lead to the same area, and a value left over
        // would let a route that did nothing pass.
        hr.clearPendingNav();
    }
    EXPECT_EQ(QImage(screenshot(QStringLiteral("work/my_documents.png"))).size(), QSize(1280, 720));
    testsupport::expectVisibleText(stack, QStringLiteral("내 문서"));
}

namespace {

// A Qt message handler is a plain function and cannot capture anything, so the warnings it keeps
// live in this static list.
QStringList &loggedWarnings() {
    static QStringList warnings;
    return warnings;
}

// Keeps warnings only. While it is installed, messages of other types are dropped and nothing is
// passed on to the previous handler.
void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &text) {
    if (type == QtWarningMsg) loggedWarnings() << text;
}

}  // namespace

TEST_F(MyDocumentsTabTest, TheCountsAreLargeBoldFiguresDrawnWithoutAComplaintInAScreenshot) {
    // The list lives as long as the process, so it is emptied before the run is recorded.
    loggedWarnings().clear();
    const QtMessageHandler before = qInstallMessageHandler(keepWarning);
    auto *tab = show(new MyDocumentsTab(hr));
    screenshot(QStringLiteral("work/my_documents_counts.png"));
    // The previous handler goes back before the first check, so that later messages are handled as
    // usual.
    qInstallMessageHandler(before);
    // A font sized in pixels reports a point size of -1, and Qt warns about the "Point size" when
    // such a value is set on a font.
    EXPECT_EQ(loggedWarnings().filter(QStringLiteral("Point size")), QStringList());
    const int body = QFontInfo(QApplication::font()).pixelSize();
    for (int card = 0; card < 4; ++card) {
        const QFontInfo figure(tab->countFigure(card)->font());
        // At least one and a half times the body size, multiplied before the integer division: a
        // body of 13 pixels asks for 39 / 2 = 19. QFontInfo gives the font really used, not the
        // one asked for.
        EXPECT_GE(figure.pixelSize(), body * 3 / 2) << card;
        EXPECT_GE(figure.weight(), QFont::Bold) << card;
    }
}

TEST_F(MyDocumentsTabTest,
       AResignedEmployeeIsListedAfterTheEmployedAndNoEmployeeShowsOnlyTheNotice) {
    // The resigned employee has the lowest number, so sorting by number alone would put him first
    // and select him.
    const qint64 gone = insertEmployee(QStringLiteral("E000"), QStringLiteral("정하늘"),
                                       QStringLiteral("RESIGNED"));
    hr.reload();
    auto *tab = show(new MyDocumentsTab(hr));
    EXPECT_EQ(tab->employeeId(), kim);
    tab->employeePicker()->pick(gone);
    settle();
    EXPECT_EQ(tab->employeeId(), gone);
    EXPECT_EQ(counts(tab), QStringList({"0", "0", "0", "0"}));
    // An employee without documents and a company without employees have separate notices; here
    // only the first may show.
    EXPECT_FALSE(tab->nothingShown()->isHidden());
    EXPECT_TRUE(tab->noEmployee()->isHidden());
}

// Derives straight from the common fixture and inserts nobody, so the tab starts without a single
// employee.
class MyDocumentsWithoutStaffTest : public WorkScreenTest {};

TEST_F(MyDocumentsWithoutStaffTest, OnlyTheNoticeShows) {
    auto *tab = show(new MyDocumentsTab(hr));
    EXPECT_EQ(tab->employeeId(), std::nullopt);
    EXPECT_FALSE(tab->noEmployee()->isHidden());
    // isVisibleTo() also takes hidden parents below the tab into account, so this holds whether
    // the widget itself or its container is hidden.
    EXPECT_FALSE(tab->employeePicker()->isVisibleTo(tab));
    EXPECT_FALSE(tab->nothingShown()->isVisibleTo(tab));
}

}  // namespace
