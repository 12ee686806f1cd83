#include "ui/settings/theme_applier.h"

#include "state/appearance_controller.h"
#include "ui/components/label_font_keeper.h"
#include "ui/components/ui_fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

ThemeApplier::ThemeApplier(AppearanceController &controller, QObject *parent)
    : QObject(parent), controller_(controller) {
    connect(&controller_, &AppearanceController::changed, this, &ThemeApplier::applyCurrent);
    applyCurrent();
}

void ThemeApplier::apply(const ScreenTheme &theme) {
    // The palette and style sheet are made for Fusion; native styles ignore parts of them.
    // Once set it stays: with a style sheet the application's style reads as a proxy.
    static bool fusionSet = false;
    if (!fusionSet) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        fusionSet = true;
    }
    // Under a style sheet a label set bold after it was first shown stays bold.
    LabelFontKeeper::install();
    AppColors::makeCurrent(theme.colors);
    QApplication::setPalette(theme.palette);
    const QFont before = QApplication::font();
    QApplication::setFont(theme.font);
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        app->setStyleSheet(theme.styleSheet);
    }
    // Labels whose font was set when they were built follow too; after the style sheet, which
    // puts back the fonts it found when it polished them.
    UiFonts::followApplicationFont(before, theme.font);
}

void ThemeApplier::applyCurrent() {
    // The side rail's drag notifies on every movement; restyle only when the look changes.
    const QString key = controller_.config().themeId + QLatin1Char('|') +
                        controller_.screenFontId() + QLatin1Char('|') + controller_.textScaleId();
    if (key == appliedKey_) {
        return;
    }
    appliedKey_ = key;
    apply(AppTheme::buildTheme(controller_.themeColors(), controller_.config().screenFontId,
                               controller_.textScale()));
}
