#pragma once

#include "models/hr_stats_snapshot.h"
#include "models/hr_stats_sources.h"
#include "theme/app_colors.h"

#include <QColor>
#include <QDate>
#include <QStringList>

// The statistics snapshots, counted from what the stores read or made up for the sample
// company, and the report palette of a colour preset.
class HrStatsBuilder {
public:
    HrStatsBuilder() = delete;

    // The report and the workbook fall back to the sample pack below this many employees or
    // pay months.
    static constexpr qint64 kMinimumRealDataPoints = 10;

    static HrStatsSnapshot realSnapshot(const HrStatsSources &sources);
    // The same pack for every day of the month of `today`: twelve months up to that month.
    static HrStatsSnapshot sampleSnapshot(const QDate &today);
    // Only when sample data is allowed and the real data is too thin.
    static bool showsSample(bool allowSampleData, const HrStatsSnapshot &real);

    // Each name counted in order of first appearance, then sorted by count, ties kept in order.
    static QList<HrNamedValue> countNames(const QStringList &names);

    static HrStatsPalette palette(const AppColors &colours);
    // "#RRGGBB", upper case, alpha dropped.
    static QString hexFromColor(const QColor &colour);
    static QString pageBackgroundHex(const AppColors &colours);
};
