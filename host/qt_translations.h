#pragma once

class QCoreApplication;

// Qt's own texts (file dialogs, standard buttons, context menus) in Korean, from the Qt
// translations installed with the system; without them Qt keeps its English texts.
class QtTranslations {
public:
    QtTranslations() = delete;

    // Installs "qtbase_ko" on the application once; true when it was found and loaded.
    static bool installKorean(QCoreApplication &app);
};
