/*
 * These tests check that Qt's own texts, such as the Cancel button, turn Korean once the
 * translations are installed on the application. Both depend on Qt's translation files being on
 * the machine and skip themselves where loading is not possible. The second test also builds a
 * save dialog over a sample folder and stores a picture of it.
 */
#include "qt_translations.h"

#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>

namespace {

TEST(QtTranslations, StandardButtonsSpeakKoreanOnceLoaded) {
    const QString file =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ko.qm");
    if (!QFileInfo::exists(file)) {
        // The set-up script installs them; a machine without them keeps Qt's English texts.
        EXPECT_FALSE(QtTranslations::installKorean(*qApp));
        GTEST_SKIP() << "no Qt translations on this machine";
    }
    ASSERT_TRUE(QtTranslations::installKorean(*qApp));
    // A second call must report success too, so callers need not track whether the translations
    // are already installed.
    EXPECT_TRUE(QtTranslations::installKorean(*qApp));  // once is enough
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("취소"));
}

TEST(QtTranslations, AFileDialogPictureInKorean) {
    if (!QtTranslations::installKorean(*qApp)) GTEST_SKIP() << "no Qt translations on this machine";
    const QString folder = testsupport::freshDir(QStringLiteral("dialog"));
    QDir(folder).mkpath(QStringLiteral("급여명세서"));
    QFile(folder + QStringLiteral("/2026-12 급여대장.xlsx")).open(QIODevice::WriteOnly);
    QFileDialog dialog(nullptr, QStringLiteral("백업"), folder,
                       QStringLiteral("ZIP (*.zip);;모든 파일 (*)"));
    // A native dialog would not expose its labels and buttons as Qt child widgets, and the
    // searches below would miss them. The option has to be set before the dialog is shown.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.resize(1280, 720);
    dialog.show();
    // Lets the pending show and layout events run before the texts are read and the picture is
    // taken.
    QCoreApplication::processEvents();
    // Qt's own labels and buttons read Korean.
    QStringList texts;
    for (QLabel *label : dialog.findChildren<QLabel *>()) texts << label->text();
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) texts << button->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("취소"))) << texts.join('|').toStdString();
    const QString out =
        QDir(testsupport::outputDir()).filePath(QStringLiteral("korean_file_dialog.png"));
    EXPECT_TRUE(dialog.grab().save(out));
}

}  // namespace
