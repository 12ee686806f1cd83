#pragma once

#include "models/hr_stats_snapshot.h"
#include "theme/app_colors.h"

#include <QByteArray>
#include <QString>

// The statistics workbook: a summary sheet of key figures and five table sheets, each table
// with its chart picture two rows below it (none for an empty table).
class HrStatisticsExcel {
public:
    HrStatisticsExcel() = delete;

    // `screen` is the preset of the screen that asks; its theme is named in the summary note and
    // the pictures take its document colours.
    static QByteArray build(const AppColors &screen, const QString &companyName,
                            const HrStatsSnapshot &snapshot, bool isSample);
};
