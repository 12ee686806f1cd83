// A stand-in module. Its root widget is a label that shows what the program handed over: the
// arguments joined by "|", then whether both plugins were given. The argument "refuse" makes
// it decline to start.
#include "module_api.h"

#include <QLabel>
#include <QString>
#include <QStringList>

#ifndef FAKE_MODULE_ABI_VERSION
#define FAKE_MODULE_ABI_VERSION PELMORA_MODULE_ABI_VERSION
#endif

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

FAKE_EXPORT int pelmora_module_abi_version() { return FAKE_MODULE_ABI_VERSION; }

#ifndef FAKE_MODULE_WITHOUT_START
FAKE_EXPORT QWidget *pelmora_module_start(const PelmoraHostContext *context) {
    QStringList arguments;
    for (int i = 0; i < context->argc; ++i) {
        arguments.append(QString::fromUtf8(context->argv[i]));
    }
    if (arguments.contains(QStringLiteral("refuse"))) {
        return nullptr;
    }
    const bool plugins = context->fileDialogs != nullptr && context->protectedStore != nullptr;
    return new QLabel(arguments.join(QLatin1Char('|')) + (plugins ? " plugins" : " none"));
}
#endif

FAKE_EXPORT const char *pelmora_module_last_error() { return "가짜 모듈이 거절했습니다."; }

FAKE_EXPORT void pelmora_module_stop() {}
