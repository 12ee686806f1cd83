/*
 * Checks the file dialogs in two ways: direct calls for the filter text, the type names and the
 * start size, then the real save, open and folder dialogs on screen. Each of those calls blocks
 * while its dialog is open, so a callback is registered with whenModalShown first; it inspects the
 * dialog from inside and rejects it, and the call then returns no value. The fixture puts a long
 * documents path, one folder and one PDF in place for all three dialogs.
 */
#include "ui/platform/qt_file_dialogs.h"

#include "modal_driver.h"
#include "services/platform/platform_services.h"
#include "support/scripted_app_folders.h"
#include "support/screen_picture.h"
#include "support/temp_home.h"
#include "ui/platform/korean_file_types.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QScreen>
#include <QSplitter>
#include <QStyleOptionComboBox>
#include <QTranslator>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {

TEST(QtFileDialogsTest, OneNamedTypeGroupBecomesOneFilter) {
    EXPECT_EQ(QtFileDialogs::nameFilter(QStringLiteral("PDF 문서"), {QStringLiteral("pdf")}),
              QStringLiteral("PDF 문서 (*.pdf)"));
    EXPECT_EQ(QtFileDialogs::nameFilter(QStringLiteral("키 파일"),
                                        {QStringLiteral("json"), QStringLiteral("hex")}),
              QStringLiteral("키 파일 (*.json *.hex)"));
    // Without extensions there is no filter at all, not a label with empty brackets.
    EXPECT_EQ(QtFileDialogs::nameFilter(QStringLiteral("아무 파일"), {}), QString());
}

TEST(QtFileDialogsTest, TypesAreKoreanForFoldersAndByTheExtensionForFiles) {
    const QString dir = testsupport::freshDir();
    ASSERT_TRUE(QDir(dir).mkpath(QStringLiteral("급여 자료")));
    // The files stay empty, so the type can come only from the name. They have to exist on disk,
    // as the folder does, because QFileInfo tells a folder from a file by looking there.
    for (const char *name : {"명세서.pdf", "대장.xlsx", "README"}) {
        QFile file(QDir(dir).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const KoreanFileTypes types;
    const struct {
        const char *name;
        const char *type;
    } cases[] = {{"급여 자료", "폴더"},
                 {"명세서.pdf", "PDF 파일"},
                 {"대장.xlsx", "XLSX 파일"},
                 {"README", "파일"}};
    for (const auto &c : cases) {
        EXPECT_EQ(types.type(QFileInfo(QDir(dir).filePath(QString::fromUtf8(c.name)))),
                  QString::fromUtf8(c.type))
            << c.name;
    }
}

// The large screen gives the full 960 x 600. On 800 x 560 the result is 90 percent of the width,
// 720, and 85 percent of the height, 476.
TEST(QtFileDialogsTest, StartSizeKeepsInsideSmallScreens) {
    EXPECT_EQ(QtFileDialogs::startSize(QSize(1366, 728)), QSize(960, 600));
    EXPECT_EQ(QtFileDialogs::startSize(QSize(800, 560)), QSize(720, 476));
}

// Every dialog as the clerk meets it: Qt's Korean texts, the documents folder's whole path, the
// modified date beside the name, and a folder called a folder.
class QtFileDialogsOnScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The translation file may not be installed. Then the translator stays empty and check()
        // leaves out the one comparison that depends on Qt's own Korean text.
        if (translator.load(QStringLiteral("qtbase_ko"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&translator);
        }
        // A path as long as a real one under a user's home.
        folders->documents = QDir(testsupport::freshDir(QStringLiteral("home")))
                                 .filePath(QStringLiteral("사용자/문서/인사 급여 자료 보관"));
        // mkpath() makes the missing parents too, so this one call creates the documents folder as
        // well.
        ASSERT_TRUE(QDir().mkpath(QDir(folders->documents).filePath(QStringLiteral("2026년"))));
        QFile file(QDir(folders->documents).filePath(QStringLiteral("명세서.pdf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        PlatformServices::setFolders(folders);
        window.resize(1280, 720);
        window.show();
    }
    void TearDown() override {
        // Taken out while the translator member still exists, so the application keeps no
        // translator from an ended test. Removing one that was never installed has no effect.
        QCoreApplication::removeTranslator(&translator);
        PlatformServices::reset();
    }

    // The type column of the entry, once the dialog's reading thread has filled it.
    static QString typeOf(QFileSystemModel &model, const QString &path) {
        for (int i = 0; i < 500; ++i) {
            const QString type = model.type(model.index(path));
            if (!type.isEmpty()) return type;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return {};
    }

    void check(QWidget *modal, const QString &picture, bool listsFiles) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        // Whatever the dialog does once it is shown comes first.
        QCoreApplication::processEvents();
        const QSize available = dialog->screen()->availableGeometry().size();
        EXPECT_EQ(dialog->size(), QtFileDialogs::startSize(available));

        // This object name, like treeView and splitter below, belongs to Qt's own widget dialog. A
        // native dialog would have no such children and would stop at the assertions.
        auto *lookIn = dialog->findChild<QComboBox *>(QStringLiteral("lookInCombo"));
        ASSERT_NE(lookIn, nullptr);
        QStyleOptionComboBox option;
        option.initFrom(lookIn);
        // initFrom() copies just the general widget state. Whether the box is editable has to be
        // set by hand, as the style may lay out the edit field differently for it.
        option.editable = lookIn->isEditable();
        const QRect field = lookIn->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, lookIn);
        EXPECT_GE(field.width(), lookIn->fontMetrics().horizontalAdvance(folders->documents))
            << "the whole path";

        auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_NE(tree, nullptr);
        ASSERT_TRUE(tree->isVisible()) << "the detail view";
        QHeaderView *header = tree->header();
        // QFileSystemModel's columns are name, size, type and modified date, counted from zero.
        const int date = 3;
        EXPECT_FALSE(header->isSectionHidden(date));
        // The right edge of the column, in viewport coordinates, must not pass the viewport's
        // width; otherwise the date would be cut or need scrolling.
        EXPECT_LE(header->sectionViewportPosition(date) + header->sectionSize(date),
                  header->viewport()->width())
            << "the modified date in view";
        if (!translator.isEmpty()) {
            EXPECT_EQ(header->model()->headerData(date, Qt::Horizontal).toString(),
                      QStringLiteral("수정한 날짜"));
        }

        auto *model = dialog->findChild<QFileSystemModel *>();
        ASSERT_NE(model, nullptr);
        const QString folder = QDir(folders->documents).filePath(QStringLiteral("2026년"));
        EXPECT_EQ(typeOf(*model, folder), QStringLiteral("폴더"));
        // Read after typeOf() has waited for this folder's entry, as the date is filled in by the
        // same reading.
        const QString modified = model->index(folder, date).data().toString();
        ASSERT_FALSE(modified.isEmpty());
        // The 16 pixels leave room around the text, so a column exactly as wide as the date is too
        // narrow.
        EXPECT_GE(header->sectionSize(date), tree->fontMetrics().horizontalAdvance(modified) + 16)
            << modified.toStdString() << " whole";
        auto *places = dialog->findChild<QSplitter *>(QStringLiteral("splitter"));
        ASSERT_NE(places, nullptr);
        EXPECT_GE(places->sizes().value(0), QtFileDialogs::kPlacesWidth);
        // The folder dialog is checked without the PDF, since it is there to pick folders.
        if (listsFiles) {
            EXPECT_EQ(
                typeOf(*model, QDir(folders->documents).filePath(QStringLiteral("명세서.pdf"))),
                QStringLiteral("PDF 파일"));
        }
        if (!picture.isEmpty()) {
            EXPECT_FALSE(testsupport::savePicture(*dialog, picture, dialog->size()).isEmpty());
        }
        // Ends the dialog's own loop, so the blocked call in the test returns with nothing chosen.
        dialog->reject();
    }

    QTranslator translator;
    // Shared with PlatformServices, so the path the dialogs open at and the path check() measures
    // are the same.
    std::shared_ptr<ScriptedAppFolders> folders = std::make_shared<ScriptedAppFolders>();
    QWidget window;
};

TEST_F(QtFileDialogsOnScreenTest, EachDialogShowsThePathTheDateAndKoreanTypesInAScreenshot) {
    QtFileDialogs dialogs(&window);
    whenModalShown(
        [this](QWidget *modal) { check(modal, QStringLiteral("file-dialog-save.png"), true); });
    EXPECT_EQ(dialogs.saveFile({.title = QStringLiteral("PDF 저장"),
                                .suggestedName = QStringLiteral("명세서-2026-03.pdf"),
                                .typeLabel = QStringLiteral("PDF"),
                                .extensions = {QStringLiteral("pdf")}}),
              std::nullopt);
    whenModalShown([this](QWidget *modal) { check(modal, QString(), true); });
    EXPECT_EQ(dialogs.openFile({.title = QStringLiteral("백업 파일 열기"),
                                .typeLabel = QStringLiteral("PDF"),
                                .extensions = {QStringLiteral("pdf")}}),
              std::nullopt);
    // The empty picture name skips the screenshot; only the save dialog is pictured.
    whenModalShown([this](QWidget *modal) { check(modal, QString(), false); });
    EXPECT_EQ(dialogs.pickFolder(QStringLiteral("저장할 폴더")), std::nullopt);
}

}  // namespace
