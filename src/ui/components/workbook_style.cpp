#include "ui/components/workbook_style.h"

#include "services/documents/excel_paint.h"
#include "state/appearance_controller.h"
#include "theme/app_theme.h"
#include "ui/components/shell_context.h"

void WorkbookStyle::bind(const ShellContext &context) {
    ExcelPaint::bind(AppTheme::presetById(context.appearance.config().themeId));
}
