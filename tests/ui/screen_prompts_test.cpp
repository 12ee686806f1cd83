/*
 * Exercises the modal prompts, the choice picker and the save action, partly on real widgets and
 * partly on scripted prompts. A real dialog is answered by a callback that is registered before
 * the prompt is opened. SaveActionTest installs a ScriptedPrompts instead: a test queues paths in
 * it, runs a SaveAction and reads the outcome from the returned path and the screen's message bar.
 * An empty queue counts as a cancel.
 */
#include "modal_driver.h"
#include "support/temp_home.h"
#include "ui/components/choice_picker.h"
#include "ui/components/message_bar.h"
#include "ui/components/question_dialog.h"
#include "ui/components/save_action.h"
#include "support/scripted_prompts.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

TEST(QuestionDialogTest, TheTickBoxGatesTheYesButtonAndANoticeHasOneButton) {
    QuestionRequest request{QStringLiteral("실지급 0원"),
                            QStringLiteral("본문"),
                            {QStringLiteral("· 김민준  실지급액이 0원입니다.")},
                            QStringLiteral("계속")};
    request.tickLabel = QStringLiteral("실지급 0원도 확정합니다");
    QuestionDialog gated(request);
    ASSERT_NE(gated.tickBox(), nullptr);
    EXPECT_FALSE(gated.yesButton()->isEnabled());
    gated.tickBox()->setChecked(true);
    EXPECT_TRUE(gated.yesButton()->isEnabled());
    // The tick is taken back as well, because a button that is merely enabled by the first tick
    // would pass without this step.
    gated.tickBox()->setChecked(false);
    EXPECT_FALSE(gated.yesButton()->isEnabled());
    EXPECT_EQ(gated.noButton()->text(), "취소");

    QuestionRequest notice{QStringLiteral("확정할 수 없습니다"), QStringLiteral("본문")};
    // An emptied noLabel turns the question into a notice. The first request leaves the label
    // alone and gets 취소; here noButton() is null, and the child count shows that no second button
    // is left hidden in the dialog.
    notice.noLabel.clear();
    QuestionDialog one(notice);
    EXPECT_EQ(one.noButton(), nullptr);
    EXPECT_EQ(one.findChildren<QPushButton *>().size(), 1);
    EXPECT_TRUE(one.yesButton()->isEnabled());
}

TEST(DialogPromptsTest, ATextDialogAnswersWhatWasTypedOnlyWhenConfirmed) {
    QWidget screen;
    DialogPrompts prompts;
    TextRequest request;
    request.title = QStringLiteral("기본급 금액");
    request.label = QStringLiteral("금액(원)");
    request.initial = QStringLiteral("3000000");
    // Registered before askText, since that call returns only once the dialog has been answered.
    whenModalShown([](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("textField"))
            ->setText(QStringLiteral("3,100,000"));
        dialog->findChild<QPushButton *>(QStringLiteral("confirmButton"))->click();
    });
    // The text comes back as typed, commas included, and replaces the initial 3000000.
    EXPECT_EQ(prompts.askText(&screen, request), QStringLiteral("3,100,000"));
    // The request still carries its initial text, so nullopt shows that a cancel is not answered
    // with the prefilled value.
    whenModalShown([](QWidget *dialog) {
        dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    });
    EXPECT_EQ(prompts.askText(&screen, request), std::nullopt);
}

TEST(ScriptedPromptsTest, AnEmptyQueueAnswersAsACancelWould) {
    ScriptedPrompts prompts;
    EXPECT_FALSE(prompts.ask(nullptr, {QStringLiteral("지급완료")}));
    EXPECT_EQ(prompts.askText(nullptr, {QStringLiteral("확정 해제")}), std::nullopt);
    EXPECT_EQ(prompts.askPassword(nullptr, QStringLiteral("확정 해제"), QString()), std::nullopt);
    EXPECT_EQ(prompts.askSignature(nullptr, QStringLiteral("서명"), QString(), std::nullopt),
              std::nullopt);
    EXPECT_EQ(prompts.saveFile(nullptr, {QStringLiteral("저장")}), std::nullopt);
    // A cancelled prompt is logged too, in call order. 확정 해제 stands twice because the text and the
    // password prompt use the same title.
    EXPECT_EQ(prompts.log, QStringList({"지급완료", "확정 해제", "확정 해제", "서명", "저장"}));
    // Data that does not decode gives a null image of width 0, so the width also proves that the
    // signature is a readable PNG.
    EXPECT_TRUE(QImage::fromData(ScriptedPrompts::drawnSignature(), "PNG").width() == 520);
}

TEST(ChoicePickerTest, ShowsTheHintWhileTheChosenIdIsNotListedAndReportsPicks) {
    ChoicePicker picker(QStringLiteral("사원"));
    // 42 matches neither 7 nor 9. The picker then selects nothing instead of falling back to the
    // first entry.
    picker.setChoices(
        {{7, QStringLiteral("김민준  (E001)")}, {9, QStringLiteral("이서연  (E002)")}}, 42);
    EXPECT_EQ(picker.currentIndex(), -1);
    EXPECT_EQ(picker.value(), std::nullopt);
    // The spy starts after the first setChoices, so it counts the pick and whatever the later
    // rebuild would emit.
    QSignalSpy picked(&picker, &ChoicePicker::picked);
    picker.pick(9);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.front().front().toLongLong(), 9);
    EXPECT_EQ(picker.value(), 9);
    // Rebuilding the entries is not a pick.
    picker.setChoices(ChoicePicker::months(), 3);
    EXPECT_EQ(picked.size(), 1);
    EXPECT_EQ(picker.currentText(), "3월");
}

class SaveActionTest : public ::testing::Test {
protected:
    void SetUp() override { ScreenPrompts::install(prompts); }
    void TearDown() override {
        // The prompts are installed through a static call, so without this they would stay in
        // effect for the tests that follow.
        ScreenPrompts::install(nullptr);
        if (MessageBar *bar = MessageBar::of(&screen)) bar->hide();
    }
    // Gives an empty string both when the screen has no bar and when the bar is hidden.
    QString shown() {
        MessageBar *bar = MessageBar::of(&screen);
        return bar && bar->isShowing() ? bar->text() : QString();
    }

    // Shared with the installer, so a test can still queue answers after SetUp.
    std::shared_ptr<ScriptedPrompts> prompts = std::make_shared<ScriptedPrompts>();
    QWidget screen;
    QString folder = testsupport::freshDir(QStringLiteral("save"));
};

TEST_F(SaveActionTest, CancelBuildsNothingAndASaveReportsThePathOrTheFailureInTheScreensWords) {
    screen.show();
    const SaveAction action{QStringLiteral("pdf"), QStringLiteral("PDF"),
                            QStringLiteral("급여명세서_202503_전체.pdf"),
                            QStringLiteral("처리에 실패했습니다. (")};
    int builds = 0;
    const auto build = [&] {
        ++builds;
        return QByteArray("%PDF-1.4");
    };
    // Nothing is queued, so the file question is cancelled before build is called, and a cancel
    // leaves no message.
    EXPECT_EQ(action.run(&screen, build), std::nullopt);
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(shown(), QString());

    // The chosen name has no extension: 월말 becomes 월말.pdf, and both the result and the message
    // carry the completed path.
    prompts->files.saveAnswers.push_back(QDir(folder).filePath(QStringLiteral("월말")));
    EXPECT_EQ(action.run(&screen, build), QDir(folder).filePath(QStringLiteral("월말.pdf")));
    EXPECT_EQ(shown(),
              QStringLiteral("저장했습니다. ") + QDir(folder).filePath(QStringLiteral("월말.pdf")));

    prompts->files.saveAnswers.push_back(QDir(folder).filePath(QStringLiteral("실패.pdf")));
    // The action's failure text ends in an open bracket; the error's own sentence is put behind it
    // and the bracket is closed.
    EXPECT_EQ(action.run(&screen, []() -> QByteArray { throw AppError("글꼴이 없습니다."); }),
              std::nullopt);
    EXPECT_EQ(shown(), "처리에 실패했습니다. (글꼴이 없습니다.)");
    // A library's own failure shows a Korean sentence, not its English words.
    prompts->files.saveAnswers.push_back(QDir(folder).filePath(QStringLiteral("실패.pdf")));
    EXPECT_EQ(action.run(&screen, []() -> QByteArray { throw std::runtime_error("no font"); }),
              std::nullopt);
    EXPECT_EQ(shown(), "처리에 실패했습니다. (예상하지 못한 오류로 작업을 마치지 못했습니다. 다시 "
                       "해 보세요.)");
    // Both failed runs threw before there were any bytes to write, so the chosen path must not
    // exist, not even as an empty file.
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("실패.pdf"))));
}

}  // namespace
