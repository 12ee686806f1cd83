/*
 * Maps roles of the application palette onto the component colours and picks the three status
 * colours from a light or a dark set. The result is a snapshot of the palette at the call, so
 * colours that are kept must be fetched again after a palette change.
 */
#include "ui/components/ui_colors.h"

#include <QApplication>
#include <QPalette>

UiColors UiColors::current() {
    // Derived from the application palette, so the components draw sensibly in any palette.
    const QPalette palette = QApplication::palette();
    const bool dark = palette.color(QPalette::Window).lightnessF() < 0.5;
    UiColors c;
    c.background = palette.color(QPalette::Window);
    c.surface = palette.color(QPalette::Base);
    c.surfaceMuted = palette.color(QPalette::AlternateBase);
    c.border = palette.color(QPalette::Midlight);
    c.borderStrong = palette.color(QPalette::Mid);
    c.accent = palette.color(QPalette::Highlight);
    c.accentSoft = withOpacity(c.accent, 0.16);
    c.success = dark ? QColor(0x4A, 0xDE, 0x80) : QColor(0x16, 0xA3, 0x4A);
    c.warning = dark ? QColor(0xFB, 0xBF, 0x24) : QColor(0xD9, 0x77, 0x06);
    c.danger = dark ? QColor(0xF8, 0x71, 0x71) : QColor(0xDC, 0x26, 0x26);
    c.text = palette.color(QPalette::WindowText);
    c.textMuted = palette.color(QPalette::PlaceholderText);
    c.textFaint = withOpacity(c.textMuted, 0.75);
    return c;
}

QColor UiColors::withOpacity(const QColor &color, double fraction) {
    QColor result = color;
    // Scales the alpha the colour already has instead of replacing it: half opacity at a fraction
    // of 0.5 ends at 0.25.
    result.setAlphaF(color.alphaF() * fraction);
    return result;
}
