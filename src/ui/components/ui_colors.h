#pragma once

#include <QColor>

// The thirteen colour roles the shared components draw with, taken from the current colour preset.
struct UiColors {
    QColor background;
    QColor surface;
    QColor surfaceMuted;
    QColor border;
    QColor borderStrong;
    QColor accent;
    QColor accentSoft;
    QColor success;
    QColor warning;
    QColor danger;
    QColor text;
    QColor textMuted;
    QColor textFaint;

    static UiColors current();

    // The colour with its opacity multiplied by the fraction (0.12 for "at 12 %").
    static QColor withOpacity(const QColor &color, double fraction);
};
