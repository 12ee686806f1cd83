#include "program_identity.h"

#include <QGuiApplication>

QString ProgramIdentity::name() { return QStringLiteral("Pelmora"); }

QString ProgramIdentity::desktopFileName() { return QStringLiteral("pelmora"); }

QIcon ProgramIdentity::icon() {
    // Drawn from the vector picture at each size the desktop asks for.
    return QIcon(QStringLiteral(":/pelmora/pelmora.svg"));
}

void ProgramIdentity::apply(QGuiApplication &app) {
    QGuiApplication::setApplicationName(name());
    QGuiApplication::setDesktopFileName(desktopFileName());
    app.setWindowIcon(icon());
}
