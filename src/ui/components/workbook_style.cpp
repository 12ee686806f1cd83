/*
 * Forwards the screen's theme to ExcelPaint and keeps nothing itself.
 */
#include "ui/components/workbook_style.h"

#include "services/documents/excel_paint.h"
#include "theme/app_colors.h"

void WorkbookStyle::bind(const AppColors &screenTheme) { ExcelPaint::bind(screenTheme); }
