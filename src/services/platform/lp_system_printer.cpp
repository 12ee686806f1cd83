/*
 * Runs the print program as a child process, waits for it and turns its outcome into a PrintReply,
 * logging a warning for each failure; print blocks the calling thread meanwhile.
 */
#include "services/platform/lp_system_printer.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>

#include <utility>

LpSystemPrinter::LpSystemPrinter(int answerWithinMs, QString program)
    : answerWithinMs_(answerWithinMs), program_(std::move(program)) {}

QStringList LpSystemPrinter::argumentsFor(const QString &file) {
    return {QStringLiteral("--"), QFileInfo(file).absoluteFilePath()};
}

PrintReply LpSystemPrinter::print(const QString &file) {
    QProcess lp;
    lp.setProcessChannelMode(QProcess::MergedChannels);
    lp.start(program_, argumentsFor(file));
    if (!lp.waitForStarted()) {
        qWarning().noquote() << "pelmora: print program:" << lp.errorString();
        return PrintReply::unavailable;
    }
    if (!lp.waitForFinished(answerWithinMs_)) {
        // The second wait lets the killed process end before the QProcess is destroyed.
        lp.kill();
        lp.waitForFinished();
        qWarning().noquote() << "pelmora: print program gave no answer within" << answerWithinMs_
                             << "ms";
        return PrintReply::noAnswer;
    }
    // The channels are merged, so this also holds what the program wrote to standard error, which
    // is where a refusal is usually explained.
    const QByteArray said = lp.readAll().trimmed();
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        qWarning().noquote() << "pelmora: print program refused the job:"
                             << QString::fromLocal8Bit(said);
        return PrintReply::refused;
    }
    return PrintReply::accepted;
}
