/*
 * Chooses the folder reports go to and finds unused file names in it. Candidates are tried in
 * order: resolve hands each to prepare, which returns an empty string on success or the failure
 * text, and stops at the first success. Nothing is remembered between calls, so freshPath takes
 * the folder as an argument.
 */
#include "services/platform/report_folder.h"

#include "utils/app_error.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Makes the folder when missing and closes it to others; gives the failure, empty on success.
QString prepare(const QString &path) {
    QDir dir(path);
    if (!dir.exists() && !QDir().mkpath(path))
        return QStringLiteral("폴더를 만들 수 없습니다: ") + path;
    const QFileInfo info(path);
    if (!info.isDir()) return QStringLiteral("폴더가 아닙니다: ") + path;
    // Applies to a folder that already existed too, so one left open to other users is closed
    // before it is accepted.
    if (!QFile::setPermissions(path, kOwnerOnly))
        return QStringLiteral("폴더 권한을 바꿀 수 없습니다: ") + path;
    QFile probe(dir.filePath(QStringLiteral(".write_test")));
    // Mode bits alone do not prove that a file can be made here, so one really is; Truncate lets a
    // probe left by an earlier run be reused.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate) || probe.write("ok") != 2) {
        qWarning().noquote() << "pelmora: report folder probe:" << probe.errorString();
        return QStringLiteral("폴더에 파일을 쓸 수 없습니다: ") + path;
    }
    probe.close();
    if (!probe.remove()) {
        qWarning().noquote() << "pelmora: report folder probe:" << probe.errorString();
        return QStringLiteral("폴더의 파일을 지울 수 없습니다: ") + path;
    }
    return QString();
}

}  // namespace

QStringList ReportFolder::standardCandidates() {
    QStringList candidates;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty()) candidates << QDir(data).filePath(QStringLiteral("Pelmora/GRAPH"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty())
        candidates << QDir(documents).filePath(QStringLiteral("Pelmora/GRAPH"));
    return candidates;
}

QString ReportFolder::resolve(const QStringList &candidates) {
    QString lastFailure;
    for (const QString &candidate : candidates) {
        const QString failure = prepare(candidate);
        if (failure.isEmpty()) return QDir(candidate).absolutePath();
        // Only the last candidate's failure is reported; an empty list leaves this empty and gives
        // the unknown-error wording below.
        lastFailure = failure;
    }
    throw FileSystemError(
        QStringLiteral("GRAPH 폴더를 만들 수 없습니다. (") +
        (lastFailure.isEmpty() ? QStringLiteral("알 수 없는 오류") : lastFailure) +
        QLatin1Char(')'));
}

QString ReportFolder::freshPath(const QString &folder, const QString &fileName) {
    const QDir dir(folder);
    const QFileInfo name(fileName);
    // Only the last extension is split off: "a.b.pdf" gives "a.b" and ".pdf", so the second copy
    // becomes "a.b_2.pdf".
    const QString stem = name.completeBaseName();
    const QString suffix = name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix();
    QString path = dir.filePath(fileName);
    // Nothing is created here, so a name counts as taken only once the caller has written the
    // file.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(stem + QLatin1Char('_') + QString::number(n) + suffix);
    return path;
}
