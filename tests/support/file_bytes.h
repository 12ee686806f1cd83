#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// The bytes of a file; empty when it cannot be read.
QByteArray fileBytes(const QString &path);

// Writes `bytes` over a file; the test fails where the file cannot be opened.
void putFile(const QString &path, const QByteArray &bytes);

}  // namespace testsupport
