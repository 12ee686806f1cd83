#include "ui/components/workbook_style.h"

#include "services/documents/excel_paint.h"
#include "state/appearance_controller.h"
#include "theme/app_colors.h"
#include "ui/components/shell_context.h"

void WorkbookStyle::bind(const ShellContext &context) {
    ExcelPaint::bindScreen(AppColors::current(), context.appearance.config().screenFontId);
}
