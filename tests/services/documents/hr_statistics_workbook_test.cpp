/*
 * Builds the statistics workbook from the sample and from an empty snapshot and reads it back:
 * cell by cell through the xlsx probe, and once as a PDF that LibreOffice prints. The fixture
 * binds the theme colours before each test, and the same colours go into the build call. On the
 * table sheets the title is in row 1, the headers in row 3 and the data from row 4, followed by
 * two blank rows and the chart; the expected cells and picture positions follow from that.
 */
#include "office_probe.h"
#include "pdf_probe.h"
#include "xlsx_page_probe.h"
#include "xlsx_probe.h"

#include "services/documents/excel_paint.h"
#include "services/documents/hr_statistics_excel.h"
#include "services/documents/hr_stats_builder.h"
#include "theme/app_theme.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// A function static, so the preset is read on first use and the returned reference stays valid for
// the whole run.
const AppColors &colours() {
    static const AppColors preset = AppTheme::presetById(QStringLiteral("velmit"));
    return preset;
}

class HrStatisticsWorkbookTest : public ::testing::Test {
protected:
    // The binding is made apart from the build call, so each test sets it and does not depend on
    // which test ran before.
    void SetUp() override { ExcelPaint::bind(colours()); }

    static QJsonArray pictures(const QJsonValue &sheet) {
        return sheet.toObject().value(QStringLiteral("pictures")).toArray();
    }
};

TEST_F(HrStatisticsWorkbookTest, SampleSummaryTablesAndAPictureTwoRowsBelowEachTable) {
    HrStatsSnapshot s = HrStatsBuilder::sampleSnapshot(QDate(2026, 3, 5));
    // Twelve departments: the sheet lists them all, the chart the first eight.
    for (int i = 0; i < 4; ++i) s.departments.append({QStringLiteral("추가%1팀").arg(i), 1, 0});
    // The company name is empty, so the title starts with the default name; `true` selects the
    // line about sample data.
    const QJsonArray sheets = xlsxprobe::sheets(
        HrStatisticsExcel::build(colours(), QString(), s, true), QStringLiteral("statistics.xlsx"));
    QStringList names;
    for (const QJsonValue &sheet : sheets)
        names << sheet.toObject().value(QStringLiteral("title")).toString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("요약"), QStringLiteral("월별"),
                                  QStringLiteral("부서"), QStringLiteral("고용형태"),
                                  QStringLiteral("근태"), QStringLiteral("부서급여")}));
    EXPECT_EQ(xlsxprobe::text(sheets[0], QStringLiteral("A1")),
              QStringLiteral("PELMORA  인사·급여 통계"));
    EXPECT_EQ(xlsxprobe::text(sheets[0], QStringLiteral("A2")),
              QStringLiteral("입력 데이터가 적어 가상 표본으로 그렸습니다. 테마 ") +
                  colours().label);
    EXPECT_EQ(xlsxprobe::text(sheets[0], QStringLiteral("A4")), QStringLiteral("핵심 지표"));
    EXPECT_EQ(xlsxprobe::text(sheets[0], QStringLiteral("A5")), QStringLiteral("재직\n96명"));
    EXPECT_EQ(xlsxprobe::text(sheets[0], QStringLiteral("C5")), QStringLiteral("대기휴가\n5건"));
    EXPECT_TRUE(xlsxprobe::text(sheets[0], QStringLiteral("D5"))
                    .startsWith(QStringLiteral("최근 실지급\n")));
    EXPECT_TRUE(pictures(sheets[0]).isEmpty());

    EXPECT_EQ(xlsxprobe::text(sheets[1], QStringLiteral("A1")), QStringLiteral("월별 인건비"));
    EXPECT_EQ(xlsxprobe::text(sheets[1], QStringLiteral("A3")), QStringLiteral("월"));
    EXPECT_EQ(xlsxprobe::text(sheets[1], QStringLiteral("A4")), QStringLiteral("2025-04"));
    // Twelve departments from row 4 on put the last one in row 4 + 11 = 15.
    EXPECT_EQ(xlsxprobe::text(sheets[2], QStringLiteral("A15")), QStringLiteral("추가3팀"));
    EXPECT_EQ(xlsxprobe::text(sheets[5], QStringLiteral("B4")), QStringLiteral("8"));

    // Each picture from column A two rows under its table (its proportions: WorkbookPrintTest).
    struct Anchor {
        // `sheet` is the index in the workbook, `rows` the number of data rows in its table.
        int sheet, rows;
    };
    for (const Anchor &a :
         {Anchor{1, 12}, Anchor{2, 12}, Anchor{3, 4}, Anchor{4, 5}, Anchor{5, 8}}) {
        SCOPED_TRACE(a.sheet);
        const QJsonArray found = pictures(sheets[a.sheet]);
        ASSERT_EQ(found.size(), 1);
        // Column and row count from zero. With 12 rows the table ends in row 15, rows 16 and 17
        // stay blank and the picture starts in row 18, which is 12 + 5 = 17 here.
        EXPECT_EQ(found[0].toObject().value(QStringLiteral("from")).toArray().toVariantList(),
                  QVariantList({0, a.rows + 5}));
    }
}

TEST_F(HrStatisticsWorkbookTest, EmptyRealDataHasTablesWithoutRowsAndNoPictures) {
    const QJsonArray sheets = xlsxprobe::sheets(
        HrStatisticsExcel::build(colours(), QStringLiteral("펠모라상사"), HrStatsSnapshot{}, false),
        QStringLiteral("statistics-empty.xlsx"));
    ASSERT_EQ(sheets.size(), 6);
    EXPECT_EQ(xlsxprobe::text(sheets[0], QStringLiteral("A1")),
              QStringLiteral("펠모라상사  인사·급여 통계"));
    EXPECT_EQ(xlsxprobe::text(sheets[0], QStringLiteral("A2")),
              QStringLiteral("운영 데이터 기준 · 테마 ") + colours().label);
    // The summary sheet holds key figures and no table, so the loop starts at 1: headers remain,
    // the first data row is blank.
    for (int i = 1; i < 6; ++i) {
        EXPECT_FALSE(xlsxprobe::text(sheets[i], QStringLiteral("A3")).isEmpty()) << i;
        EXPECT_TRUE(xlsxprobe::text(sheets[i], QStringLiteral("A4")).isEmpty()) << i;
        EXPECT_TRUE(pictures(sheets[i]).isEmpty()) << i;
    }
}

// The pictures go in through the writer's own image insertion, so a spreadsheet program shows
// them: LibreOffice prints the workbook with its pictures on the pages.
TEST_F(HrStatisticsWorkbookTest, LibreOfficePrintsTheWorkbookWithItsPictures) {
    const QByteArray xlsx =
        HrStatisticsExcel::build(colours(), QStringLiteral("펠모라상사"),
                                 HrStatsBuilder::sampleSnapshot(QDate(2026, 3, 5)), true);
    const QString pdf = officeprobe::toPdf(
        {officeprobe::saveWorkbook(xlsx, QStringLiteral("statistics-for-calc.xlsx"))})[0];
    ASSERT_FALSE(pdf.isEmpty());
    const QStringList images = pdfprobe::imageLines(pdf);
    // The five charts, each 960 x 420 with its transparency mask, each once: the page holds it.
    QSet<QString> charts;
    for (const QString &line : images) {
        // Columns are padded with spaces, so empty parts are skipped. Field 2 is the kind, 3 and 4
        // the size in pixels, 10 tells one picture from another, 12 and 13 are the two densities.
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 14) << line.toStdString();
        EXPECT_EQ(fields[3], QStringLiteral("960")) << line.toStdString();
        EXPECT_EQ(fields[4], QStringLiteral("420")) << line.toStdString();
        // Drawn at one density both ways: the proportions of the drawing.
        EXPECT_NEAR(fields[12].toDouble(), fields[13].toDouble(), 2) << line.toStdString();
        // Masks are listed on lines of their own with another kind, and are left out of the count
        // of distinct charts.
        if (fields[2] == QLatin1String("image")) charts.insert(fields[10]);
    }
    EXPECT_EQ(charts.size(), 5) << images.join(QLatin1Char('\n')).toStdString();
    // Five pictures and five masks make ten lines; a chart printed twice would add to them.
    EXPECT_EQ(images.size(), 10) << images.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(pdfprobe::text(pdf).contains(QStringLiteral("인사·급여 통계")));
}

}  // namespace
