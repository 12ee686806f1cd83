// The built program, run as its own process on the offscreen platform.
#include "window_placement.h"

#include "services/manual/user_manual_service.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <optional>

namespace {

constexpr int kWaitMs = 60000;

TEST(ProgramFolder, TheManualLiesBesideTheProgram) {
    // Found from the program's own folder first, wherever the build folder is.
    const QString programDir = QFileInfo(QStringLiteral(PELMORA_PROGRAM)).absolutePath();
    EXPECT_TRUE(QFileInfo::exists(programDir + QStringLiteral("/HELP/index.html")));
    EXPECT_EQ(UserManualService::findManualFile(programDir),
              programDir + QStringLiteral("/HELP/index.html"));
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = testsupport::freshDir("program");
        for (const char *sub : {"config", "runtime"}) {
            ASSERT_TRUE(QDir(home).mkpath(sub));
        }
        QFile::setPermissions(home + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner);
    }

    QString placementPath() const { return home + "/config/Pelmora/WindowPlacement"; }

    // Own configuration folder, no session bus (the real keyring stays untouched).
    void prepare(QProcess &process, const QString &program) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", home);
        environment.insert("XDG_CONFIG_HOME", home + "/config");
        environment.insert("XDG_RUNTIME_DIR", home + "/runtime");
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
        process.setProcessEnvironment(environment);
        process.setProgram(program);
        // A stop request sent right after the start must wait for the program, not kill it
        // before it could install its handler; the program unblocks the signal itself.
        process.setChildProcessModifier([] {
            sigset_t set;
            sigemptyset(&set);
            sigaddset(&set, SIGTERM);
            sigprocmask(SIG_BLOCK, &set, nullptr);
        });
    }

    // Starts the built program with its module, asks it to stop as the session would and
    // waits for it to end.
    void runAndStop() const {
        QProcess process;
        prepare(process, PELMORA_PROGRAM);
        process.start();
        ASSERT_TRUE(process.waitForStarted(kWaitMs));
        process.terminate();
        ASSERT_TRUE(process.waitForFinished(kWaitMs)) << "the program did not end";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    }

    QByteArray savedBytes() const {
        QFile file(placementPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString home;
};

// Without a usable module the program says why in a window of its own (and one line for the
// log) and ends with code 1 once that window is closed; a module cut short never crashes it.
TEST_F(ProgramTest, AModuleMissingOrCutShortIsReportedAndEndsWithCodeOne) {
    QFile module(QFileInfo(QStringLiteral(PELMORA_PROGRAM)).absolutePath() + "/data/app.so");
    ASSERT_TRUE(module.open(QIODevice::ReadOnly));
    const QByteArray cut = module.read(module.size() / 2);
    const struct {
        const char *what;
        std::optional<QByteArray> moduleBytes;
        QString reason;
    } cases[] = {
        {"missing", std::nullopt, "응용 모듈을 찾을 수 없습니다. (%1/data/app.so)"},
        {"cut short", cut,
         "응용 모듈 파일(%1/data/app.so)이 손상되었거나 끝이 잘려 있어 불러올 수 없습니다. "
         "프로그램을 다시 설치하세요."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = testsupport::freshDir("lonely");
        ASSERT_TRUE(QFile::copy(PELMORA_PROGRAM, folder + "/Pelmora"));
        if (c.moduleBytes) {
            ASSERT_TRUE(QDir(folder).mkpath("data"));
            QFile file(folder + "/data/app.so");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.moduleBytes);
        }
        QProcess process;
        prepare(process, folder + "/Pelmora");
        process.setReadChannel(QProcess::StandardError);
        process.start();
        ASSERT_TRUE(process.waitForStarted(kWaitMs));
        // The line comes before the window; the window stays until it is closed.
        QByteArray said;
        while (!said.endsWith('\n') && process.waitForReadyRead(kWaitMs)) {
            said += process.readAllStandardError();
        }
        EXPECT_EQ(process.state(), QProcess::Running) << "no window kept the program open";
        process.terminate();
        ASSERT_TRUE(process.waitForFinished(kWaitMs));
        said += process.readAllStandardError();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        // The first line is the program's; Qt may add notes of its own after it.
        EXPECT_EQ(QString::fromUtf8(said).section('\n', 0, 0), "Pelmora: " + c.reason.arg(folder));
        EXPECT_FALSE(QFileInfo::exists(placementPath()));
    }
}

// The desktop finds the program by the file beside it: its own name, icon and window class.
TEST(ProgramFolder, ADesktopFileAndTheIconLieBesideTheProgram) {
    const QString programDir = QFileInfo(QStringLiteral(PELMORA_PROGRAM)).absolutePath();
    QFile desktop(programDir + "/pelmora.desktop");
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(desktop.readAll()).split('\n');
    EXPECT_EQ(lines.front(), "[Desktop Entry]");
    EXPECT_TRUE(lines.contains("Name=Pelmora"));
    EXPECT_TRUE(lines.contains("Exec=\"" + programDir + "/Pelmora\""));
    EXPECT_TRUE(lines.contains("Icon=" + programDir + "/pelmora.svg"));
    EXPECT_TRUE(lines.contains("StartupWMClass=Pelmora"));
    QFile icon(programDir + "/pelmora.svg");
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    EXPECT_TRUE(icon.readAll().startsWith("<svg"));
    QProcess validate;
    validate.start("desktop-file-validate", {desktop.fileName()});
    if (validate.waitForFinished(kWaitMs) && validate.exitStatus() == QProcess::NormalExit) {
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString();
    }
}

// The desktop's menu lists the program once the user's copy of the file and the icon are in the
// XDG data folders; run twice (every start of the run script), it leaves the same two files.
TEST(ProgramFolder, TheRunScriptPutsTheProgramInTheUsersMenu) {
    const QString programDir = QFileInfo(QStringLiteral(PELMORA_PROGRAM)).absolutePath();
    const QString data = testsupport::freshDir("xdg-data");
    for (int run = 0; run < 2; ++run) {
        QProcess install;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", data);
        install.setProcessEnvironment(env);
        install.start("bash", {QStringLiteral(PELMORA_DESKTOP_INSTALLER), programDir});
        ASSERT_TRUE(install.waitForFinished(kWaitMs));
        ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    }
    const QString entry = data + "/applications/pelmora.desktop";
    QFile desktop(entry);
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(desktop.readAll()).split('\n');
    EXPECT_EQ(lines.front(), "[Desktop Entry]");
    EXPECT_TRUE(lines.contains("Exec=\"" + programDir + "/Pelmora\""));
    EXPECT_TRUE(lines.contains("Icon=pelmora"));
    EXPECT_TRUE(lines.contains("Name=Pelmora"));
    QFile icon(data + "/icons/hicolor/scalable/apps/pelmora.svg");
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    EXPECT_TRUE(icon.readAll().startsWith("<svg"));
    QStringList left = QDir(data + "/applications").entryList(QDir::Files | QDir::Hidden);
    left.removeAll("mimeinfo.cache");
    EXPECT_EQ(left, QStringList{"pelmora.desktop"});
    QProcess validate;
    validate.start("desktop-file-validate", {entry});
    if (validate.waitForFinished(kWaitMs) && validate.exitStatus() == QProcess::NormalExit) {
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString();
    }
}

TEST_F(ProgramTest, ClosesOnAStopRequestAndSavesTheDefaultPlacement) {
    runAndStop();
    const QByteArray bytes = savedBytes();
    ASSERT_EQ(bytes.size(), 20);
    EXPECT_EQ(WindowPlacementCodec::decode(bytes), (WindowPlacement{10, 10, 1280, 720, false}));
}

TEST_F(ProgramTest, ReopensASavedMaximisedPlacementAndKeepsIt) {
    ASSERT_TRUE(QDir(home).mkpath("config/Pelmora"));
    QFile file(placementPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Maximised written as 2 reads as maximised and is written back as 1.
    QByteArray bytes = WindowPlacementCodec::encode({30, 40, 1100, 700, true});
    bytes[16] = 2;
    file.write(bytes);
    file.close();
    runAndStop();
    EXPECT_EQ(savedBytes().toHex().toStdString(),
              WindowPlacementCodec::encode({30, 40, 1100, 700, true}).toHex().toStdString());
}

}  // namespace
