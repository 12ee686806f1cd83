/*
 * Collects figures from the operations database and the work repository, has HrStatsBuilder turn
 * them into a snapshot, and writes the resulting page as an HTML file. One time value passed in by
 * the caller fixes the date ranges, the sample snapshot and the file name, so a run is consistent
 * even across midnight.
 */
#include "db/hr_statistics_report_service.h"

#include "db/ops_database.h"
#include "db/work_repository.h"
#include "services/documents/hr_statistics_html.h"
#include "services/documents/hr_stats_builder.h"
#include "services/documents/payslip_export.h"
#include "services/platform/report_folder.h"

#include <algorithm>
#include <set>

HrStatsSnapshot HrStatisticsReportService::buildRealSnapshot(const QDateTime &now,
                                                             const OpsDatabase &ops,
                                                             const WorkRepository &work) {
    HrStatsSources sources;
    for (Employee &e : ops.employees()) sources.employees.append(std::move(e));
    sources.dashboard = ops.dashboard(now.date());
    const std::vector<PayrollPeriod> periods = ops.payrollPeriods();
    // The set starts with the current year, so that year is read even without pay months, and it
    // drops repeats: months in 2024 and 2025 read during 2026 give 2024, 2025, 2026 in that order.
    std::set<int> years{now.date().year()};
    for (const PayrollPeriod &p : periods) years.insert(static_cast<int>(p.year));
    for (int year : years) {
        for (LaborCostPeriod &m : ops.laborCostMonths(year))
            sources.laborMonths.append(std::move(m));
    }
    // Taking the front as the newest month relies on payrollPeriods listing the newest first.
    if (!periods.empty()) {
        for (Payroll &p : ops.payrollsForPeriod(periods.front().id))
            sources.newestPayrolls.append(std::move(p));
    }
    const QString today = now.date().toString(Qt::ISODate);
    // Both ends count: on 2026-03-31 the range starts at 2025-12-31, which makes 91 dates.
    for (AttendanceRecord &r :
         work.attendanceInRange(now.date().addDays(-90).toString(Qt::ISODate), today)) {
        sources.attendance.append(std::move(r));
    }
    return HrStatsBuilder::realSnapshot(sources);
}

HrStatisticsReport
HrStatisticsReportService::generate(bool allowSampleData, const AppColors &colours,
                                    const OpsDatabase &ops, const WorkRepository &work,
                                    const QStringList &folderCandidates, const QDateTime &now) {
    HrStatsReportData data;
    data.allowSampleData = allowSampleData;
    data.real = buildRealSnapshot(now, ops, work);
    // With samples disallowed the sample slot repeats the real snapshot, so no invented figures
    // reach the page.
    data.sample = allowSampleData ? HrStatsBuilder::sampleSnapshot(now.date()) : data.real;
    data.isSample = HrStatsBuilder::showsSample(allowSampleData, data.real);
    data.palette = HrStatsBuilder::palette(colours);
    const QString folder = ReportFolder::resolve(
        folderCandidates.isEmpty() ? ReportFolder::standardCandidates() : folderCandidates);
    const QString path = ReportFolder::freshPath(folder, buildFileName(now));
    const QString written =
        PayslipExport::writeBytes(path, buildHrStatisticsHtml(data, now).toUtf8());
    return {written, data.isSample};
}

QString HrStatisticsReportService::buildFileName(const QDateTime &now) {
    return QStringLiteral("PELMORA_인사급여통계_HR-PAYROLL-STATISTICS_") +
           now.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".html");
}
