#pragma once

#include "ui/components/shell_context.h"

class QWidget;

// The two statistics actions: each runs behind a busy dialog and reports in the message bar;
// nothing escapes them.

// Writes the HTML report into the report folder and opens it in the browser.
void generateAndOpenHrStatistics(QWidget *context, const ShellContext &shell);
// Asks where to save, then writes the statistics workbook with its charts.
void exportHrStatisticsExcel(QWidget *context, const ShellContext &shell);
