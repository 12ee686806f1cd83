#pragma once

#include <QFont>

// Component text sizes in logical pixels at the body size of 14; they follow the application font,
// so the chosen screen font and text scale reach every component.
class UiFonts {
public:
    UiFonts() = delete;

    static QFont sized(double pixels, int weight = QFont::Normal);
    static QFont smallBody(int weight = QFont::Normal) { return sized(12, weight); }
    static QFont body(int weight = QFont::Normal) { return sized(14, weight); }
    static QFont mediumTitle(int weight = QFont::Medium) { return sized(16, weight); }

    // Fonts that widgets were given when they were built keep their design size against the body
    // and their weight, and take the new application font's family and scale.
    static void followApplicationFont(const QFont &before, const QFont &after);
};
