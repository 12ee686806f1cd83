/*
 * Stores workbook bytes in the test output folder and has one headless LibreOffice run turn saved
 * workbooks into PDFs. Problems are recorded as non-fatal test failures, so both functions still
 * return, and a caller tells a failed conversion by its empty path.
 */
#include "office_probe.h"

#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace officeprobe {

QString saveWorkbook(const QByteArray &xlsx, const QString &fileName) {
    const QString path = QDir(testsupport::outputDir()).filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(xlsx) != xlsx.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

QStringList toPdf(const QStringList &workbooks) {
    const QDir out(testsupport::outputDir());
    QStringList pdfs;
    for (const QString &workbook : workbooks) {
        pdfs << out.filePath(QFileInfo(workbook).completeBaseName() + QStringLiteral(".pdf"));
        // A PDF left by an earlier run would pass the existence check below even if this
        // conversion failed.
        QFile::remove(pdfs.last());
    }
    // A profile of its own, so a LibreOffice the user runs is neither used nor disturbed.
    QTemporaryDir profile;
    // Declared after the profile, so it is destroyed first, while the profile folder still exists.
    QProcess office;
    office.start(QStringLiteral("soffice"),
                 QStringList{QStringLiteral("-env:UserInstallation=file://") + profile.path(),
                             QStringLiteral("--headless"), QStringLiteral("--norestore"),
                             QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                             QStringLiteral("--outdir"), out.absolutePath()} +
                     workbooks);
    if (!office.waitForFinished(240000)) ADD_FAILURE() << "LibreOffice did not finish";
    // Read once before the loop, since reading drains the output and several missing PDFs may need
    // it.
    const QByteArray complaint = office.readAllStandardError() + office.readAllStandardOutput();
    for (QString &pdf : pdfs) {
        if (QFile::exists(pdf)) continue;
        ADD_FAILURE() << "no " << pdf.toStdString() << ": " << complaint.toStdString();
        pdf.clear();
    }
    return pdfs;
}

}  // namespace officeprobe
