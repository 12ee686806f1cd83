/*
 * Resolves test folders against HOME as read at each call, so the test main must have set it
 * first; a random UUID keeps two folders of one prefix apart.
 */
#include "support/temp_home.h"

#include <QDir>
#include <QUuid>

namespace testsupport {

QString tempHome() { return qEnvironmentVariable("HOME"); }

QString freshDir(const QString &prefix) {
    const QString path = QDir(tempHome())
                             .filePath(prefix + QLatin1Char('-') +
                                       QUuid::createUuid().toString(QUuid::WithoutBraces));
    QDir().mkpath(path);
    return path;
}

QString outputDir() {
#ifdef PELMORA_TEST_OUTPUT_DIR
    const QString path = QStringLiteral(PELMORA_TEST_OUTPUT_DIR);
#else
    const QString path = QDir(tempHome()).filePath(QStringLiteral("test-output"));
#endif
    QDir().mkpath(path);
    return path;
}

}  // namespace testsupport
