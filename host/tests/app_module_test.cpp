#include "app_module.h"

#include "services/platform/memory_protected_store.h"
#include "support/scripted_file_dialogs.h"
#include "utils/app_error.h"

#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include <memory>

namespace {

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
    notALibrary.write("not a shared library");
    notALibrary.close();

    EXPECT_EQ(startFailure(folder + "/missing/app.so"),
              "응용 모듈을 찾을 수 없습니다. (" + folder + "/missing/app.so)");
    EXPECT_TRUE(startFailure(folder + "/app.so").startsWith("응용 모듈을 불러올 수 없습니다. ("));
    EXPECT_EQ(startFailure(FAKE_MODULE_BARE),
              "응용 모듈에 진입점이 없습니다. (pelmora_module_start)");
    EXPECT_EQ(startFailure(FAKE_MODULE_OTHER_ABI),
              "프로그램과 응용 모듈의 판이 서로 맞지 않습니다. (프로그램 1, 모듈 99)");
    EXPECT_EQ(startFailure(FAKE_MODULE_FULL, {"refuse"}),
              "응용 모듈을 시작할 수 없습니다. (가짜 모듈이 거절했습니다.)");
}

TEST(AppModule, HandsOverTheArgumentsAndPluginsAndReturnsTheRoot) {
    AppModule module(FAKE_MODULE_FULL);
    ScriptedFileDialogs dialogs;
    MemoryProtectedStore store;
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
    EXPECT_EQ(qobject_cast<QLabel *>(root.get())->text(), " none");
}

}  // namespace
