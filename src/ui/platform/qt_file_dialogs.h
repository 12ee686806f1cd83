#pragma once

#include "services/platform/file_dialogs.h"

#include <QPointer>
#include <QWidget>

// The desktop's file dialogs through QFileDialog, modal over the given window (or the active one).
class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget *parent = nullptr);

    std::optional<QString> saveFile(const SaveFileRequest &request) override;
    std::optional<QString> openFile(const OpenFileRequest &request) override;
    std::optional<QString> pickFolder(const QString &title) override;

    // "PDF 문서 (*.pdf)"; empty without extensions.
    static QString nameFilter(const QString &typeLabel, const QStringList &extensions);

private:
    QWidget *dialogParent() const;

    QPointer<QWidget> parent_;
};
