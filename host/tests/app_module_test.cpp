/*
 * Starts AppModule on broken files and on fake modules, and compares the resulting sentences, the
 * root label's text and the answers of ModuleFileCheck. A helper turns a refused start into its
 * message, so the failure cases come down to comparing strings. The cut and foreign files are
 * altered copies of the fake module that does start, so each differs from a loadable file in one
 * known way.
 */
#include "app_module.h"
#include "module_file_check.h"

#include "support/memory_protected_store.h"
#include "support/scripted_file_dialogs.h"
#include "utils/app_error.h"

#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include <memory>

namespace {

// Gives the StateError's message, or an empty string when the module starts. The root widget is
// destroyed inside the try block, before the module that made it.
QString startFailure(const QString &path, const QStringList &arguments = {}) {
    AppModule module(path);
    ScriptedFileDialogs dialogs;
    MemoryProtectedStore store;
    try {
        std::unique_ptr<QWidget> root(module.start(arguments, &dialogs, &store));
    } catch (const StateError &e) {
        return e.message();
    }
    return QString();
}

TEST(AppModule, SaysWhyAModuleCannotStart) {
    const QString folder = testsupport::freshDir("module");
    QFile notALibrary(folder + "/app.so");
    ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
    // These 20 bytes are shorter than an ELF header, so the file check answers and not the loader.
    notALibrary.write("not a shared library");
    notALibrary.close();

    EXPECT_EQ(startFailure(folder + "/missing/app.so"),
              "응용 모듈을 찾을 수 없습니다. (" + folder + "/missing/app.so)");
    EXPECT_EQ(startFailure(folder + "/app.so"),
              "응용 모듈 파일(" + folder +
                  "/app.so)이 손상되었거나 끝이 잘려 있어 불러올 수 없습니다. 프로그램을 다시 "
                  "설치하세요.");
    EXPECT_EQ(startFailure(FAKE_MODULE_BARE),
              "응용 모듈에 필요한 진입점이 없습니다. 프로그램과 같은 "
              "판의 응용 모듈을 설치하세요.");
    EXPECT_EQ(startFailure(FAKE_MODULE_OTHER_ABI),
              "프로그램과 응용 모듈의 판이 서로 맞지 않습니다. (프로그램 1, 모듈 99)");
    // The text in brackets is what the fake module's pelmora_module_last_error() returns; its
    // start function gave null for "refuse".
    EXPECT_EQ(startFailure(FAKE_MODULE_FULL, {"refuse"}),
              "응용 모듈을 시작할 수 없습니다. (가짜 모듈이 거절했습니다.)");
}

TEST(AppModule, HandsOverTheArgumentsAndPluginsAndReturnsTheRoot) {
    AppModule module(FAKE_MODULE_FULL);
    ScriptedFileDialogs dialogs;
    MemoryProtectedStore store;
    // The empty middle argument must keep its place, which shows as "||" in the label, and the
    // Korean ones must survive the passage as UTF-8.
    std::unique_ptr<QWidget> root(module.start({"--첫째", "", "셋 째"}, &dialogs, &store));
    auto *label = qobject_cast<QLabel *>(root.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "--첫째||셋 째 plugins");
    root.reset();
    module.stop();
}

TEST(AppModule, PassesAnEmptyArgumentList) {
    AppModule module(FAKE_MODULE_FULL);
    std::unique_ptr<QWidget> root(module.start({}, nullptr, nullptr));
    // No arguments join to an empty text, so only the suffix is left, and it is " none" because
    // both plugins are null.
    EXPECT_EQ(qobject_cast<QLabel *>(root.get())->text(), " none");
}

// A module cut short by an interrupted copy is refused before the loader maps it, wherever the
// cut falls, and the program goes on; the whole file still starts.
TEST(AppModule, ACutShortModuleIsRefusedWithoutEndingTheProgram) {
    QFile whole(FAKE_MODULE_FULL);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const QString folder = testsupport::freshDir("cut");
    // Lengths 0, 4 and 63 end inside the 64-byte ELF header, and 64 leaves a header with no tables
    // behind it. The last length shows that a single missing byte is enough.
    for (const qsizetype length :
         {qsizetype(0), qsizetype(4), qsizetype(63), qsizetype(64), qsizetype(200),
          bytes.size() / 3, bytes.size() / 2, bytes.size() - 4096, bytes.size() - 1}) {
        const QString path = folder + QStringLiteral("/app-%1.so").arg(length);
        QFile cut(path);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write(bytes.left(length));
        cut.close();
        EXPECT_EQ(ModuleFileCheck::problem(path),
                  "응용 모듈 파일(" + path +
                      ")이 손상되었거나 끝이 잘려 있어 불러올 수 없습니다. 프로그램을 다시 "
                      "설치하세요.")
            << length;
        // Only the opening words are compared, as the full sentence was tested just above.
        EXPECT_TRUE(startFailure(path).startsWith("응용 모듈 파일(")) << length;
    }
    EXPECT_EQ(ModuleFileCheck::problem(FAKE_MODULE_FULL), std::nullopt);

    // A whole library built for another machine, or as 32-bit code.
    const std::pair<int, QByteArray> foreign[] = {{18, QByteArray("\xff\xff", 2)},
                                                  {4, QByteArray("\x01", 1)}};
    // Offset 18 holds e_machine and offset 4 the 32-bit or 64-bit class. Each patch replaces as
    // many bytes as it brings, so the file keeps its length.
    for (const auto &[offset, patch] : foreign) {
        QByteArray other = bytes;
        other.replace(offset, patch.size(), patch);
        const QString path = folder + QStringLiteral("/foreign-%1.so").arg(offset);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(other);
        file.close();
        EXPECT_EQ(ModuleFileCheck::problem(path),
                  "응용 모듈 파일(" + path +
                      ")이 이 컴퓨터에서 쓸 수 있는 모듈이 아닙니다. 프로그램을 다시 설치하세요.")
            << offset;
    }
}

}  // namespace
