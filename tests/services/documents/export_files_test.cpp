/*
 * Checks the way of an exported document from its name to the desktop. A name is rid of forbidden
 * characters, cut to 255 bytes, made distinct within its batch and given its extension; bytes are
 * written to a path, and a path is handed over for opening. The file tests work on real files in
 * fresh folders. The dialog and opener tests put scripted services into PlatformServices, which
 * outlives a single test, so their fixture resets it.
 */
#include "services/documents/distinct_file_names.h"
#include "services/documents/payslip_export.h"
#include "services/platform/platform_services.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_system_opener.h"
#include "support/file_bytes.h"
#include "support/temp_home.h"
#include "utils/app_error.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(SanitizeFileName, ReplacesForbiddenCharactersAndCollapsesRuns) {
    // A run of forbidden characters, blanks and underscores becomes one underscore, even when the
    // kinds are mixed, as in " / ". Underscores already in the input take part, so "__a___b__"
    // shrinks too.
    const std::pair<const char *, const char *> cases[] = {
        {"급여명세서_PS-202501-E 001-00042", "급여명세서_PS-202501-E_001-00042"},
        {"인사 / 총무", "인사_총무"},
        {"\\/:*?\"<>|", "_"},
        {"a\\b/c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"tab\there\nand   spaces", "tab_here_and_spaces"},
        {"__a___b__", "_a_b_"},
        // Nothing is trimmed: leading and trailing blanks become "_".
        {" 앞뒤 ", "_앞뒤_"},
        {"재직증명서_E001_홍길동_2025-01-15.pdf", "재직증명서_E001_홍길동_2025-01-15.pdf"},
        {"", ""},
    };
    for (const auto &[input, expected] : cases) {
        EXPECT_EQ(PayslipExport::sanitizeFileName(QString::fromUtf8(input)),
                  QString::fromUtf8(expected))
            << input;
    }
}

TEST(SanitizeFileName, ControlCharactersBecomeUnderscores) {
    // The literal is split after each code because a hex escape takes in every hex digit that
    // follows: "\x01b" would be one character, not two.
    EXPECT_EQ(PayslipExport::sanitizeFileName(QStringLiteral("a\x01"
                                                             "b\x1F"
                                                             "c\x7F"
                                                             ".pdf")),
              QStringLiteral("a_b_c_.pdf"));
    // A null is an ordinary character in a QString: it does not end the name, it is replaced like
    // the others.
    EXPECT_EQ(PayslipExport::sanitizeFileName(QString(QChar(0)) + QStringLiteral("x")),
              QStringLiteral("_x"));
}

TEST(SanitizeFileName, CapsAt255BytesOfUtf8KeepingTheExtension) {
    const auto bytes = [](const QString &s) { return s.toUtf8().size(); };
    // 100 Hangul syllables are 300 bytes: 83 of them and ".pdf" fit in 255 (249 + 4).
    const QString hangul =
        PayslipExport::sanitizeFileName(QString(100, QChar(0xD64D)) + QStringLiteral(".pdf"));
    // An 84th syllable would make 252 + 4 = 256 bytes, one too many. The cut falls before the
    // extension, so the file keeps its type.
    EXPECT_EQ(hangul, QString(83, QChar(0xD64D)) + QStringLiteral(".pdf"));
    EXPECT_LE(bytes(hangul), 255);
    // A character of four bytes is never cut in half.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    // 70 emoji are 280 bytes; 63 of them make 252, and a 64th would reach 256.
    QString manyEmoji;
    for (int i = 0; i < 70; ++i) manyEmoji += emoji;
    const QString cut = PayslipExport::sanitizeFileName(manyEmoji);
    // size() counts UTF-16 units, two to each emoji, hence 126 rather than 63.
    EXPECT_EQ(cut.size(), 63 * 2);
    EXPECT_EQ(bytes(cut), 252);
    // Exactly 255 bytes stays as it is.
    const QString exact = QString(251, QLatin1Char('a')) + QStringLiteral(".pdf");
    EXPECT_EQ(PayslipExport::sanitizeFileName(exact), exact);
}

TEST(DistinctFileNames, LaterNamesThatCollideGetANumber) {
    DistinctFileNames names;
    // One object serves all cases, so their order matters. Case is ignored in comparing but kept
    // in the result: the third name meets the first two and gets _3. The fourth is asked for here
    // for the first time, but the second case was already given it.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("E_1_김철수.pdf"), QStringLiteral("E_1_김철수.pdf")},
        {QStringLiteral("E_1_김철수.pdf"), QStringLiteral("E_1_김철수_2.pdf")},
        {QStringLiteral("e_1_김철수.PDF"), QStringLiteral("e_1_김철수_3.PDF")},
        {QStringLiteral("E_1_김철수_2.pdf"), QStringLiteral("E_1_김철수_2_2.pdf")},
        {QStringLiteral("다른사람.pdf"), QStringLiteral("다른사람.pdf")},
        {QStringLiteral("noext"), QStringLiteral("noext")},
        {QStringLiteral("noext"), QStringLiteral("noext_2")},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(names.take(name), expected) << name.toStdString();

    // A full-length name makes room for its number within the limit.
    const QString full =
        PayslipExport::sanitizeFileName(QString(100, QChar(0xD64D)) + QStringLiteral(".pdf"));
    // A new object starts with no names taken. The full name has 83 * 3 + 4 = 253 bytes, so adding
    // "_2" comes to exactly 255.
    DistinctFileNames batch;
    batch.take(full);
    const QString second = batch.take(full);
    EXPECT_TRUE(second.endsWith(QStringLiteral("_2.pdf")));
    EXPECT_LE(second.toUtf8().size(), 255);
    EXPECT_NE(second, full);
}

TEST(EnsureExtension, KeepsTheExtensionInAnyCaseAndAddsItOtherwise) {
    // The dot counts: "outpdf" ends in the right letters but lacks the extension. So does
    // "report.pdf.bak", where .pdf is not at the end.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"/docs/out.xlsx", "xlsx", "/docs/out.xlsx"},
        {"/docs/out.XLSX", "xlsx", "/docs/out.XLSX"},
        {"/docs/out", "xlsx", "/docs/out.xlsx"},
        {"x", "xlsx", "x.xlsx"},
        {"/docs/outpdf", "pdf", "/docs/outpdf.pdf"},
        {"/docs/report.pdf.bak", "pdf", "/docs/report.pdf.bak.pdf"},
    };
    for (const auto &[path, extension, expected] : cases) {
        EXPECT_EQ(PayslipExport::ensureExtension(QString::fromLatin1(path),
                                                 QString::fromLatin1(extension)),
                  QString::fromLatin1(expected))
            << path;
    }
}

TEST(WriteBytes, CreatesMissingFoldersAndReplacesAnEarlierFile) {
    const QString path =
        QDir(testsupport::freshDir()).filePath(QStringLiteral("가/나/급여명세서.pdf"));
    EXPECT_EQ(PayslipExport::writeBytes(path, QByteArray("first version, longer")), path);
    EXPECT_EQ(testsupport::fileBytes(path), QByteArray("first version, longer"));
    // The second content is shorter, so a tail left over from the first would show.
    EXPECT_EQ(PayslipExport::writeBytes(path, QByteArray("second")), path);
    EXPECT_EQ(testsupport::fileBytes(path), QByteArray("second"));
    // No temporary file is left beside the document.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
              QStringList{QStringLiteral("급여명세서.pdf")});
}

TEST(WriteBytes, UnwritablePlacesFailWithAFileSystemError) {
    const QString dir = testsupport::freshDir();
    const QString blocker = QDir(dir).filePath(QStringLiteral("plain-file"));
    PayslipExport::writeBytes(blocker, QByteArray("x"));
    // A parent that is a file cannot become a folder; a folder cannot be replaced by a file.
    const std::pair<QString, QString> cases[] = {
        {QDir(blocker).filePath(QStringLiteral("a.pdf")), blocker}, {dir, dir}};
    // A try block rather than EXPECT_THROW, because the message must also name what is in the way:
    // in the first case the parent file.
    for (const auto &[path, named] : cases) {
        try {
            PayslipExport::writeBytes(path, QByteArray("data"));
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const FileSystemError &e) {
            EXPECT_TRUE(e.message().contains(named)) << e.message().toStdString();
        }
    }
    EXPECT_EQ(testsupport::fileBytes(blocker), QByteArray("x"));
}

TEST(FirstExisting, FirstFileInListOrder) {
    const QString dir = testsupport::freshDir();
    const QString a = QDir(dir).filePath(QStringLiteral("a.ttf"));
    const QString b = QDir(dir).filePath(QStringLiteral("b.ttf"));
    PayslipExport::writeBytes(a, QByteArray("a"));
    PayslipExport::writeBytes(b, QByteArray("b"));
    const QString missing = QDir(dir).filePath(QStringLiteral("missing.ttf"));
    // The folder exists but is not a file, so it is passed over; b wins over a by its place in the
    // list.
    EXPECT_EQ(PayslipExport::firstExisting({missing, dir, b, a}), b);
    EXPECT_EQ(PayslipExport::firstExisting({missing, dir}), std::nullopt);
    EXPECT_EQ(PayslipExport::firstExisting({}), std::nullopt);
}

class PlatformFixture : public ::testing::Test {
protected:
    // Runs after a failed assertion as well, so a scripted service does not reach the next test.
    void TearDown() override { PlatformServices::reset(); }
};

TEST_F(PlatformFixture, PickSavePathOffersOneTypeGroupAndAddsTheExtension) {
    auto dialogs = std::make_shared<ScriptedFileDialogs>();
    // One answer for each call, in order; the empty optional is a cancelled dialog, which
    // pickSavePath passes on as no path.
    dialogs->saveAnswers = {QStringLiteral("/docs/명세서"), QStringLiteral("/docs/명세서.PDF"),
                            std::nullopt};
    PlatformServices::setFileDialogs(dialogs);
    const QString suggested = QStringLiteral("급여명세서_PS-202501-E001-00042.pdf");

    EXPECT_EQ(PayslipExport::pickSavePath(QStringLiteral("pdf"), QStringLiteral("PDF"), suggested),
              QStringLiteral("/docs/명세서.pdf"));
    EXPECT_EQ(PayslipExport::pickSavePath(QStringLiteral("pdf"), QStringLiteral("PDF"), suggested),
              QStringLiteral("/docs/명세서.PDF"));
    EXPECT_EQ(PayslipExport::pickSavePath(QStringLiteral("pdf"), QStringLiteral("PDF"), suggested),
              std::nullopt);

    ASSERT_EQ(dialogs->saveRequests.size(), 3);
    EXPECT_EQ(dialogs->saveRequests[0].suggestedName, suggested);
    EXPECT_EQ(dialogs->saveRequests[0].typeLabel, QStringLiteral("PDF"));
    EXPECT_EQ(dialogs->saveRequests[0].extensions, QStringList{QStringLiteral("pdf")});
}

TEST_F(PlatformFixture, OpenFileHandsTheAbsolutePathToTheDesktop) {
    auto opener = std::make_shared<ScriptedSystemOpener>();
    PlatformServices::setOpener(opener);
    const QString path = QDir(testsupport::freshDir()).filePath(QStringLiteral("급여대장.xlsx"));
    // Nothing was written at this path: openFile hands it on without the file being there.
    PayslipExport::openFile(path);
    EXPECT_EQ(opener->opened, QStringList{path});

    // The opener now reports failure, which openFile has to turn into an error rather than return
    // as if the document had opened.
    opener->succeed = false;
    EXPECT_THROW(PayslipExport::openFile(path), FileSystemError);
}

}  // namespace
