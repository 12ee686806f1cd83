#include "ui/platform/korean_file_types.h"

#include <QFileInfo>

QString KoreanFileTypes::type(const QFileInfo &info) const {
    if (info.isDir()) {
        return QStringLiteral("폴더");
    }
    // The part after the last dot, so "a.tar.gz" becomes "GZ 파일".
    const QString suffix = info.suffix();
    if (suffix.isEmpty()) {
        return QStringLiteral("파일");
    }
    return suffix.toUpper() + QStringLiteral(" 파일");
}
