#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A save dialog offers one named group of file types and a suggested file name.
struct SaveFileRequest {
    QString title;
    QString suggestedName;
    QString typeLabel;       // e.g. "PDF 문서"
    QStringList extensions;  // without dots, e.g. {"pdf"}
};

// An open dialog may narrow the files to one named group of types; empty means any file.
struct OpenFileRequest {
    QString title;
    QString typeLabel;
    QStringList extensions;
};

// The platform's file dialogs; every answer is none when the operator cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<QString> saveFile(const SaveFileRequest &request) = 0;
    virtual std::optional<QString> openFile(const OpenFileRequest &request) = 0;
    virtual std::optional<QString> pickFolder(const QString &title) = 0;
};
