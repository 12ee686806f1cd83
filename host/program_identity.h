#pragma once

#include <QIcon>
#include <QString>

class QGuiApplication;

// How the program names and shows itself to the desktop: the application name the window list
// and the desktop file match on, and the program's own icon.
class ProgramIdentity {
public:
    ProgramIdentity() = delete;

    // "Pelmora": the window class and the application name.
    static QString name();
    // "pelmora": the desktop file installed beside the program is pelmora.desktop.
    static QString desktopFileName();
    // The icon of every window of the program.
    static QIcon icon();

    // Sets the names and the window icon on the application; before any window is made.
    static void apply(QGuiApplication &app);
};
