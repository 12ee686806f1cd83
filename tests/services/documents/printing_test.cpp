#include "document_samples.h"

#include "models/payslip_export_data.h"
#include "services/documents/hr_document_export.h"
#include "services/documents/payslip_export.h"
#include "services/platform/lp_system_printer.h"
#include "services/platform/platform_services.h"
#include "services/platform/private_print_folder.h"
#include "support/scripted_app_folders.h"
#include "support/scripted_system_opener.h"
#include "support/scripted_system_printer.h"
#include "support/file_bytes.h"
#include "support/temp_home.h"
#include "utils/app_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <functional>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Uses lstat, so a symbolic link reports its own mode and not that of its target. The mask keeps
// the permission bits together with setuid, setgid and sticky, so a stray special bit also breaks
// a comparison with 0600. A path that cannot be read gives 0, which equals none of the expected
// modes.
mode_t modeOf(const QString &path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        printer = std::make_shared<ScriptedSystemPrinter>();
        opener = std::make_shared<ScriptedSystemOpener>();
        PlatformServices::setPrinter(printer);
        PlatformServices::setOpener(opener);
    }
    // The services are process-wide; without the reset, later tests would go on printing into this
    // test's scripted objects.
    void TearDown() override { PlatformServices::reset(); }

    std::shared_ptr<ScriptedSystemPrinter> printer;
    std::shared_ptr<ScriptedSystemOpener> opener;
};

TEST_F(PrintingTest, APrintedPayslipIsAPrivateFileInAPrivateFolder) {
    const PayslipExportData payslip = PayslipExportData::fromPayslip(docsamples::payslipSources());
    const PrintOutcome outcome = PayslipExport::printPdf(payslip);

    ASSERT_EQ(printer->printed.size(), 1);
    const QString file = printer->printed.front();
    EXPECT_EQ(outcome.kind, PrintOutcome::Kind::printed);
    EXPECT_EQ(outcome.file, file);
    // The name is the document title, an underscore and the slip number; the payroll id stands at
    // its end, padded to five digits (42 becomes 00042).
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("급여명세서_PS-202501-E001-00042.pdf"));
    EXPECT_TRUE(printer->printedBytes.front().startsWith("%PDF"));
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(QFileInfo(file).absolutePath()), 0700u);
    EXPECT_EQ(QFileInfo(file).absolutePath(), PrivatePrintFolder::forThisRun().path());
    EXPECT_TRUE(opener->opened.isEmpty());  // exit 0: printed, nothing opened
}

TEST_F(PrintingTest, ARefusedJobOpensTheSameFile) {
    printer->replies = {PrintReply::refused};
    const QString file = HrDocumentExport::printBytes(QStringLiteral("재직증명서_E001_홍길동"),
                                                      QByteArray("%PDF-1.4 a"))
                             .file;
    EXPECT_EQ(printer->printed, QStringList{file});
    EXPECT_EQ(opener->opened, QStringList{file});
    EXPECT_EQ(testsupport::fileBytes(file), QByteArray("%PDF-1.4 a"));
}

// Whatever the print service answers, the outcome says only what happened.
TEST_F(PrintingTest, TheOutcomeTellsPrintedOpenedAndNeither) {
    using Kind = PrintOutcome::Kind;
    // One row per printer reply and viewer result. `viewer` sets whether the opener succeeds,
    // while `kind` and `silent` are the expected outcome. An accepted job needs one row, because
    // the opener is not asked then.
    const struct {
        PrintReply reply;
        bool viewer;
        Kind kind;
        bool silent;
    } cases[] = {
        {PrintReply::accepted, false, Kind::printed, false},
        {PrintReply::refused, true, Kind::openedInViewer, false},
        {PrintReply::refused, false, Kind::notPrinted, false},
        {PrintReply::unavailable, true, Kind::openedInViewer, false},
        {PrintReply::unavailable, false, Kind::notPrinted, false},
        {PrintReply::noAnswer, true, Kind::openedInViewer, true},
        {PrintReply::noAnswer, false, Kind::notPrinted, true},
    };
    for (const auto &c : cases) {
        printer->replies = {c.reply};
        opener->succeed = c.viewer;
        // The opener is shared by all rows, so the files of the row before have to go or the last
        // check of the loop would see them.
        opener->opened.clear();
        const PrintOutcome outcome =
            HrDocumentExport::printBytes(QStringLiteral("명세서"), QByteArray("%PDF"));
        EXPECT_EQ(outcome.kind, c.kind) << int(c.reply) << c.viewer;
        EXPECT_EQ(outcome.serverSilent, c.silent) << int(c.reply);
        EXPECT_TRUE(QFileInfo(outcome.file).isAbsolute());
        EXPECT_EQ(testsupport::fileBytes(outcome.file), QByteArray("%PDF"));
        // The opener is tried after every reply except accepted, and its record is filled even
        // when it is scripted to fail.
        EXPECT_EQ(opener->opened.isEmpty(), c.reply == PrintReply::accepted);
    }
}

TEST_F(PrintingTest, PrintNamesGainPdfCaseSensitivelyAndAreCleaned) {
    // The suffix test looks for ".pdf" in lower case, so "명세서.PDF" gains a second ending. In the
    // third name the slash and the blanks around it become a single underscore.
    const std::pair<const char *, const char *> cases[] = {
        {"명세서.pdf", "명세서.pdf"},
        {"명세서.PDF", "명세서.PDF.pdf"},
        {"인사 / 총무", "인사_총무.pdf"},
    };
    for (const auto &[name, expected] : cases) {
        const QString file =
            HrDocumentExport::printBytes(QString::fromUtf8(name), QByteArray("%PDF")).file;
        EXPECT_EQ(QFileInfo(file).fileName(), QString::fromUtf8(expected)) << name;
    }
    // A second print of the same name replaces the first copy.
    HrDocumentExport::printBytes(QStringLiteral("명세서.pdf"), QByteArray("%PDF second"));
    EXPECT_EQ(
        testsupport::fileBytes(
            QDir(PrivatePrintFolder::forThisRun().path()).filePath(QStringLiteral("명세서.pdf"))),
        QByteArray("%PDF second"));
}

TEST(PrivatePrintFolder, NeverWritesThroughAPlantedLinkAndGoesAwayWithItsOwner) {
    const QString parent = testsupport::freshDir();
    const QString outside = QDir(parent).filePath(QStringLiteral("victim.txt"));
    {
        QFile victim(outside);
        ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
        victim.write("keep");
    }
    QString folder;
    {
        // The inner scope ends the life of `print` before the last checks of the test, which look
        // at what its destructor leaves behind.
        PrivatePrintFolder print(parent);
        EXPECT_TRUE(print.path().isEmpty());  // nothing made before the first write
        const QString first = print.write(QStringLiteral("a.pdf"), QByteArray("one"));
        folder = print.path();
        EXPECT_EQ(modeOf(folder), 0700u);
        EXPECT_TRUE(QFileInfo(folder).fileName().startsWith(QStringLiteral("pelmora-print-")));

        // A link planted under the next name is replaced, its target left alone.
        const QString planted = QDir(folder).filePath(QStringLiteral("b.pdf"));
        // QFile::link makes `planted` a link that points at `outside`. Had write() opened the name
        // as it stands, "two" would have landed in victim.txt.
        ASSERT_TRUE(QFile::link(outside, planted));
        const QString second = print.write(QStringLiteral("b.pdf"), QByteArray("two"));
        EXPECT_FALSE(QFileInfo(second).isSymLink());
        EXPECT_EQ(testsupport::fileBytes(second), QByteArray("two"));
        EXPECT_EQ(testsupport::fileBytes(outside), QByteArray("keep"));
        EXPECT_EQ(modeOf(first), 0600u);
        EXPECT_EQ(modeOf(second), 0600u);

        // None of these names a plain file directly inside the folder: one is empty, two climb out
        // of it and one goes down into a subfolder. Each must throw before anything is written
        // elsewhere.
        for (const char *bad : {"", "../x.pdf", "..", "sub/x.pdf"}) {
            EXPECT_THROW(print.write(QString::fromLatin1(bad), QByteArray("x")), FileSystemError)
                << bad;
        }
    }
    // The destructor has run by now: the folder is gone with its files, and the file the link
    // pointed at is still whole.
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(testsupport::fileBytes(outside), QByteArray("keep"));
}

namespace {

// A Qt message handler is a plain function pointer and can capture nothing, so the lines pass
// through this shared list.
QStringList &loggedLines() {
    static QStringList lines;
    return lines;
}

void keepLine(QtMsgType, const QMessageLogContext &, const QString &message) {
    loggedLines().append(message);
}

// What `call` wrote to the log.
QStringList logOf(const std::function<void()> &call) {
    loggedLines().clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLine);
    try {
        call();
    } catch (...) {
        // The handler goes back on a throw too; otherwise keepLine would go on swallowing the
        // messages of later tests.
        qInstallMessageHandler(previous);
        throw;
    }
    qInstallMessageHandler(previous);
    return loggedLines();
}

}  // namespace

TEST(PrivatePrintFolder, TheLogHasTheSystemsWordsOnlyWhenACopyFails) {
    PrivatePrintFolder print(testsupport::freshDir());
    // The first copy makes the folder too; a copy of the same name replaces the file.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(logOf([&] { print.write(QStringLiteral("명세서.pdf"), QByteArray("%PDF")); }),
                  QStringList())
            << i;
    }
    // A name longer than the file system takes fails on every system, root or not.
    const QString tooLong = QString(300, QLatin1Char('a')) + QStringLiteral(".pdf");
    QString sentence;
    const QStringList log = logOf([&] {
        try {
            print.write(tooLong, QByteArray("%PDF"));
        } catch (const FileSystemError &e) {
            sentence = errorText(e);
        }
    });
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.front().startsWith(QStringLiteral("pelmora: print copy: ")))
        << log.front().toStdString();
    // The name has 304 characters, so the write ends in ENAMETOOLONG. The log line carries the
    // system's text for that error and nothing more, while the sentence for the user gives advice
    // and must not contain the system's words.
    EXPECT_EQ(log.front(), QStringLiteral("pelmora: print copy: ") +
                               QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)));
    EXPECT_TRUE(
        sentence.endsWith(QStringLiteral("(디스크 공간이나 폴더의 쓰기 권한을 확인하세요)")))
        << sentence.toStdString();
    EXPECT_FALSE(sentence.contains(QString::fromLocal8Bit(std::strerror(ENAMETOOLONG))));
}

TEST(PrivatePrintFolder, ARuntimeFolderCountsOnlyWhenItIsPrivate) {
    // The variable is put back at the end of the test. qgetenv gives an empty array for an unset
    // variable and for an empty one, so in both cases the test leaves it unset.
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    const QString dir = testsupport::freshDir();
    const QByteArray native = QFile::encodeName(dir);
    ::chmod(native.constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", native);
    EXPECT_EQ(PrivatePrintFolder::runtimeParent(), dir);
    ::chmod(native.constData(), 0755);
    EXPECT_EQ(PrivatePrintFolder::runtimeParent(), QString());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(QDir(dir).filePath(QStringLiteral("missing"))));
    EXPECT_EQ(PrivatePrintFolder::runtimeParent(), QString());
    if (saved.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", saved);
}

TEST(LpSystemPrinter, TheFileIsOneArgumentAfterTheOptions) {
    // "--" ends the options, and the path stays one list entry in spite of its blanks, quote and
    // semicolon.
    EXPECT_EQ(LpSystemPrinter::argumentsFor(QStringLiteral("/tmp/p/-n 5 ' ; rm x.pdf")),
              (QStringList{QStringLiteral("--"), QStringLiteral("/tmp/p/-n 5 ' ; rm x.pdf")}));
}

TEST(PdfFontsMissing, EveryPdfFailsWithTheFontSentenceAndNothingIsWritten) {
    auto printer = std::make_shared<ScriptedSystemPrinter>();
    PlatformServices::setPrinter(printer);
    // An empty search holds no file and no family, so loading fonts must fail. The setting is
    // static and lasts until useFontSearch is called again with the standard search below.
    PayslipExport::useFontSearch({});
    const PayslipExportData payslip = PayslipExportData::fromPayslip(docsamples::payslipSources());
    const QString sentence = QStringLiteral(
        "한글 PDF용 글꼴을 찾지 못했습니다. Windows에 맑은 고딕(malgun.ttf)이 필요합니다.");
    const std::function<void()> actions[] = {
        [&] { PayslipExport::buildPdf(payslip); },
        [&] { PayslipExport::buildPdfMany({payslip}); },
        [&] { PayslipExport::printPdf(payslip); },
    };
    for (const auto &action : actions) {
        try {
            action();
            ADD_FAILURE() << "no error";
        } catch (const FileSystemError &e) {
            EXPECT_EQ(e.message(), sentence);
        }
    }
    // printPdf fails while building the PDF, before the printer is handed a file.
    EXPECT_TRUE(printer->printed.isEmpty());
    // The workbook needs no PDF font.
    EXPECT_FALSE(PayslipExport::buildExcel(payslip).isEmpty());
    PayslipExport::useFontSearch(PdfFontSearch::standard());
    // Building works again once the standard search is back, so the earlier failure has not been
    // remembered.
    EXPECT_FALSE(PayslipExport::buildPdf(payslip).isEmpty());
    PlatformServices::reset();
}

}  // namespace
