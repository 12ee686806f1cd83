/*
 * Builds the HR statistics page from chosen data and compares it twice: as raw HTML text, and as
 * the DOM that headless Chromium holds once the page's script has drawn it. dataFor joins a real
 * snapshot with a sample, buildHrStatisticsHtml makes the page, and domAfterAnimation stores it in
 * the test output directory, runs the browser and hands back the DOM without scripts. Small text
 * helpers then cut out what the tests compare. The browser tests need a `chromium` program on the
 * path. Page names double as file names in one directory, so a new test needs a name of its own.
 */
#include "services/documents/hr_statistics_html.h"
#include "services/documents/hr_stats_builder.h"
#include "support/temp_home.h"
#include "theme/app_theme.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fixed, because the footer text and the sample's months both follow from it: March 2026 makes the
// sample run from 2025-04 to 2026-03.
const QDateTime kGenerated(QDate(2026, 3, 5), QTime(14, 15, 2));

HrStatsSnapshot realWith(qint64 employees, int months) {
    HrStatsSnapshot s;
    s.kpis.employeeCount = employees;
    s.kpis.active = employees;
    s.kpis.monthCount = months;
    s.kpis.lastNet = months > 0 ? 4'500'000 : 0;
    for (int i = 0; i < months; ++i) {
        // The year stays at 2024, so months repeat after twelve: i = 0 and i = 12 both give
        // "2024-01". Net and deduction add up to the gross.
        s.months.append({QStringLiteral("2024-%1").arg(i % 12 + 1, 2, 10, QLatin1Char('0')),
                         5'000'000, 4'500'000, 500'000, 400'000, employees});
    }
    s.departments = {{QStringLiteral("<b>x</b>"), employees, 0}};
    s.departmentPay = {{QStringLiteral("<b>x</b>"), 0, 5'000'000}};
    return s;
}

// Without permission for sample data both packs hold the real snapshot, so switching packs cannot
// bring up invented figures.
HrStatsReportData dataFor(bool allow, const HrStatsSnapshot &real) {
    HrStatsReportData d;
    d.allowSampleData = allow;
    d.real = real;
    d.sample = allow ? HrStatsBuilder::sampleSnapshot(kGenerated.date()) : real;
    d.isSample = HrStatsBuilder::showsSample(allow, real);
    d.palette = HrStatsBuilder::palette(AppTheme::presetById(QStringLiteral("velmit")));
    return d;
}

// The page as Chromium has it once the animation budget has passed; `afterLoad` is a script the
// test adds at the end of the page (a click on the mode switch).
QString domAfterAnimation(const QString &html, const QString &name,
                          const QString &afterLoad = QString(), bool screenshot = false) {
    QString page = html;
    if (!afterLoad.isEmpty())
        page.replace(QStringLiteral("</body>"),
                     QStringLiteral("<script>") + afterLoad + QStringLiteral("</script></body>"));
    const QString path = QDir(testsupport::outputDir()).filePath(name + QStringLiteral(".html"));
    QFile file(path);
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // QString cannot do.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(page.toUtf8());
    file.close();
    // A new profile for each call keeps the run apart from a user's own browser. It is deleted on
    // return, after both browser processes are gone.
    QTemporaryDir profile;
    // The virtual time budget lets the page's timers run ahead by 5,000 ms without that much real
    // waiting, so the animations have reached their final values. The fixed window size keeps the
    // layout the same from run to run.
    QStringList arguments{QStringLiteral("--headless"),
                          QStringLiteral("--no-sandbox"),
                          QStringLiteral("--disable-gpu"),
                          QStringLiteral("--user-data-dir=") + profile.path(),
                          QStringLiteral("--virtual-time-budget=5000"),
                          QStringLiteral("--window-size=1400,2400")};
    if (screenshot) {
        QProcess shot;
        shot.start(QStringLiteral("chromium"),
                   arguments + QStringList{QStringLiteral("--screenshot=") +
                                               QDir(testsupport::outputDir())
                                                   .filePath(name + QStringLiteral(".png")),
                                           QStringLiteral("file://") + path});
        // Both runs use one profile directory, so this one has to end before the next starts. If
        // it is still going after 120 s, leaving the scope kills it.
        shot.waitForFinished(120000);
    }
    QProcess chromium;
    chromium.start(QStringLiteral("chromium"),
                   arguments +
                       QStringList{QStringLiteral("--dump-dom"), QStringLiteral("file://") + path});
    // waitForFinished is false both on a timeout and when the program could not be started. With
    // the empty string returned then, elementText gives "<no kpi-active>" and the like, so later
    // failures still name the element.
    if (!chromium.waitForFinished(120000) || chromium.exitCode() != 0) {
        ADD_FAILURE() << "chromium failed: " << chromium.readAllStandardError().toStdString();
        return QString();
    }
    // The page's own script stays in the DOM; only what it drew counts.
    return QString::fromUtf8(chromium.readAllStandardOutput())
        .remove(QRegularExpression(QStringLiteral("<script>.*?</script>"),
                                   QRegularExpression::DotMatchesEverythingOption));
}

// Takes the text from the end of the tag that holds the id up to the next '<', so a child element
// cuts it short. Entities stay undecoded.
QString elementText(const QString &dom, const QString &id) {
    const QString open = QStringLiteral("id=\"") + id + QLatin1Char('"');
    const qsizetype at = dom.indexOf(open);
    if (at < 0) return QStringLiteral("<no %1>").arg(id);
    const qsizetype start = dom.indexOf(QLatin1Char('>'), at) + 1;
    return dom.mid(start, dom.indexOf(QLatin1Char('<'), start) - start);
}

// The texts of the SVG labels of a class ("axis" or "month"), in drawing order.
QStringList labels(const QString &dom, const QString &kind) {
    QStringList found;
    // The class attribute must be exactly this one word; other attributes may stand on either
    // side. A label's text is captured up to its first '<'.
    const QRegularExpression label(
        QStringLiteral(R"re(<text [^>]*class="%1"[^>]*>([^<]*)<)re").arg(kind));
    for (const auto &match : label.globalMatch(dom)) found << match.captured(1);
    return found;
}

// Cuts out the whole opening tag, brackets included, so `hidden` is found whether it stands before
// or after the id.
QString noticeTag(const QString &dom) {
    const qsizetype at = dom.indexOf(QStringLiteral("id=\"notice\""));
    return dom.mid(dom.lastIndexOf(QLatin1Char('<'), at),
                   dom.indexOf(QLatin1Char('>'), at) - dom.lastIndexOf(QLatin1Char('<'), at) + 1);
}

TEST(HrStatisticsPage, NoAddressFontOrScriptFromOutside) {
    const QString html = buildHrStatisticsHtml(dataFor(true, realWith(9, 24)), kGenerated);
    // These are bare substrings, matched in any case, so even an SVG namespace address written out
    // in the page's script would fail. The page has to work from one file without a network.
    for (const char *forbidden : {"http", "src=", "<link", "@import", "url("}) {
        EXPECT_FALSE(html.contains(QLatin1String(forbidden), Qt::CaseInsensitive)) << forbidden;
    }
    EXPECT_FALSE(html.contains(QStringLiteral("<b>x</b>")));
    // The footer names where reports really go: the user's data folder, not the program's.
    EXPECT_TRUE(
        html.contains(QStringLiteral("사용자 데이터 폴더의 Pelmora/GRAPH 안에 저장됩니다.")));
    EXPECT_TRUE(html.contains(QStringLiteral(
        "생성 2026-03-05 14:15:02 · 통계종류: 인사급여통계 (HR-PAYROLL-STATISTICS) · 테마 ")));
}

// Nine employees are too few even beside 24 months: one thin count is enough for the sample. The
// sample has 96 active people and the real data 9, which tells the packs apart.
TEST(HrStatisticsPage, ThinDataOpensOnTheSampleAndSwitchingShowsTheRealNotice) {
    const QString html = buildHrStatisticsHtml(dataFor(true, realWith(9, 24)), kGenerated);
    const QString dom =
        domAfterAnimation(html, QStringLiteral("statistics-sample"), QString(), true);
    EXPECT_EQ(elementText(dom, QStringLiteral("kpi-active")), QStringLiteral("96명"));
    EXPECT_EQ(elementText(dom, QStringLiteral("notice")),
              QStringLiteral("입력 하신 데이터가 10개 미만이라 임시로 가상데이터로 표시합니다. "
                             "(실제 사원 9명 · 급여월 24건)"));
    EXPECT_FALSE(noticeTag(dom).contains(QStringLiteral("hidden")));
    EXPECT_TRUE(dom.contains(QStringLiteral("고객지원팀")));
    // The sample's gross pay peaks near 8,700만원: four round steps to 1억원. Its twelve months
    // run from April 2025 to March 2026, so every month names its year.
    EXPECT_EQ(labels(dom, QStringLiteral("axis")),
              (QStringList{QStringLiteral("1억원"), QStringLiteral("7,500만원"),
                           QStringLiteral("5,000만원"), QStringLiteral("2,500만원"),
                           QStringLiteral("0")}));
    const QStringList months = labels(dom, QStringLiteral("month"));
    // Fatal, because months[9] below would read past the end of a shorter list. Nine months after
    // April 2025 is January 2026, the first label of the new year.
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.front(), QStringLiteral("25-04"));
    EXPECT_EQ(months[9], QStringLiteral("26-01"));
    EXPECT_TRUE(QFile::exists(
        QDir(testsupport::outputDir()).filePath(QStringLiteral("statistics-sample.png"))));

    // The same HTML again, now with a click while it loads, so the switched figures still have the
    // time budget to settle.
    const QString real =
        domAfterAnimation(html, QStringLiteral("statistics-sample-to-real"),
                          QStringLiteral("document.querySelector('[data-mode=real]').click();"));
    EXPECT_EQ(elementText(real, QStringLiteral("notice")),
              QStringLiteral("실제 데이터가 10개 미만입니다. (실제 사원 9명 · 급여월 24건)"));
    EXPECT_EQ(elementText(real, QStringLiteral("kpi-active")), QStringLiteral("9명"));
    // A department named like markup is shown as text in the labels, never parsed.
    EXPECT_TRUE(real.contains(QStringLiteral(">&lt;b&gt;x&lt;/b&gt;<")));
    EXPECT_FALSE(real.contains(QStringLiteral("<b>x</b>")));
}

TEST(HrStatisticsPage, EnoughDataOpensOnTheRealAndTheSampleSwitchShowsItsNotice) {
    const QString html = buildHrStatisticsHtml(dataFor(true, realWith(30, 12)), kGenerated);
    const QString dom = domAfterAnimation(html, QStringLiteral("statistics-real"));
    EXPECT_TRUE(noticeTag(dom).contains(QStringLiteral("hidden"))) << noticeTag(dom).toStdString();
    EXPECT_EQ(elementText(dom, QStringLiteral("kpi-active")), QStringLiteral("30명"));
    EXPECT_EQ(elementText(dom, QStringLiteral("kpi-net")), QStringLiteral("4,500,000원"));
    EXPECT_EQ(dom.count(QStringLiteral("<tr><td>")), 12);
    // 5,000,000원 a month: steps of 150만원; one year, so the months are "01" to "12".
    EXPECT_EQ(
        labels(dom, QStringLiteral("axis")),
        (QStringList{QStringLiteral("600만원"), QStringLiteral("450만원"),
                     QStringLiteral("300만원"), QStringLiteral("150만원"), QStringLiteral("0")}));
    const QStringList months = labels(dom, QStringLiteral("month"));
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.front(), QStringLiteral("01"));
    EXPECT_EQ(months.back(), QStringLiteral("12"));

    const QString sample =
        domAfterAnimation(html, QStringLiteral("statistics-real-to-sample"),
                          QStringLiteral("document.querySelector('[data-mode=sample]').click();"));
    EXPECT_EQ(elementText(sample, QStringLiteral("notice")),
              QStringLiteral("지금은 가상 데이터를 보고 있습니다. 실제 내역을 보려면 [실제 데이터 "
                             "보기]를 눌러주세요."));
}

TEST(HrStatisticsPage, WithoutSampleDataTheSwitchIsHiddenAndAnEmptyPackShowsItsEmptyTexts) {
    const QString dom =
        domAfterAnimation(buildHrStatisticsHtml(dataFor(false, HrStatsSnapshot{}), kGenerated),
                          QStringLiteral("statistics-empty"));
    EXPECT_TRUE(dom.contains(QStringLiteral("id=\"modes\" hidden")));
    EXPECT_TRUE(noticeTag(dom).contains(QStringLiteral("hidden")));
    EXPECT_TRUE(dom.contains(QStringLiteral("표시할 월별 데이터가 없습니다.")));
    // No months: the grid stands without figures, not "1, 1, 1, 0, 0"; its one text is the
    // empty text.
    const qsizetype chart = dom.indexOf(QStringLiteral("id=\"chart-months\""));
    // Just the months chart, from its id to the end of its SVG, so lines and labels of the other
    // charts are not counted.
    const QString months = dom.mid(chart, dom.indexOf(QStringLiteral("</svg>"), chart) - chart);
    EXPECT_EQ(months.count(QStringLiteral("<line ")), 5);
    EXPECT_EQ(months.count(QStringLiteral("<text ")), 1) << months.toStdString();
    // The months chart's own message has one more word in the middle, so it is not among these
    // three.
    EXPECT_EQ(dom.count(QStringLiteral("표시할 데이터가 없습니다.")), 3);
    EXPECT_EQ(elementText(dom, QStringLiteral("donut-total")), QStringLiteral("0명"));
    EXPECT_EQ(elementText(dom, QStringLiteral("kpi-active")), QStringLiteral("0명"));
    EXPECT_FALSE(dom.contains(QStringLiteral("<tr><td>")));
}

}  // namespace
