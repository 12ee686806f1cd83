#pragma once

#include "models/hr_stats_snapshot.h"
#include "theme/app_colors.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class OpsDatabase;
class WorkRepository;

// One written statistics report.
struct HrStatisticsReport {
    QString file;
    bool isSample = false;  // the page opens on the sample company
};

// The statistics of the record store: the real snapshot and the HTML report written into the
// report folder.
class HrStatisticsReportService {
public:
    HrStatisticsReportService() = delete;

    // Reads only: every employee, the dashboard counts, the pay months of every year with pay
    // months and of the current one, the newest month's payrolls and 91 days of attendance.
    static HrStatsSnapshot buildRealSnapshot(const QDateTime &now, const OpsDatabase &ops,
                                             const WorkRepository &work);

    // Writes a new report into the first usable folder of `folderCandidates` (the standard ones
    // when empty) without replacing an earlier one. FileSystemError when nothing can be written.
    static HrStatisticsReport generate(bool allowSampleData, const AppColors &colours,
                                       const OpsDatabase &ops, const WorkRepository &work,
                                       const QStringList &folderCandidates = {},
                                       const QDateTime &now = QDateTime::currentDateTime());

    // "PELMORA_인사급여통계_HR-PAYROLL-STATISTICS_20260305_141502.html"
    static QString buildFileName(const QDateTime &now);
};
