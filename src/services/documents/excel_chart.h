#pragma once

#include "services/documents/excel_chart_plan.h"
#include "services/documents/excel_sheet.h"

#include <QByteArray>
#include <QList>

// Chart pictures drawn with QPainter as PNGs, and their placing on the sheets of a workbook
// through the XLSX writer's own image insertion, as large as fits inside their anchor cells with
// their proportions kept.
class ExcelChart {
public:
    ExcelChart() = delete;

    // StateError "그래프 PNG를 만들지 못했습니다." when the PNG cannot be encoded.
    static QByteArray renderLine(const ExcelChartColours &colours, const ExcelChartPlan &plan);
    static QByteArray renderBar(const ExcelChartColours &colours, const ExcelChartPlan &plan);

    // The workbook sized, its pictures placed and encoded; a chart for a sheet the workbook does
    // not have is skipped. Errors as ExcelPaint::bytes.
    static QByteArray bytesWithCharts(ExcelWorkbook &workbook,
                                      const QList<ExcelEmbeddedChart> &charts);

    // The axis top for the largest value: 8 % headroom rounded up to a step whose quarter is whole.
    static double niceMaximum(double largest);
    // "1.5억", "2.5만", "400만", "950", "0.5".
    static QString compactLabel(double value);
};
