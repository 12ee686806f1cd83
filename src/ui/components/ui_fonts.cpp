#include "ui/components/ui_fonts.h"

#include <QApplication>
#include <QFontInfo>

#include <cmath>

QFont UiFonts::sized(double pixels, int weight) {
    QFont font = QApplication::font();
    const double bodyPixels = QFontInfo(font).pixelSize();
    const double scale = bodyPixels > 0 ? bodyPixels / 14.0 : 1.0;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * scale))));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}
