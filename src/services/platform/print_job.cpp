#include "services/platform/print_job.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <atomic>

namespace {

struct Answer {
    std::atomic<bool> given{false};
    PrintReply reply = PrintReply::unavailable;
};

PrintReply askSafely(SystemPrinter &printer, const QString &file) {
    try {
        return printer.print(file);
    } catch (...) {
        // Nothing may leave the printing thread.
        return PrintReply::unavailable;
    }
}

}  // namespace

PrintReply PrintJob::run(std::shared_ptr<SystemPrinter> printer, const QString &file) {
    QCoreApplication *app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread()) {
        return askSafely(*printer, file);
    }
    auto answer = std::make_shared<Answer>();
    QThread *thread = QThread::create([printer, file, answer] {
        answer->reply = askSafely(*printer, file);
        answer->given = true;
    });
    QEventLoop loop;
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // The thread outlives this call when the program closes meanwhile; it deletes itself once
    // the print program has answered.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    loop.exec();
    return answer->given ? answer->reply : PrintReply::noAnswer;
}
