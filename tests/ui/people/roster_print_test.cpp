// A print from a screen over a real record store: the window stays responsive and shows that it
// is printing while the print service answers, and the message says only what happened.
#include "people_screen_fixture.h"

#include "services/platform/lp_system_printer.h"
#include "services/platform/platform_services.h"
#include "support/scripted_system_opener.h"
#include "support/scripted_system_printer.h"
#include "support/temp_home.h"
#include "ui/components/hub_page.h"
#include "ui/components/print_action.h"
#include "ui/people/roster_screen.h"
#include "ui/scoped_theme.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

// Shares its printer and opener with PlatformServices, so a test can script the replies beforehand
// and read what was sent afterwards. The roster is the body the section shows on opening; SetUp()
// fails if it is another type.
class RosterPrintTest : public PeopleScreenTest {
protected:
    void SetUp() override {
        PeopleScreenTest::SetUp();
        insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
        hr.reload();
        PlatformServices::setPrinter(printer);
        PlatformServices::setOpener(opener);
        hr.syncTab(QStringLiteral("employees"), 1);
        screen = qobject_cast<RosterScreen *>(openSection()->currentBody());
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override {
        // The services are set through static calls and would outlive the test, so they are reset
        // before the next one.
        PlatformServices::reset();
        PeopleScreenTest::TearDown();
    }

    std::shared_ptr<ScriptedSystemPrinter> printer = std::make_shared<ScriptedSystemPrinter>();
    std::shared_ptr<ScriptedSystemOpener> opener = std::make_shared<ScriptedSystemOpener>();
    RosterScreen *screen = nullptr;
};

TEST_F(RosterPrintTest,
       TheWindowStaysResponsiveAndShowsItIsPrintingUntilTheServerAnswersInAScreenshot) {
    ScopedTheme theme(QStringLiteral("black"));
    // The print service holds the job until the window, still handling its events, lets it go.
    std::atomic<bool> released{false};
    // Blocks whoever runs the print job. The flag is set from a timer on the window's thread, so a
    // print that blocked that thread would hang here instead of finishing. It is atomic because
    // two threads use it.
    printer->whilePrinting = [&] {
        while (!released) QThread::msleep(5);
    };
    QString shownMeanwhile;
    bool printingMeanwhile = false;
    bool turningMeanwhile = false;
    // Queued before the click, so it fires once events are handled during the print. The three
    // values are copied here and compared later, when the busy state is already gone.
    QTimer::singleShot(0, [&] {
        shownMeanwhile = message();
        printingMeanwhile = PrintAction::isPrinting();
        turningMeanwhile = MessageBar::of(&stack)->isBusy();
        // A second press while printing sends nothing more.
        screen->printButton()->click();
        saveShot(QStringLiteral("print-busy-1280x720.png"));
        // Set last, so that the second press and the screenshot both happen while the job is still
        // held.
        released = true;
    });
    screen->printButton()->click();
    settle();

    EXPECT_TRUE(released);
    EXPECT_EQ(shownMeanwhile, QString::fromUtf8(PrintAction::printingText));
    EXPECT_TRUE(printingMeanwhile);
    EXPECT_TRUE(turningMeanwhile);
    EXPECT_FALSE(MessageBar::of(&stack)->isBusy());
    EXPECT_FALSE(PrintAction::isPrinting());
    // Two presses, one job: the press made during printing added nothing.
    ASSERT_EQ(printer->printed.size(), 1);
    EXPECT_TRUE(printer->printedBytes.front().startsWith("%PDF"));
    EXPECT_EQ(message(), QStringLiteral("인쇄를 프린터로 보냈습니다."));
    EXPECT_EQ(messageTone(), MessageBar::Tone::Success);
    EXPECT_TRUE(opener->opened.isEmpty());
}

TEST_F(RosterPrintTest, WithoutAPrinterTheMessageSaysWhatWasOpenedOrWhereThePdfLies) {
    const QString kept =
        QStringLiteral("에 있습니다. 프로그램을 닫으면 지워지니 보관하려면 그 파일을 다른 폴더로 "
                       "복사하세요.");
    // Pairs a printer reply with whether a viewer opens the PDF. The lead is the start of the
    // expected message; where no viewer opens, the message continues with the path of the PDF and
    // the notice in kept.
    const struct {
        PrintReply reply;
        bool viewer;
        QString lead;
        bool namesThePdf;
    } cases[] = {
        {PrintReply::refused, true,
         QStringLiteral("프린터로 보내지 못해 PDF를 보기 프로그램에서 열었습니다. 그 창에서 "
                        "인쇄하세요."),
         false},
        {PrintReply::unavailable, false,
         QStringLiteral("프린터도 PDF를 열 프로그램도 없어 인쇄하지 못했습니다. PDF는 "), true},
        {PrintReply::noAnswer, true,
         QStringLiteral("인쇄 서버가 60초 안에 답하지 않아 인쇄하지 못했습니다. PDF를 보기 "
                        "프로그램에서 열었습니다. 그 창에서 인쇄하세요."),
         false},
        {PrintReply::noAnswer, false,
         QStringLiteral("인쇄 서버가 60초 안에 답하지 않아 인쇄하지 못했습니다. PDF는 "), true},
    };
    for (const auto &c : cases) {
        printer->replies = {c.reply};
        opener->succeed = c.viewer;
        // Both records are emptied for each case, so the counts below belong to one press and not
        // to the sum of the earlier ones.
        printer->printed.clear();
        opener->opened.clear();
        screen->printButton()->click();
        settle();
        ASSERT_EQ(printer->printed.size(), 1);
        const QString pdf = printer->printed.front();
        EXPECT_TRUE(message().startsWith(c.lead)) << message().toStdString();
        // With a viewer only the lead is compared; without one the whole text must match, path
        // included, since that is the user's only way to the file.
        if (c.namesThePdf) EXPECT_EQ(message(), c.lead + pdf + kept);
        EXPECT_TRUE(QFileInfo::exists(pdf));
        // Never the green of a done job, never a dialog that was not opened, and never a PDF
        // save the roster does not have.
        EXPECT_EQ(messageTone(), MessageBar::Tone::Warning);
        EXPECT_FALSE(message().contains(QStringLiteral("대화상자")));
        EXPECT_FALSE(message().contains(QStringLiteral("PDF로 저장")));
        for (const QPushButton *b : screen->findChildren<QPushButton *>())
            EXPECT_FALSE(b->text().contains(QStringLiteral("PDF"))) << b->text().toStdString();
        // Holds for the failing viewer too: the opener is asked once for the same PDF that went to
        // the printer, and records the request even when it reports failure.
        EXPECT_EQ(opener->opened, QStringList{pdf});
    }
    // Ties the wording to the real limit: 60000 ms is the 60초 in the messages above, so changing
    // one without the other fails here.
    EXPECT_EQ(LpSystemPrinter::kAnswerWithinMs, 60000);
}

}  // namespace
