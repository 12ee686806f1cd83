/*
 * Fills a workbook with a summary sheet and five tables from one statistics snapshot, then
 * attaches chart pictures. build writes the summary first, then the tables, and collects the
 * rendered charts in a list that goes out together with the workbook at the end. Table rows and
 * chart series are read from the same snapshot lists, but a chart may show fewer entries than its
 * table. The position of a picture depends on the number of rows in the table above it.
 */
#include "services/documents/hr_statistics_excel.h"

#include "services/documents/document_colours.h"
#include "services/documents/excel_chart.h"
#include "services/documents/excel_paint.h"
#include "services/documents/list_workbook.h"
#include "utils/format.h"

namespace {

// A table sheet: the title in row 0, the headers in row 2 and the rows from row 3.
void tableSheet(ExcelWorkbook &workbook, const QString &name, const QString &title,
                const QStringList &headers, const QList<ListRow> &rows) {
    ExcelSheet &sheet = workbook.sheet(name);
    ListWorkbook::fill(sheet, {name, title, std::nullopt, headers, 2, std::nullopt}, rows);
}

// Name and count fill two columns, so the caller has to pass two headers in that order.
QList<ListRow> countRows(const QList<HrNamedValue> &values) {
    QList<ListRow> rows;
    for (const HrNamedValue &v : values) rows.append({v.name, v.count});
    return rows;
}

// The chart of a bucket list: the first `limit` entries (all when negative).
ExcelChartPlan bucketChart(const QString &title, const QList<HrNamedValue> &values, qsizetype limit,
                           const QString &series, bool amounts, const QColor &colour) {
    ExcelChartPlan plan{title, {}, {{series, {}, colour}}, 960, 420};
    // mid(0, 8) on a list of five returns all five, so a short list needs no check. The entries
    // are taken in the order given, without sorting by size.
    const QList<HrNamedValue> shown = limit < 0 ? values : values.mid(0, limit);
    for (const HrNamedValue &v : shown) {
        plan.categories << v.name;
        plan.series[0].values << double(amounts ? v.amount : v.count);
    }
    return plan;
}

}  // namespace

// `isSample` changes the wording of the note on the summary sheet; the figures come from the
// snapshot `s` either way.
QByteArray HrStatisticsExcel::build(const AppColors &screen, const QString &companyName,
                                    const HrStatsSnapshot &s, bool isSample) {
    // The note names the screen's theme; the pictures are drawn on paper.
    const AppColors colours = DocumentColours::of(screen);
    ExcelWorkbook workbook = ExcelPaint::sheetNamed(QStringLiteral("요약"));
    // Writes through this reference come before the first tableSheet call. Adding sheets may move
    // the elements of `sheets`, so later summary writes would need a new reference.
    ExcelSheet &summary = workbook.sheets.front();
    ExcelPaint::title(summary,
                      (companyName.isEmpty() ? QStringLiteral("PELMORA") : companyName) +
                          QStringLiteral("  인사·급여 통계"),
                      6);
    ExcelPaint::note(summary, 1,
                     (isSample
                          ? QStringLiteral("입력 데이터가 적어 가상 표본으로 그렸습니다. 테마 ")
                          : QStringLiteral("운영 데이터 기준 · 테마 ")) +
                         screen.label,
                     6);
    ExcelPaint::section(summary, 3, QStringLiteral("핵심 지표"), 6);
    const HrStatsKpis &k = s.kpis;
    ExcelPaint::kpi(summary, 0, QStringLiteral("재직"),
                    QString::number(k.active) + QStringLiteral("명"));
    ExcelPaint::kpi(summary, 1, QStringLiteral("퇴직"),
                    QString::number(k.resigned) + QStringLiteral("명"));
    ExcelPaint::kpi(summary, 2, QStringLiteral("대기휴가"),
                    QString::number(k.pendingLeaves) + QStringLiteral("건"));
    ExcelPaint::kpi(summary, 3, QStringLiteral("최근 실지급"), won(k.lastNet));
    ExcelPaint::kpi(summary, 4, QStringLiteral("최근 총지급"), won(k.lastGross));
    ExcelPaint::kpi(summary, 5, QStringLiteral("최근 4대"), won(k.lastInsurance));
    ExcelPaint::note(
        summary, 6,
        QStringLiteral("아래 시트에 월별·부서·고용형태·근태·부서급여 표와 그래프가 있습니다."), 6);

    QList<ListRow> monthRows;
    // Series 0 is gross and series 1 is net; the loop below fills them by index, so their order
    // here is binding.
    ExcelChartPlan monthChart{QStringLiteral("월별 총지급·실지급"),
                              {},
                              {{QStringLiteral("총지급"), {}, colours.accent},
                               {QStringLiteral("실지급"), {}, colours.success}},
                              960,
                              420};
    for (const HrMonthPoint &m : s.months) {
        // The values follow the six headers passed to tableSheet below: month, headcount, gross,
        // net, deduction, insurance.
        monthRows.append({m.month, m.headcount, m.gross, m.net, m.deduction, m.insurance});
        // The last five characters keep a short year, so "2025-12" becomes "25-12".
        monthChart.categories << m.month.right(5);
        monthChart.series[0].values << double(m.gross);
        monthChart.series[1].values << double(m.net);
    }
    tableSheet(workbook, QStringLiteral("월별"), QStringLiteral("월별 인건비"),
               {QStringLiteral("월"), QStringLiteral("인원"), QStringLiteral("총지급"),
                QStringLiteral("실지급"), QStringLiteral("공제"), QStringLiteral("4대보험")},
               monthRows);
    tableSheet(workbook, QStringLiteral("부서"), QStringLiteral("부서별 인원"),
               {QStringLiteral("부서"), QStringLiteral("인원")}, countRows(s.departments));
    tableSheet(workbook, QStringLiteral("고용형태"), QStringLiteral("고용형태별 인원"),
               {QStringLiteral("고용형태"), QStringLiteral("인원")}, countRows(s.types));
    tableSheet(workbook, QStringLiteral("근태"), QStringLiteral("최근 90일 근태"),
               {QStringLiteral("상태"), QStringLiteral("건수")}, countRows(s.attendance));
    QList<ListRow> payRows;
    for (const HrNamedValue &v : s.departmentPay) payRows.append({v.name, v.count, v.amount});
    tableSheet(workbook, QStringLiteral("부서급여"), QStringLiteral("최근 급여월 부서별 총지급"),
               {QStringLiteral("부서"), QStringLiteral("인원"), QStringLiteral("총지급")}, payRows);

    const ExcelChartColours chartColours{colours.surface, colours.text, colours.border,
                                         colours.textMuted};
    QList<ExcelEmbeddedChart> charts;
    // Each picture starts two empty rows below its table: n data rows end in row n + 2.
    const auto place = [&](const QString &sheet, qsizetype rows, const QByteArray &png,
                           int height) {
        // For 12 rows the table fills rows 3 to 14, rows 15 and 16 stay empty, and the picture
        // runs from row 17 to row 40 when `height` is 23.
        const int n = static_cast<int>(rows);
        charts.append({sheet, png, 0, n + 5, 12, n + 5 + height});
    };
    // Without months the sheet still gets its title and headers, but no picture.
    if (!s.months.isEmpty()) {
        place(QStringLiteral("월별"), s.months.size(),
              ExcelChart::renderLine(chartColours, monthChart), 23);
    }
    // `values` refers to the lists inside `s` and copies nothing, which holds because `s` outlives
    // this array. `limit` cuts the chart only, and `amounts` selects pay instead of headcount.
    const struct {
        QString sheet;
        const QList<HrNamedValue> &values;
        QString title;
        qsizetype limit;
        QString series;
        bool amounts;
        QColor colour;
    } bars[] = {
        {QStringLiteral("부서"), s.departments, QStringLiteral("부서별 인원"), 8,
         QStringLiteral("인원"), false, colours.accent},
        {QStringLiteral("고용형태"), s.types, QStringLiteral("고용형태별 인원"), -1,
         QStringLiteral("인원"), false, colours.success},
        {QStringLiteral("근태"), s.attendance, QStringLiteral("근태 상태"), -1,
         QStringLiteral("건수"), false, colours.warning},
        {QStringLiteral("부서급여"), s.departmentPay, QStringLiteral("부서별 총지급"), 8,
         QStringLiteral("총지급"), true, colours.accent},
    };
    for (const auto &bar : bars) {
        if (bar.values.isEmpty()) continue;
        // Takes the full list size and not the limit, because the table shows the full list. With
        // 20 departments the chart starts in row 25 and draws the first 8.
        place(bar.sheet, bar.values.size(),
              ExcelChart::renderBar(chartColours, bucketChart(bar.title, bar.values, bar.limit,
                                                              bar.series, bar.amounts, bar.colour)),
              21);
    }
    // An empty snapshot leaves no pictures, and the workbook is then written without the chart
    // step.
    return charts.isEmpty() ? ExcelPaint::bytes(workbook)
                            : ExcelChart::bytesWithCharts(workbook, charts);
}
