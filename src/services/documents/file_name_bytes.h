#pragma once

#include <QString>

#include <utility>

// File names are limited to 255 bytes of UTF-8 on the common file systems (ext4, NTFS's
// UTF-16 limit is looser); a Hangul syllable takes three of them.
namespace filenamebytes {

constexpr qsizetype kMaxBytes = 255;

// The name split before its extension (".pdf", ".xlsx"): an extension is a last dot with one to
// ten characters after it and something before it.
std::pair<QString, QString> splitExtension(const QString &name);

// The longest start of `text` that fits in `bytes` bytes of UTF-8, never cutting a character.
QString truncated(const QString &text, qsizetype bytes);

// The stem shortened so that stem, tail and extension together fit the limit.
QString fitted(const QString &stem, const QString &tail, const QString &extension);

}  // namespace filenamebytes
