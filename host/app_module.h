#pragma once

#include "module_api.h"

#include <QByteArray>
#include <QLibrary>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

// The application module loaded from its shared library: resolves the entry points, hands the
// module the arguments and the platform plugins and gets back the root widget.
class AppModule {
public:
    // <program folder>/data/app.so
    static QString defaultPath();

    explicit AppModule(QString path = defaultPath());
    AppModule(const AppModule &) = delete;
    AppModule &operator=(const AppModule &) = delete;
    ~AppModule();

    // The root widget, which the caller owns. Throws a StateError saying why when the module
    // is missing, cannot be loaded, lacks an entry point, is of another build or refuses to
    // start. The plugins must outlive stop().
    QWidget *start(const QStringList &arguments, FileDialogs *fileDialogs,
                   ProtectedStore *protectedStore);
    // Once the root widget is gone. The library stays loaded: objects of its classes may
    // still be queued on the event loop.
    void stop();

private:
    QFunctionPointer resolve(const char *symbol);

    QString path_;
    QLibrary library_;
    QList<QByteArray> argumentBytes_;
    std::vector<const char *> argumentPointers_;
    PelmoraHostContext context_{};
    PelmoraModuleStopFn stop_ = nullptr;
};
