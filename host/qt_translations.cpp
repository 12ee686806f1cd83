#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool QtTranslations::installKorean(QCoreApplication &app) {
    static QTranslator *installed = nullptr;
    if (installed != nullptr) {
        return true;
    }
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ko"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A missing package leaves the English texts: nothing to report to the operator.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}
