// The print and open programs as the desktop gives them, stood in for by small scripts: what
// their ends mean, and that the window's thread keeps running while the printer is asked.
#include "services/platform/lp_system_printer.h"
#include "services/platform/print_job.h"
#include "support/scripted_system_printer.h"
#include "services/platform/xdg_system_opener.h"
#include "support/file_bytes.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

// A shell script that stands in for lp or xdg-open.
QString script(const QString &name, const QByteArray &body) {
    const QString path = QDir(testsupport::freshDir(QStringLiteral("programs"))).filePath(name);
    testsupport::putFile(path, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

TEST(LpSystemPrinter, TheEndOfLpSaysWhatBecameOfTheJob) {
    const struct {
        const char *what;
        QString program;
        PrintReply reply;
    } cases[] = {
        {"accepted", script("lp", "echo 'request id is PDF-1 (1 file(s))'"), PrintReply::accepted},
        {"no printer", script("lp", "echo 'lp: Error - No default destination.' >&2; exit 1"),
         PrintReply::refused},
        {"killed", script("lp", "kill -9 $$"), PrintReply::refused},
        // The server never answers: lp is stopped when the time is up.
        {"silent server", script("lp", "exec sleep 30"), PrintReply::noAnswer},
        {"no CUPS client", QStringLiteral("/nonexistent/lp"), PrintReply::unavailable},
    };
    for (const auto &c : cases) {
        LpSystemPrinter printer(300, c.program);
        EXPECT_EQ(printer.print(QStringLiteral("/tmp/a.pdf")), c.reply) << c.what;
    }
}

TEST(XdgSystemOpener, CountsAsOpenedUnlessTheOpenerFailsAtOnce) {
    const struct {
        const char *what;
        QString program;
        bool opened;
    } cases[] = {
        {"handed to the desktop", script("xdg-open", "exit 0"), true},
        {"no program for the type", script("xdg-open", "exit 3"), false},
        {"the viewer runs in front", script("xdg-open", "exec sleep 2"), true},
        {"no xdg-open", QStringLiteral("/nonexistent/xdg-open"), false},
    };
    for (const auto &c : cases) {
        XdgSystemOpener opener(300, c.program);
        EXPECT_EQ(opener.open(QStringLiteral("/tmp/a.pdf")), c.opened) << c.what;
    }
}

// While the print service is busy, the caller's thread goes on handling its events: a timer
// of that thread fires and lets the printer go.
TEST(PrintJob, TheCallersThreadKeepsRunningWhileThePrinterIsAsked) {
    auto printer = std::make_shared<ScriptedSystemPrinter>();
    std::atomic<bool> released{false};
    QThread *printingThread = nullptr;
    printer->whilePrinting = [&] {
        printingThread = QThread::currentThread();
        while (!released) QThread::msleep(5);
    };
    printer->replies = {PrintReply::refused};
    bool timerRan = false;
    QTimer::singleShot(0, [&] {
        timerRan = true;
        released = true;
    });
    EXPECT_EQ(PrintJob::run(printer, QStringLiteral("/tmp/a.pdf")), PrintReply::refused);
    EXPECT_TRUE(timerRan);
    EXPECT_NE(printingThread, QCoreApplication::instance()->thread());
    EXPECT_EQ(printer->printed, QStringList{QStringLiteral("/tmp/a.pdf")});
}

}  // namespace
