#pragma once

class QWidget;

// Installs the desktop file dialogs, modal over the main window, beside the default folders and
// opener.
void installDesktopPlatformServices(QWidget *mainWindow);
