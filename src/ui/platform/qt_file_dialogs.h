#pragma once

#include "services/platform/file_dialogs.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

class QFileDialog;

// The desktop's file dialogs through QFileDialog, modal over the given window (or the active one).
class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget *parent = nullptr);

    std::optional<QString> saveFile(const SaveFileRequest &request) override;
    std::optional<QString> openFile(const OpenFileRequest &request) override;
    std::optional<QString> pickFolder(const QString &title) override;

    static constexpr int kStartWidth = 960;
    static constexpr int kStartHeight = 600;
    // The places list at the left, wide enough for a home folder's name.
    static constexpr int kPlacesWidth = 180;
    // Name, size, type, modified date: Qt's detail view.
    static constexpr int kDateColumn = 3;

    // "PDF 문서 (*.pdf)"; empty without extensions.
    static QString nameFilter(const QString &typeLabel, const QStringList &extensions);
    // The size a dialog opens at on a screen with this much room.
    static QSize startSize(const QSize &available);
    // The shown dialog's places and columns widened to their texts, the name taking the rest.
    static void fitColumns(QFileDialog &dialog);

private:
    QWidget *dialogParent() const;
    // Runs the dialog at its start size, its types in Korean; the chosen path, if any.
    static std::optional<QString> chosen(QFileDialog &dialog);

    QPointer<QWidget> parent_;
};
