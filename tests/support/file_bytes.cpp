/*
 * Lets tests read or replace a whole file in one call; WriteOnly truncates, so no old bytes remain
 * behind shorter content.
 */
#include "support/file_bytes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace testsupport {

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace testsupport
