/*
 * Swaps a dark screen palette for a fixed light preset; light ones pass unchanged.
 */
#include "services/documents/document_colours.h"

#include "theme/app_theme.h"

AppColors DocumentColours::of(const AppColors &screen) {
    if (!screen.isDark()) return screen;
    return AppTheme::presetById(QStringLiteral("white"));
}
