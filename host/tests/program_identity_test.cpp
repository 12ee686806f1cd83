/*
 * These tests check what a user sees of the program before and instead of its main window: its
 * name, its icon and the message box for a failed start. The first test applies the identity to
 * the running application and examines the drawn icon pixel by pixel. The second builds the dialog
 * from a Korean reason, reads its texts, then runs it modally and closes it through its own
 * button. Both leave a picture in the output folder for people to look at.
 */
#include "program_identity.h"
#include "start_failure_dialog.h"

#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

// The icon draws at every size a desktop asks for, and is no empty square.
TEST(ProgramIdentity, TheProgramNamesItselfAndHasItsOwnIcon) {
    ProgramIdentity::apply(*qApp);
    EXPECT_EQ(QGuiApplication::applicationName(), "Pelmora");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "pelmora");
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage image = ProgramIdentity::icon()
                                 .pixmap(size, size)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        // Stops the test here on a wrong size, because the pixel reads below assume that size/2
        // and 0 lie inside the image.
        ASSERT_EQ(image.size(), QSize(size, size)) << size;
        // Opaque in the middle, see-through at the rounded corner.
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
    }
    ProgramIdentity::icon().pixmap(256, 256).save(
        QDir(testsupport::outputDir()).filePath("program-icon-256.png"));
}

TEST(StartFailureDialog, SaysInKoreanWhyTheProgramCannotStart) {
    const QString reason = QStringLiteral(
        "응용 모듈 파일(/opt/pelmora/data/app.so)이 손상되었거나 끝이 잘려 있어 불러올 수 "
        "없습니다. 프로그램을 다시 설치하세요.");
    StartFailureDialog dialog(reason);
    EXPECT_EQ(dialog.windowTitle(), "Pelmora");
    EXPECT_EQ(dialog.text(), "프로그램을 시작할 수 없습니다.");
    EXPECT_EQ(dialog.informativeText(), reason);
    EXPECT_EQ(dialog.textFormat(), Qt::PlainText);
    const QList<QAbstractButton *> buttons = dialog.buttons();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), "닫기");
    // Nothing English on it but the path.
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        QString text = label->text();
        text.remove(QStringLiteral("/opt/pelmora/data/app.so"));
        EXPECT_FALSE(text.contains(QRegularExpression("[A-Za-z]{2,}"))) << text.toStdString();
    }
    // A zero timer fires once exec() runs its event loop, so the picture and the click happen
    // while the dialog is open. Without the click, exec() would never return.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.grab().save(QDir(testsupport::outputDir()).filePath("start-failure.png"));
        dialog.buttons().front()->click();
    });
    dialog.exec();
    EXPECT_EQ(dialog.clickedButton(), buttons.front());
}

}  // namespace
