/*
 * Looks for the HTML manual by walking up from the program's folder and opens the first one found.
 * candidateDirectories builds the list of folders, findManualFile tests each file name in each
 * folder, and openManual passes the hit to the platform's opener. Nothing is cached, so each call
 * looks at the disk again.
 */
#include "services/manual/user_manual_service.h"

#include "services/platform/platform_services.h"
#include "utils/app_error.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The program's own folder plus six parents.
constexpr int kFoldersTried = 7;

const QStringList &manualFileNames() {
    // Order is preference: within one folder index.html wins over the longer name.
    static const QStringList names = {QStringLiteral("index.html"),
                                      QStringLiteral("Vantorel_사원급여_사용설명서.html")};
    return names;
}

}  // namespace

QStringList UserManualService::candidateDirectories(const QString &programDir) {
    const QFileInfo info(programDir);
    // canonicalFilePath resolves links but returns an empty string for a missing path, hence the
    // purely textual form for that case.
    QString current =
        info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    QStringList folders;
    for (int i = 0; i < kFoldersTried; ++i) {
        const QString candidate = QDir::cleanPath(QDir(current).filePath(QStringLiteral("HELP")));
        if (!folders.contains(candidate)) {
            folders.append(candidate);
        }
        QDir up(current);
        // Ends the walk at the root: from /opt/app the candidates are /opt/app/HELP, /opt/HELP and
        // /HELP, three instead of seven.
        if (!up.cdUp()) {
            break;
        }
        const QString parent = QDir::cleanPath(up.absolutePath());
        if (parent == current) {
            break;
        }
        current = parent;
    }
    return folders;
}

std::optional<QString> UserManualService::findManualFile(const QString &programDir) {
    for (const QString &folder : candidateDirectories(programDir)) {
        for (const QString &name : manualFileNames()) {
            const QString path = QDir(folder).filePath(name);
            // A folder that happens to carry the manual's name is passed over.
            if (QFileInfo(path).isFile()) {
                return path;
            }
        }
    }
    return std::nullopt;
}

std::optional<QString> UserManualService::findManualFile() {
    return findManualFile(PlatformServices::folders().programDir());
}

QString UserManualService::openManual() {
    const std::optional<QString> file = findManualFile();
    if (!file) {
        throw StateError(notFoundMessage());
    }
    if (!PlatformServices::opener().open(QDir::cleanPath(QFileInfo(*file).absoluteFilePath()))) {
        throw FileSystemError(QStringLiteral("이 PC에 사용설명서를 열 프로그램이 없습니다. "
                                             "사용설명서는 ") +
                              *file + QStringLiteral("에 있습니다."));
    }
    return *file;
}

QString UserManualService::notFoundMessage() {
    return QStringLiteral("사용설명서 파일을 찾을 수 없습니다. 프로그램 폴더 아래 \"HELP\" 폴더에 "
                          "index.html 파일이 있어야 합니다.");
}
