#pragma once

#include "theme/app_colors.h"

#include <QString>

// The application style sheet of a preset. Widgets opt into the styled variants through
// dynamic properties (set before the widget is shown, or re-polish after changing them):
//   QPushButton  "variant": "filled" | "raised" | "text"   (none: outlined button)
//   QPushButton  "chip": true                              (checkable; checked = selected)
//   QFrame       "frameRole": "card" | "messageBar" | "divider"
//   QLabel       "textRole": "muted" | "faint" | "topBarTitle" | "dialogTitle" | "dialogBody"
//   QToolButton  "navRole": "rail"                         (checkable; checked = selected)
//   inputs       "error": true                             (error border)
class AppStyleSheet {
public:
    AppStyleSheet() = delete;

    static QString build(const AppColors &preset, double textScale);

    // `base` with `over` laid on top at the given opacity, as one opaque colour.
    static QColor blend(const QColor &base, const QColor &over, double opacity);
};
