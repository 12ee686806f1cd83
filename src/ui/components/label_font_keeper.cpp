/*
 * Watches font changes across the application and copies a label's new font into the property from
 * which the style sheet restores it.
 */
#include "ui/components/label_font_keeper.h"

#include "ui/components/application_filter.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QVariant>

namespace {

// Where Qt's style sheet style keeps the font it puts back.
const char *const kKeptFont = "_q_styleSheetWidgetFont";

}  // namespace

void LabelFontKeeper::install() {
    static QObject *installed = nullptr;
    installOnApplication(installed,
                         [](QObject *application) { return new LabelFontKeeper(application); });
}

bool LabelFontKeeper::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::FontChange) {
        return false;
    }
    auto *label = qobject_cast<QLabel *>(watched);
    // WA_SetFont marks a font set on the label itself; a font merely inherited from a parent is
    // left alone.
    if (label == nullptr || !label->testAttribute(Qt::WA_SetFont)) {
        return false;
    }
    const QVariant kept = label->property(kKeptFont);
    // An invalid property means nothing is kept for this label yet, so none is created here.
    if (kept.isValid() && kept.value<QFont>() != label->font()) {
        label->setProperty(kKeptFont, QVariant::fromValue(label->font()));
    }
    return false;
}
