/*
 * Sizes component text relative to the application font, and rescales the widgets already built
 * when that font changes.
 */
#include "ui/components/ui_fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QVariant>
#include <QWidget>

#include <algorithm>

#include <cmath>

QFont UiFonts::sized(double pixels, int weight) {
    QFont font = QApplication::font();
    const double bodyPixels = QFontInfo(font).pixelSize();
    // With an 18-pixel body, sized(12) gives 12 × 18 / 14 = 15.43, rounded to 15. A body size that
    // is not positive leaves the scale at 1.
    const double scale = bodyPixels > 0 ? bodyPixels / 14.0 : 1.0;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * scale))));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

void UiFonts::followApplicationFont(const QFont &before, const QFont &after) {
    const double beforeBody = QFontInfo(before).pixelSize();
    const double afterBody = QFontInfo(after).pixelSize();
    if (beforeBody <= 0 || afterBody <= 0 ||
        (beforeBody == afterBody && before.family() == after.family())) {
        return;
    }
    static const char *const kDesign = "uiDesignPixels";
    for (QWidget *widget : QApplication::allWidgets()) {
        // Widgets without a font of their own inherit the application font and need no help here.
        if (!widget->testAttribute(Qt::WA_SetFont)) {
            continue;
        }
        QFont font = widget->font();
        // The size at the body of 14 is kept on the widget, so repeated changes never drift.
        bool known = false;
        double design = widget->property(kDesign).toDouble(&known);
        if (!known || design <= 0) {
            // Measured against the old body: 15 pixels at a body of 18 is a design size of 11.67.
            design = QFontInfo(font).pixelSize() * 14.0 / beforeBody;
            widget->setProperty(kDesign, design);
        }
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(design * afterBody / 14.0))));
        // A widget built with another family on purpose keeps it.
        if (font.family() == before.family()) {
            font.setFamily(after.family());
        }
        widget->setFont(font);
    }
}
