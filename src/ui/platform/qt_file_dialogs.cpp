#include "ui/platform/qt_file_dialogs.h"

#include "services/platform/platform_services.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QtFileDialogs::QtFileDialogs(QWidget *parent) : parent_(parent) {}

QWidget *QtFileDialogs::dialogParent() const {
    if (parent_) {
        return parent_->window();
    }
    return QApplication::activeWindow();
}

QString QtFileDialogs::nameFilter(const QString &typeLabel, const QStringList &extensions) {
    if (extensions.isEmpty()) {
        return QString();
    }
    QStringList patterns;
    for (const QString &extension : extensions) {
        patterns.append(QStringLiteral("*.") + extension);
    }
    const QString label = typeLabel.isEmpty() ? extensions.join(QStringLiteral(", ")) : typeLabel;
    return label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

std::optional<QString> QtFileDialogs::saveFile(const SaveFileRequest &request) {
    QString start = request.suggestedName;
    if (QFileInfo(start).isRelative()) {
        start = QDir(PlatformServices::folders().documentsDir()).filePath(start);
    }
    QFileDialog dialog(dialogParent(), request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString filter = nameFilter(request.typeLabel, request.extensions);
    if (!filter.isEmpty()) {
        dialog.setNameFilter(filter);
    }
    // The dialog adds the suffix before it asks about overwriting, so the question is about the
    // real file.
    if (!request.extensions.isEmpty()) {
        dialog.setDefaultSuffix(request.extensions.first());
    }
    dialog.setDirectory(QFileInfo(start).absolutePath());
    dialog.selectFile(QFileInfo(start).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
}

std::optional<QString> QtFileDialogs::openFile(const OpenFileRequest &request) {
    const QString path = QFileDialog::getOpenFileName(
        dialogParent(), request.title, PlatformServices::folders().documentsDir(),
        nameFilter(request.typeLabel, request.extensions));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

std::optional<QString> QtFileDialogs::pickFolder(const QString &title) {
    const QString path = QFileDialog::getExistingDirectory(
        dialogParent(), title, PlatformServices::folders().documentsDir());
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}
