// The Pelmora program: the main window with the application module inside it.
#include "app_module.h"
#include "host_window.h"
#include "program_identity.h"
#include "qt_translations.h"
#include "start_failure_dialog.h"
#include "termination_signals.h"

#include "services/platform/secret_service_store.h"
#include "ui/platform/qt_file_dialogs.h"
#include "utils/app_error.h"

#include <QApplication>

#include <cstdio>
#include <exception>
#include <memory>

int main(int argc, char **argv) {
    TerminationSignals::install();
    QApplication app(argc, argv);
    ProgramIdentity::apply(app);
    // Before any window: Qt's dialogs and buttons read their texts when they are made.
    QtTranslations::installKorean(app);
    // The main window's close ends the run, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);

    auto window = std::make_unique<HostWindow>();
    QtFileDialogs fileDialogs(window.get());
    SecretServiceStore protectedStore;
    AppModule module;
    QWidget *root = nullptr;
    try {
        root = module.start(QCoreApplication::arguments().mid(1), &fileDialogs, &protectedStore);
    } catch (const std::exception &e) {
        const QString reason = errorText(e);
        std::fprintf(stderr, "Pelmora: %s\n", reason.toUtf8().constData());
        std::fflush(stderr);
        // Started from the desktop, nobody reads the line above.
        StartFailureDialog dialog(reason);
        TerminationSignals termination;
        QObject::connect(&termination, &TerminationSignals::closeRequested, &dialog,
                         &QDialog::reject);
        dialog.exec();
        return 1;
    }
    window->setContent(root);
    window->placeAtStart();

    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::closeRequested, window.get(),
                     &QWidget::close);
    // Queued, so that the close finishes first. Not quit(): that asks every window to close and
    // a window that refuses would keep the program running without its main window. exit()
    // also ends the loop of any dialog still open.
    QObject::connect(
        window.get(), &HostWindow::closed, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    window->showPlaced();
    const int code = QApplication::exec();

    // The module's widgets go before the module, the module before the plugins it borrows.
    window.reset();
    module.stop();
    return code;
}
