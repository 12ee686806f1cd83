#pragma once

#include <QFileIconProvider>

// The file dialogs' type column in Korean: "폴더" for a folder and "PDF 파일" for a file by its
// extension, whatever the system's language. Qt's own words for folders are missing from its
// Korean translation, and its file types follow the system's language. Called from the dialog's
// file-reading thread too, so it reads nothing but the file's name.
class KoreanFileTypes : public QFileIconProvider {
public:
    QString type(const QFileInfo &info) const override;
};
