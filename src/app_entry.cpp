// The module's exported entry points; everything else stays hidden inside app.so.
#include "module_api.h"

#include "services/platform/file_dialogs.h"
#include "services/platform/platform_services.h"
#include "root_widget.h"
#include "utils/app_error.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <exception>
#include <memory>

#define PELMORA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

QByteArray &lastError() {
    static QByteArray text;
    return text;
}

QWidget *refuse(const QString &reason) {
    lastError() = reason.toUtf8();
    // Nothing of the program may stay referenced by a module that did not start.
    PlatformServices::setFileDialogs(nullptr);
    return nullptr;
}

}  // namespace

PELMORA_EXPORT int pelmora_module_abi_version() { return PELMORA_MODULE_ABI_VERSION; }

PELMORA_EXPORT QWidget *pelmora_module_start(const PelmoraHostContext *context) {
    lastError().clear();
    if (context == nullptr || context->abiVersion != PELMORA_MODULE_ABI_VERSION) {
        return refuse(QStringLiteral("프로그램과 응용 모듈의 판이 서로 맞지 않습니다."));
    }
    // No exception may cross into the program.
    try {
        if (context->fileDialogs != nullptr) {
            // The program owns the dialogs; the module only borrows them until it stops.
            PlatformServices::setFileDialogs(
                std::shared_ptr<FileDialogs>(context->fileDialogs, [](FileDialogs *) {}));
        }
        QWidget *root = createRootWidget(*context);
        if (root == nullptr) {
            return refuse(QStringLiteral("응용 모듈이 화면을 만들지 못했습니다."));
        }
        return root;
    } catch (const std::exception &e) {
        return refuse(errorText(e));
    } catch (...) {
        return refuse(QStringLiteral("응용 모듈을 시작하지 못했습니다."));
    }
}

PELMORA_EXPORT const char *pelmora_module_last_error() { return lastError().constData(); }

PELMORA_EXPORT void pelmora_module_stop() { PlatformServices::setFileDialogs(nullptr); }
