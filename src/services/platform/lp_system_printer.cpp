#include "services/platform/lp_system_printer.h"

#include "utils/app_error.h"

#include <QFileInfo>
#include <QProcess>

namespace {

// lp only hands the file to the scheduler; a minute means the scheduler is not answering.
constexpr int kLpTimeoutMs = 60000;

}  // namespace

QStringList LpSystemPrinter::argumentsFor(const QString &file) {
    return {QStringLiteral("--"), QFileInfo(file).absoluteFilePath()};
}

int LpSystemPrinter::print(const QString &file) {
    QProcess lp;
    lp.setProcessChannelMode(QProcess::MergedChannels);
    lp.start(QStringLiteral("lp"), argumentsFor(file));
    if (!lp.waitForStarted()) {
        throw FileSystemError(QStringLiteral("인쇄 프로그램(lp)을 시작할 수 없습니다. (") +
                              lp.errorString() + QLatin1Char(')'));
    }
    if (!lp.waitForFinished(kLpTimeoutMs)) {
        // A scheduler that never answers counts as a refused job: the caller opens the file
        // instead.
        lp.kill();
        lp.waitForFinished();
        return -1;
    }
    lp.readAll();
    return lp.exitStatus() == QProcess::NormalExit ? lp.exitCode() : -1;
}
