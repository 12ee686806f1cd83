#include "ui/components/guarded_call.h"
#include "ui/components/message_bar.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

TEST(MessageBarTest, OutlivesTheScreenThatRaisedIt) {
    QWidget window;
    window.resize(900, 600);
    window.show();
    auto *screen = new QWidget(&window);
    MessageBar::show(screen, QStringLiteral("저장했습니다. /tmp/급여명세서_2026-03.pdf"));
    delete screen;
    MessageBar *bar = MessageBar::of(&window);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), &window);
    EXPECT_TRUE(bar->isShowing());
    EXPECT_EQ(bar->text(), QStringLiteral("저장했습니다. /tmp/급여명세서_2026-03.pdf"));
    // Placed at the foot of the window, inside it.
    EXPECT_TRUE(window.rect().contains(bar->geometry()));
    EXPECT_GT(bar->y(), window.height() / 2);
}

TEST(MessageBarTest, ADialogsMessageGoesToTheWindowBelowIt) {
    QWidget window;
    window.resize(900, 600);
    auto *dialog = new QDialog(&window);
    auto *inside = new QWidget(dialog);
    MessageBar::show(inside, QStringLiteral("키를 저장했습니다. /tmp/a.key.json"));
    EXPECT_EQ(MessageBar::of(inside)->parentWidget(), &window);
    delete dialog;
    EXPECT_EQ(MessageBar::of(&window)->text(), QStringLiteral("키를 저장했습니다. /tmp/a.key.json"));
}

TEST(MessageBarTest, ShowsMarkupAsPlainText) {
    QWidget window;
    window.resize(900, 600);
    MessageBar::show(&window, QStringLiteral("<b>홍길동</b>"));
    const auto labels = MessageBar::of(&window)->findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first()->textFormat(), Qt::PlainText);
}

TEST(MessageBarTest, AFailingHandlerIsReportedNotFatal) {
    QWidget window;
    window.resize(900, 600);
    auto *screen = new QWidget(&window);
    guardedCall(screen, [] { throw StateError(QStringLiteral("확정된 급여월은 읽기 전용입니다.")); });
    EXPECT_EQ(MessageBar::of(&window)->text(),
              QStringLiteral("처리에 실패했습니다. (확정된 급여월은 읽기 전용입니다.)"));
}

TEST(MessageBarTest, TheInstalledMainWindowBarServesEveryScreen) {
    QWidget mainWindow;
    mainWindow.resize(1280, 720);
    MessageBar *bar = MessageBar::install(&mainWindow);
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
    QTimer::singleShot(0, &dialog, [&] {
        // Raised by the screen under the dialog, as a notification's handler would.
        MessageBar::show(&window, QStringLiteral("복구했습니다. 사원 3명."));
        if (auto *bar = dialog.findChild<MessageBar *>(QString(), Qt::FindDirectChildrenOnly)) {
            inDialog = bar->text();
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
