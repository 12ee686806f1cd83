#include "services/platform/xdg_system_opener.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <optional>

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
    return QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{*argument});
}
