#include "pdf_probe.h"

#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace pdfprobe {

namespace {

QString run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(process.readAllStandardError()));
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QString save(const QByteArray &pdf, const QString &fileName) {
    const QString path = QDir(testsupport::outputDir()).filePath(fileName);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(pdf);
    return path;
}

QString info(const QString &path) { return run(QStringLiteral("pdfinfo"), {path}); }

QString text(const QString &path) { return run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}); }

QString fonts(const QString &path) { return run(QStringLiteral("pdffonts"), {path}); }

QString renderFirstPage(const QString &path, const QString &baseName) {
    const QString base = QDir(testsupport::outputDir()).filePath(baseName);
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                      QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"), path,
                                      base});
    return base + QStringLiteral(".png");
}

}  // namespace pdfprobe
