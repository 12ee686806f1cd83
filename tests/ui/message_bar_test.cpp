/*
 * Checks which window holds a message bar, where it stands and how its tones are painted. A
 * message is raised on a widget, and the bar is then looked up through a window, because it must
 * outlast the screen or dialog that raised it. Once a bar is installed on a main window, it also
 * takes messages from other windows and those raised without a widget. The painting test reads
 * pixels from a grabbed picture, and the modal test raises its message from inside the dialog's
 * event loop.
 */
#include "scoped_theme.h"
#include "support/screen_picture.h"
#include "theme/app_colors.h"
#include "ui/components/guarded_call.h"
#include "ui/components/message_bar.h"
#include "ui/components/question_dialog.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

TEST(MessageBarTest, OutlivesTheScreenThatRaisedIt) {
    QWidget window;
    window.resize(900, 600);
    window.show();
    auto *screen = new QWidget(&window);
    MessageBar::show(screen, QStringLiteral("저장했습니다. /tmp/급여명세서_2026-03.pdf"));
    // A bar that was a child of the screen would be destroyed together with it.
    delete screen;
    MessageBar *bar = MessageBar::of(&window);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), &window);
    EXPECT_TRUE(bar->isShowing());
    EXPECT_EQ(bar->text(), QStringLiteral("저장했습니다. /tmp/급여명세서_2026-03.pdf"));
    // Placed at the foot of the window, inside it.
    EXPECT_TRUE(window.rect().contains(bar->geometry()));
    // The window is 600 high, so the bar's top edge has to lie below 300.
    EXPECT_GT(bar->y(), window.height() / 2);
}

TEST(MessageBarTest, ADialogsMessageGoesToTheWindowBelowIt) {
    QWidget window;
    window.resize(900, 600);
    auto *dialog = new QDialog(&window);
    auto *inside = new QWidget(dialog);
    MessageBar::show(inside, QStringLiteral("키를 저장했습니다. /tmp/a.key.json"));
    EXPECT_EQ(MessageBar::of(inside)->parentWidget(), &window);
    // The message has to survive the dialog, as it would when a dialog reports success and closes.
    // A bar inside the dialog would be gone by the next check.
    delete dialog;
    EXPECT_EQ(MessageBar::of(&window)->text(),
              QStringLiteral("키를 저장했습니다. /tmp/a.key.json"));
}

TEST(MessageBarTest, ShowsMarkupAsPlainText) {
    QWidget window;
    window.resize(900, 600);
    MessageBar::show(&window, QStringLiteral("<b>홍길동</b>"));
    const auto labels = MessageBar::of(&window)->findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 1);
    // By default QLabel guesses the format and would render these tags as bold text, so a name
    // holding markup would not be shown as it was entered.
    EXPECT_EQ(labels.first()->textFormat(), Qt::PlainText);
}

TEST(MessageBarTest, AFailingHandlerIsReportedNotFatal) {
    QWidget window;
    window.resize(900, 600);
    auto *screen = new QWidget(&window);
    // guardedCall stops the exception and turns it into a danger message with the error's own
    // sentence in brackets. Uncaught, it would end the test.
    guardedCall(screen,
                [] { throw StateError(QStringLiteral("확정된 급여월은 읽기 전용입니다.")); });
    EXPECT_EQ(MessageBar::of(&window)->text(),
              QStringLiteral("처리에 실패했습니다. (확정된 급여월은 읽기 전용입니다.)"));
    EXPECT_EQ(MessageBar::of(&window)->tone(), MessageBar::Tone::Danger);
}

// The bar as the running program paints it: the theme's style sheet applied, in a light and a
// dark preset, one tone after another on the same bar (a tone must not stick to the next message).
TEST(MessageBarTest, EachTonePaintsTheBarInItsColourWithReadableTextInAScreenshot) {
    // fill is a pointer to a member, so one table can read its colour from the colours of either
    // preset.
    struct Case {
        MessageBar::Tone tone;
        QColor AppColors::*fill;
        int shownMs;
    };
    const Case cases[] = {
        {MessageBar::Tone::Success, &AppColors::success, 5000},
        {MessageBar::Tone::Danger, &AppColors::danger, 7000},
        {MessageBar::Tone::Warning, &AppColors::warning, 6000},
        {MessageBar::Tone::Plain, &AppColors::surfaceMuted, MessageBar::kShownMs},
    };
    for (const QString &presetId : {QStringLiteral("white"), QStringLiteral("black")}) {
        SCOPED_TRACE(presetId.toStdString());
        // Declared before the window, so the window is destroyed first and the theme is still in
        // force while it lives.
        const ScopedTheme theme(presetId);
        // Read after the theme is applied, so the expected colours are those of this preset.
        const AppColors &colors = AppColors::current();
        QWidget window;
        window.resize(900, 600);
        window.show();
        MessageBar *bar = MessageBar::of(&window);
        for (const Case &c : cases) {
            const QString message = QStringLiteral("저장했습니다. /tmp/급여대장_202603.xlsx");
            MessageBar::show(&window, message, c.tone, c.shownMs);
            EXPECT_EQ(bar->tone(), c.tone);
            EXPECT_EQ(bar->shownMs(), c.shownMs);
            // The bar is grabbed by itself, so the picture's coordinates start at the bar's own
            // corner and not at the window's.
            const QImage picture = bar->grab().toImage();
            // A 900-wide window leaves room for the bar at its widest, 640.
            testsupport::savePicture(
                picture, QStringLiteral("message-bar-%1-%2.png").arg(presetId).arg(int(c.tone)),
                QSize(640, bar->height()));
            testsupport::expectVisibleText(window, message);
            // Inside the rounded corner, left of the text.
            EXPECT_EQ(picture.pixelColor(6, picture.height() / 2).rgb(), (colors.*c.fill).rgb())
                << int(c.tone);
            const QLabel *label = bar->findChild<QLabel *>();
            const QColor ink = label->palette().color(QPalette::WindowText);
            const QColor fill = colors.*c.fill;
            // qGray runs from 0 to 255. The test compares brightness, not hue, since two different
            // hues of like brightness are hard to read on each other.
            const int contrast = std::abs(qGray(ink.rgb()) - qGray(fill.rgb()));
            EXPECT_GT(contrast, 90) << int(c.tone);
            // The text is drawn in that ink, not in the plain bar's text colour over the tint.
            int inked = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor pixel = picture.pixelColor(x, y);
                    // Counts pixels within 40 grey levels of the ink. The fill is more than 90
                    // levels away by the check above, so the background does not add to the count.
                    if (std::abs(qGray(pixel.rgb()) - qGray(ink.rgb())) < 40) ++inked;
                }
            }
            EXPECT_GT(inked, 20) << int(c.tone);
        }
    }
}

TEST(MessageBarTest, TheInstalledMainWindowBarServesEveryScreen) {
    QWidget mainWindow;
    mainWindow.resize(1280, 720);
    MessageBar *bar = MessageBar::install(&mainWindow);
    // This window has no bar and is no child of the main window, yet its message has to reach the
    // installed bar.
    QWidget otherWindow;
    MessageBar::show(&otherWindow, QStringLiteral("백업했습니다."));
    EXPECT_EQ(bar->text(), QStringLiteral("백업했습니다."));
    MessageBar::show(QStringLiteral("복원했습니다."));
    EXPECT_EQ(bar->text(), QStringLiteral("복원했습니다."));
    EXPECT_EQ(otherWindow.findChild<MessageBar *>(), nullptr);
}

TEST(MessageBarTest, AMessageRaisedUnderAModalDialogIsShownInTheDialogToo) {
    QWidget window;
    window.resize(900, 600);
    window.show();
    MessageBar::install(&window);
    QDialog dialog(&window);
    dialog.resize(400, 300);
    QString inDialog;
    bool dialogBarVisible = false;
    // exec() blocks until the dialog closes, so the message is raised by a timer that fires in the
    // dialog's own event loop. Its accept() lets exec() return.
    QTimer::singleShot(0, &dialog, [&] {
        // Raised by the screen under the dialog, as a notification's handler would.
        MessageBar::show(&window, QStringLiteral("복구했습니다. 사원 3명."));
        if (auto *bar = dialog.findChild<MessageBar *>(QString(), Qt::FindDirectChildrenOnly)) {
            inDialog = bar->text();
            // Read while the dialog is open: once it has closed, a bar inside it is no longer
            // visible.
            dialogBarVisible = bar->isShowing();
        }
        dialog.accept();
    });
    dialog.exec();
    EXPECT_EQ(inDialog, QStringLiteral("복구했습니다. 사원 3명."));
    EXPECT_TRUE(dialogBarVisible);
    // The window's own bar holds it for when the dialog has gone.
    EXPECT_EQ(MessageBar::of(&window)->text(), QStringLiteral("복구했습니다. 사원 3명."));
    EXPECT_TRUE(MessageBar::of(&window)->isShowing());
}

// A dialog's bar once lay over its 취소/저장 row for the whole time it was shown.
TEST(MessageBarTest, InADialogTheBarStandsAboveTheButtonRowAtEverySize) {
    for (const QSize size : {QSize(420, 260), QSize(460, 520), QSize(640, 180)}) {
        SCOPED_TRACE(size.height());
        QDialog dialog;
        QVBoxLayout *column =
            QuestionDialog::frame(&dialog, QStringLiteral("공휴일 추가"),
                                  QStringLiteral("날짜와 이름을 넣으세요."), size.width());
        column->addStretch(1);
        QuestionDialog::addButtons(&dialog, column, QStringLiteral("취소"), QStringLiteral("저장"));
        dialog.resize(size);
        dialog.show();
        // Lets the layout place the buttons before the bar is set against them.
        QCoreApplication::processEvents();
        // This dialog has no parent window to pass the message to, so the bar is the dialog's own
        // child.
        ASSERT_EQ(MessageBar::of(&dialog)->parentWidget(), &dialog);
        MessageBar::of(&dialog)->showMessage(
            QStringLiteral("같은 날짜의 공휴일이 있습니다. 다른 날짜를 고르거나 그 공휴일을 "
                           "고치세요."),
            MessageBar::Tone::Plain, MessageBar::kShownMs);
        QRect buttons;
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            // Joins the buttons into one rectangle in the dialog's coordinates. A button's own
            // position counts from its parent, so it is mapped first; the empty rectangle at the
            // start adds nothing to the union.
            buttons |= QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size());
        }
        const QRect bar = MessageBar::of(&dialog)->geometry();
        EXPECT_FALSE(bar.intersects(buttons));
        // Stricter than the check before it: a bar beside or below the buttons would not overlap
        // them either.
        EXPECT_LT(bar.bottom(), buttons.top());
        EXPECT_TRUE(dialog.rect().contains(bar));
    }
}
