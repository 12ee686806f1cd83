// Shared main of every test program: no test may touch the real user's files or display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

int main(int argc, char **argv) {
    // Discovery runs the binary without the test's environment, so default it here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/pelmora-test-XXXXXX"));
    if (!home.isValid()) {
        return 3;
    }
    const QString root = home.path();
    for (const char *sub : {"config", "data", "cache", "state", "Documents", "runtime"}) {
        QDir(root).mkpath(QString::fromLatin1(sub));
    }
    qputenv("HOME", root.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root + "/cache").toLocal8Bit());
    qputenv("XDG_STATE_HOME", (root + "/state").toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (root + "/Documents").toLocal8Bit());
    QFile::setPermissions(root + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toLocal8Bit());
    qunsetenv("PELMORA_VAULT_PASSPHRASE");
    // Screens are tried on the smallest screen the program is made for, a laptop's 1366 x 768.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QFile screens(root + QStringLiteral("/offscreen-screens.json"));
        if (!screens.open(QIODevice::WriteOnly) ||
            screens.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366,)"
                          R"( "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96,)"
                          R"( "dpr": 1}]})") < 0) {
            return 3;
        }
        screens.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }

    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
