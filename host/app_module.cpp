/*
 * Loads the application module from a shared library and runs it through a handful of resolved
 * functions. start() checks the file, loads it, resolves the entry points, compares ABI versions
 * and only then passes the module a context with the arguments and the host's services; the module
 * answers with its root widget. A failure at any of these steps throws StateError with a sentence
 * for the user. stop_ is set only after a successful start, and stop(), which the destructor also
 * calls, uses it up.
 */
#include "app_module.h"

#include "module_file_check.h"
#include "utils/app_error.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace {

QString withDetail(const QString &sentence, const QString &detail) {
    return sentence + QStringLiteral(" (") + detail + QLatin1Char(')');
}

}  // namespace

QString AppModule::defaultPath() {
    // Taken from the folder of the executable, so the working directory has no influence.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/app.so");
}

AppModule::AppModule(QString path) : path_(std::move(path)) {}

// Runs while the members still exist, so the context and argument bytes are there while the module
// stops.
AppModule::~AppModule() { stop(); }

// Throws instead of returning null, so start() can cast the result without a check.
QFunctionPointer AppModule::resolve(const char *symbol) {
    const QFunctionPointer function = library_.resolve(symbol);
    if (function == nullptr) {
        qWarning().noquote() << "Pelmora: the module lacks" << symbol;
        throw StateError(QStringLiteral("응용 모듈에 필요한 진입점이 없습니다. 프로그램과 같은 "
                                        "판의 응용 모듈을 설치하세요."));
    }
    return function;
}

QWidget *AppModule::start(const QStringList &arguments, FileDialogs *fileDialogs,
                          ProtectedStore *protectedStore) {
    // False for a directory as well as for a missing path.
    if (!QFileInfo(path_).isFile()) {
        throw StateError(withDetail(QStringLiteral("응용 모듈을 찾을 수 없습니다."), path_));
    }
    // Must come before load(), because loading a library already runs its initialisers.
    if (const std::optional<QString> problem = ModuleFileCheck::problem(path_)) {
        throw StateError(*problem);
    }
    library_.setFileName(path_);
    // Every symbol now, so that a module built against other libraries fails here, not later.
    library_.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library_.load()) {
        // The loader's own text, in English, is for the log.
        qWarning().noquote() << "Pelmora:" << library_.errorString();
        throw StateError(QStringLiteral("응용 모듈(") + path_ +
                         QStringLiteral(")을 불러올 수 없습니다. 프로그램과 함께 설치된 "
                                        "라이브러리가 맞는지 확인하세요."));
    }
    const auto abiVersion =
        reinterpret_cast<PelmoraModuleAbiVersionFn>(resolve(PELMORA_MODULE_ABI_VERSION_SYMBOL));
    const auto startFn =
        reinterpret_cast<PelmoraModuleStartFn>(resolve(PELMORA_MODULE_START_SYMBOL));
    const auto lastError =
        reinterpret_cast<PelmoraModuleLastErrorFn>(resolve(PELMORA_MODULE_LAST_ERROR_SYMBOL));
    const auto stopFn = reinterpret_cast<PelmoraModuleStopFn>(resolve(PELMORA_MODULE_STOP_SYMBOL));
    // Asked before startFn is called, since both sides must agree on the context's layout before
    // the module reads it.
    const int moduleVersion = abiVersion();
    if (moduleVersion != PELMORA_MODULE_ABI_VERSION) {
        throw StateError(
            withDetail(QStringLiteral("프로그램과 응용 모듈의 판이 서로 맞지 않습니다."),
                       QStringLiteral("프로그램 %1, 모듈 %2")
                           .arg(PELMORA_MODULE_ABI_VERSION)
                           .arg(moduleVersion)));
    }

    argumentBytes_.clear();
    argumentPointers_.clear();
    for (const QString &argument : arguments) {
        argumentBytes_.append(argument.toUtf8());
    }
    // These pointers borrow from argumentBytes_, which therefore must not change while the module
    // may read argv. No null entry closes the list; argc alone bounds it.
    for (const QByteArray &bytes : argumentBytes_) {
        argumentPointers_.push_back(bytes.constData());
    }
    context_.abiVersion = PELMORA_MODULE_ABI_VERSION;
    context_.argc = int(argumentPointers_.size());
    context_.argv = argumentPointers_.data();
    context_.fileDialogs = fileDialogs;
    context_.protectedStore = protectedStore;

    QWidget *root = startFn(&context_);
    if (root == nullptr) {
        // A null or empty text from the module becomes the "reason unknown" wording.
        const QString reason = QString::fromUtf8(lastError());
        throw StateError(
            withDetail(QStringLiteral("응용 모듈을 시작할 수 없습니다."),
                       reason.isEmpty() ? QStringLiteral("이유를 알 수 없음") : reason));
    }
    // Set last: after a failed start it is still unset by this call, and the module's stop
    // function is not called for it.
    stop_ = stopFn;
    return root;
}

void AppModule::stop() {
    if (stop_ != nullptr) {
        // Cleared before the call, so a second stop(), even one made from within the module's stop
        // function, does nothing.
        std::exchange(stop_, nullptr)();
    }
}
