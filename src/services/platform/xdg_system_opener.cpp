#include "services/platform/xdg_system_opener.h"

#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>
#include <utility>

XdgSystemOpener::XdgSystemOpener(int failsWithinMs, QString program)
    : failsWithinMs_(failsWithinMs), program_(std::move(program)) {}

std::optional<QString> XdgSystemOpener::argumentFor(const QString &fileOrUrl) {
    const QString target = fileOrUrl.trimmed();
    if (target.isEmpty()) {
        return std::nullopt;
    }
    const QUrl url(target, QUrl::StrictMode);
    // A scheme of two letters or more: one letter would be a Windows drive, not an address.
    if (url.isValid() && url.scheme().size() > 1 && !target.startsWith(QLatin1Char('-'))) {
        return target;
    }
    // Local paths go absolute, so a file named like "--help" stays a file.
    return QFileInfo(target).absoluteFilePath();
}

bool XdgSystemOpener::open(const QString &fileOrUrl) {
    const std::optional<QString> argument = argumentFor(fileOrUrl);
    if (!argument) {
        return false;
    }
    // No parent: the process object must outlive this call while the viewer runs, and it
    // deletes itself when its program ends.
    auto *process = new QProcess;
    process->setProgram(program_);
    process->setArguments({*argument});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) {
        qWarning().noquote() << "pelmora: opener:" << process->errorString();
        delete process;
        return false;
    }
    // Set once the program has ended: whether it opened the target. The process may end after
    // this call has returned, when the loop is gone.
    auto ended = std::make_shared<std::optional<bool>>();
    QEventLoop loop;
    const QPointer<QEventLoop> waiting(&loop);
    QTimer moment;
    moment.setSingleShot(true);
    QObject::connect(&moment, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(process, &QProcess::finished, process,
                     [ended, waiting](int code, QProcess::ExitStatus status) {
                         *ended = status == QProcess::NormalExit && code == 0;
                         if (!**ended) qWarning() << "pelmora: opener ended with" << code;
                         if (waiting) waiting->quit();
                     });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    moment.start(failsWithinMs_);
    loop.exec();
    return !ended->has_value() || **ended;
}
