/*
 * Prints a payslip through a real CUPS scheduler into cups-pdf and checks that the PDF coming out
 * looks like the one the exporter builds. The fixture starts the scheduler, points CUPS_SERVER at
 * its socket and adds the queue; it skips where the machine lacks root or the packages. The test
 * then prints, waits for a new file in cups-pdf's output folder and compares both PDFs as small
 * grey pictures. CUPS_SERVER is what ties the command line tools to the private scheduler, so it
 * must be set before any of them runs.
 */
#include "document_samples.h"
#include "pdf_probe.h"

#include "models/payslip_export_data.h"
#include "services/documents/payslip_export.h"
#include "services/platform/platform_services.h"
#include "support/scripted_system_opener.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const QString kCupsd = QStringLiteral("/usr/sbin/cupsd");
const QString kBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString kPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

// Error output is merged into the returned text, so a failed assertion can show what the tool
// complained about. A crashed program is reported as -1, which no caller can mistake for success.
QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(30000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

void writeText(const QString &path, const QString &text) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
}

// Where cups-pdf puts the PDFs of this user: its "Out" setting with ${HOME} and ${USER}.
QString cupsPdfOutputFolder() {
    QString out = QStringLiteral("/var/spool/cups-pdf/${USER}");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        for (const QString &line : QString::fromUtf8(conf.readAll()).split(QLatin1Char('\n'))) {
            // A commented-out line such as "#Out /x" does not match, since only blanks may come
            // before the word. When several lines match, the last one wins.
            const auto m = QRegularExpression(QStringLiteral(R"(^\s*Out\s+(\S+))")).match(line);
            if (m.hasMatch()) out = m.captured(1);
        }
    }
    // For a home of /root, "${HOME}/PDF" becomes /root/PDF. A user without a passwd entry gets
    // empty replacements rather than a null dereference.
    const passwd *user = ::getpwuid(::getuid());
    out.replace(QStringLiteral("${HOME}"), QString::fromLocal8Bit(user ? user->pw_dir : ""));
    out.replace(QStringLiteral("${USER}"), QString::fromLocal8Bit(user ? user->pw_name : ""));
    return out;
}

// A folder that does not exist yet gives an empty set, so the snapshot taken before printing works
// even if cups-pdf has not created its folder.
QSet<QString> pdfsIn(const QString &folder) {
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

// A CUPS scheduler of the test's own: its configuration, spool and socket in a temporary folder,
// one cups-pdf queue as the default destination. Nothing of the machine's printing is touched
// but cups-pdf's output folder, from which the test removes what it printed.
class CupsScheduler : public ::testing::Test {
protected:
    // Missing prerequisites skip the test, while a failure to set up the queue on a running
    // scheduler fails it. After either, the test body does not run but TearDown does.
    void SetUp() override {
        if (::getuid() != 0)
            GTEST_SKIP()
                << "cups-pdf's backend (0700 root) runs only under a scheduler started as root";
        for (const QString &needed : {kCupsd, kBackend, kPpd}) {
            if (!QFileInfo::exists(needed))
                GTEST_SKIP() << needed.toStdString()
                             << " is missing (cups, printer-driver-cups-pdf)";
        }
        // Short, so the socket path stays within the 108 bytes a Unix socket name may have.
        root_ = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/pelmora-cups-XXXXXX"));
        ASSERT_TRUE(root_->isValid());
        // The filters run as the scheduler's user "lp" and read the queue's PPD from here.
        ::chmod(QFile::encodeName(root_->path()).constData(), 0755);
        const QDir dir(root_->path());
        // These must exist before the two configuration files are written into conf and before
        // cupsd starts with paths to the others.
        for (const char *sub : {"conf", "spool", "cache", "state", "log"})
            dir.mkpath(QString::fromLatin1(sub));
        // The result is 34 bytes long: 24 for the folder and 10 for "/cups.sock".
        socket_ = dir.filePath(QStringLiteral("cups.sock"));
        // A path after Listen makes cupsd open a Unix socket instead of a network port. The policy
        // asks for no authentication, so lpadmin below needs no password.
        writeText(
            dir.filePath(QStringLiteral("conf/cupsd.conf")),
            QStringLiteral(
                "Listen %1\nLogLevel warn\n<Location />\n  Order allow,deny\n  Allow "
                "all\n</Location>\n"
                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                .arg(socket_));
        // The single arg() fills every %1, which keeps all eight paths under the temporary folder.
        // errorLog() reads the file named by ErrorLog here, so the two must agree.
        writeText(
            dir.filePath(QStringLiteral("conf/cups-files.conf")),
            QStringLiteral(
                "ServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                "TempDir %1/spool\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                "PageLog %1/log/page_log\nSandboxing Relaxed\n")
                .arg(root_->path()));

        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        // With -f the scheduler stays in the foreground as a child of this process; if it detached
        // itself, TearDown could not stop it through cupsd_.
        cupsd_.start(kCupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                              dir.filePath(QStringLiteral("conf/cupsd.conf")), QStringLiteral("-s"),
                              dir.filePath(QStringLiteral("conf/cups-files.conf"))});
        if (!cupsd_.waitForStarted(10000))
            GTEST_SKIP() << "cupsd does not start: " << cupsd_.errorString().toStdString();
        // A started process is not yet a listening one, so the socket file is polled for up to 15
        // seconds. A scheduler that exits early ends the wait at once.
        const QDeadlineTimer ready(15000);
        while (!QFileInfo::exists(socket_) && cupsd_.state() == QProcess::Running &&
               !ready.hasExpired())
            QThread::msleep(50);
        if (!QFileInfo::exists(socket_)) {
            GTEST_SKIP() << "the scheduler did not open its socket: "
                         << QString::fromUtf8(cupsd_.readAll()).toStdString()
                         << errorLog().toStdString();
        }
        // Programs started later inherit the variable, and the CUPS tools take an absolute path in
        // it as a socket. Without it, lpadmin would add the queue to the machine's own scheduler.
        savedServer_ = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", QFile::encodeName(socket_));
        int code = 0;
        // After -p, the -E option enables the queue and lets it accept jobs; placed before -p it
        // would ask for encryption instead.
        const QString added = run(QStringLiteral("lpadmin"),
                                  {
                                      QStringLiteral("-p"),
                                      QStringLiteral("PelmoraPDF"),
                                      QStringLiteral("-E"),
                                      QStringLiteral("-v"),
                                      QStringLiteral("cups-pdf:/"),
                                      QStringLiteral("-P"),
                                      kPpd,
                                  },
                                  &code);
        ASSERT_EQ(code, 0) << added.toStdString() << errorLog().toStdString();
        // The inner parentheses keep the macro from splitting its arguments at the commas, and the
        // comma operator yields the code that run has just stored.
        ASSERT_EQ((run(QStringLiteral("lpadmin"),
                       {QStringLiteral("-d"), QStringLiteral("PelmoraPDF")}, &code),
                   code),
                  0);
    }

    void TearDown() override {
        // Asks politely first and kills after 10 seconds, so that no scheduler is still using the
        // temporary folder when it is removed. After an early skip nothing is running and this
        // does nothing.
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10000)) {
                cupsd_.kill();
                cupsd_.waitForFinished();
            }
        }
        if (!socket_.isEmpty()) {
            if (savedServer_.isEmpty())
                qunsetenv("CUPS_SERVER");
            else
                qputenv("CUPS_SERVER", savedServer_);
        }
        PlatformServices::reset();
    }

    // Needs root_ to be set. A log that cannot be opened gives an empty string, so this can be
    // used in any failure message after the folder is made.
    QString errorLog() const {
        QFile log(QDir(root_->path()).filePath(QStringLiteral("log/error_log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    // The part of a page that holds ink.
    static QImage inkedPart(const QImage &page) {
        QRect box;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                // The box grows to cover each dark pixel: ink at (10, 20) and (200, 300) gives a
                // box 191 wide and 281 high. Pale greys of 100 and above do not stretch it.
                if (qGray(page.pixel(x, y)) < 100) box |= QRect(x, y, 1, 1);
            }
        }
        return page.copy(box);
    }

    // The first page as a grey picture at 40 dpi.
    static QImage firstPage(const QString &pdf, const QString &base) {
        // With -gray and -singlefile the output is exactly base plus ".pgm", without a page
        // number. An A4 page comes out at about 331 by 468 pixels. Each PDF needs its own base, or
        // the second picture overwrites the first.
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("40"),
             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
             QStringLiteral("-singlefile"), pdf, base});
        return QImage(base + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
    }

    bool jobsPending() {
        // lpstat -o lists unfinished jobs, so empty output means the queue has drained. An error
        // message counts as pending too, because run merges it in.
        return !run(QStringLiteral("lpstat"), {QStringLiteral("-o")}).trimmed().isEmpty();
    }

    // Declared before cupsd_, so it is destroyed after it and the folder outlives the process
    // object.
    std::unique_ptr<QTemporaryDir> root_;
    QString socket_;
    QByteArray savedServer_;
    QProcess cupsd_;
};

TEST_F(CupsScheduler, APayslipPrintsThroughLpToTheQueue) {
    auto opener = std::make_shared<ScriptedSystemOpener>();
    PlatformServices::setOpener(opener);
    const QString outFolder = cupsPdfOutputFolder();
    // Taken before printing, because a printed file is recognised by its absence from this set.
    const QSet<QString> before = pdfsIn(outFolder);

    PayslipExport::printPdf(PayslipExportData::fromPayslip(docsamples::payslipSources()));
    EXPECT_TRUE(opener->opened.isEmpty()) << "lp refused the job; the file was opened instead";

    QStringList printed;
    const QDeadlineTimer deadline(90000);
    while (!deadline.hasExpired()) {
        const QSet<QString> now = pdfsIn(outFolder);
        printed = QStringList((now - before).begin(), (now - before).end());
        // A file can appear while the job is still writing it, so the queue must be empty as well
        // before the PDF is read.
        if (!printed.isEmpty() && !jobsPending()) break;
        QThread::msleep(200);
    }
    ASSERT_EQ(printed.size(), 1) << "no PDF came out in " << outFolder.toStdString() << "\n"
                                 << errorLog().toStdString();
    const QString path = QDir(root_->path()).filePath(QStringLiteral("printed.pdf"));
    // Moving the file takes it out of the user's output folder and leaves its removal to the
    // temporary folder.
    ASSERT_TRUE(QFile::rename(QDir(outFolder).filePath(printed.front()), path));
    EXPECT_EQ(pdfprobe::pageCount(path), 1);
    EXPECT_TRUE(pdfprobe::isA4(path)) << pdfprobe::info(path).toStdString();

    // cups-pdf prints through PostScript and Ghostscript, which keep the glyphs but drop the
    // fonts' text maps, so the printed copy's text cannot be extracted: it is compared with the
    // payslip as a picture instead, ink for ink, once the printer's margins are taken off.
    const QString original = QDir(root_->path()).filePath(QStringLiteral("original.pdf"));
    QFile file(original);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        PayslipExport::buildPdf(PayslipExportData::fromPayslip(docsamples::payslipSources())));
    // Flushes the bytes to disk before pdftoppm reads them; the object itself lives until the test
    // ends.
    file.close();
    // Both as small thumbnails of their inked part: close in every cell when the page is the same.
    const QSize thumb(60, 80);
    // Ignoring the aspect ratio forces both crops onto the same 60 by 80 grid, even if their boxes
    // differ by a pixel, so cells can be compared one to one.
    const QImage expected =
        inkedPart(firstPage(original, QDir(root_->path()).filePath(QStringLiteral("original"))))
            .scaled(thumb, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage actual =
        inkedPart(firstPage(path, QDir(root_->path()).filePath(QStringLiteral("printed"))))
            .scaled(thumb, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ASSERT_EQ(actual.size(), thumb);  // a blank copy has no inked part
    double difference = 0;
    qint64 inked = 0;
    for (int y = 0; y < thumb.height(); ++y) {
        for (int x = 0; x < thumb.width(); ++x) {
            difference += std::abs(qGray(expected.pixel(x, y)) - qGray(actual.pixel(x, y)));
            // The limit is looser than the 100 in inkedPart because smooth scaling blends thin
            // strokes with the white around them.
            if (qGray(expected.pixel(x, y)) < 200) ++inked;
        }
    }
    // Turns the sum into a mean grey step per cell. Over 4800 cells, the limit of 6.0 allows a sum
    // just under 28,800.
    difference /= thumb.width() * thumb.height();
    EXPECT_GT(inked, 100);       // a payslip, not a blank page
    EXPECT_LT(difference, 6.0);  // the same page measures about 2.6
}

}  // namespace
