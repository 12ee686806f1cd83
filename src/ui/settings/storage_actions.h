#pragma once

class AppearanceController;
class HrController;
class QWidget;

// The three buttons of the storage card. Each asks its dialogs over the calling screen and
// reports on the message bar; a screen that went away meanwhile ends the action silently,
// except for a restore, which replaces every screen and always reports on the main window.
class StorageActions {
public:
    StorageActions() = delete;

    // Writes the whole data into one archive the operator names.
    static void backup(QWidget *context, HrController &hr);
    // Replaces the whole data with a chosen archive, after the operator confirmed it.
    static void restore(QWidget *context, HrController &hr, AppearanceController &appearance);
    // Saves the legacy vault key as a key file, while the protected store still holds one.
    static void exportKey(QWidget *context, HrController &hr);
};
